#include "GifAnimateAddImage.h"

#include "Bitmap.h"
#include "GifDocument.h"
#include "GifFrame.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"

#include <array>

namespace lw {

std::optional<int> findTransparentIndex(const GifFrame& frame, ColorValue color)
{
    std::array<bool, 256> used{};
    if (const std::uint8_t* pixels = frame.data())
        for (std::size_t i = 0; i < frame.dataSize(); ++i)
            used[pixels[i]] = true;
    const GifColorMap& map = frame.activeColorMap();
    const GifColor wanted = color2RGB(color);
    const auto colors = map.colors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i] == wanted && used[i])
            return static_cast<int>(i);
    return std::nullopt;
}

int gifAnimateAddImage(GifDocument& document, const Bitmap& source, std::optional<ColorValue> transparent,
                       std::uint16_t delayMs, bool loop)
{
    const int index = document.add(source);
    GifFrame& frame = document.frame(index);
    if (index == 0 && loop) {
        auto loopExtension = std::make_unique<LoopExtension>(frame);
        loopExtension->setLoops(0);
        frame.addExtension(std::move(loopExtension));
    }
    auto gce = std::make_unique<GraphicControlExtension>(frame);
    gce->setDelay(static_cast<std::uint16_t>(delayMs / 10));
    if (transparent) {
        if (const std::optional<int> found = findTransparentIndex(frame, *transparent)) {
            gce->setTransparent(true);
            gce->setTransparentColorIndex(*found);
        }
    }
    frame.addExtension(std::move(gce));
    return index;
}

} // namespace lw
