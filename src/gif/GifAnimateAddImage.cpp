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

namespace {

std::optional<int> firstEntryOf(const GifFrame& frame, ColorValue color)
{
    const GifColor wanted = color2RGB(color);
    const auto colors = frame.activeColorMap().colors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i] == wanted)
            return static_cast<int>(i);
    return std::nullopt;
}

// Dithering carries a picture's quantization error on into the plain areas
// of the transparent colour beside and below it, where the colour then comes
// out as near entries, opaque: margins would turn into green noise. Every
// pixel that held the colour gets its entry instead. Returns the frame's
// transparent index afterwards, which the rewrite itself decides: the used
// entry of the colour stays the lowest used one, and the colour's first
// entry becomes used exactly when some pixel is given it.
std::optional<int> keepColourAreasWhole(GifFrame& frame, const Bitmap& source, ColorValue color)
{
    std::uint8_t* pixels = frame.data();
    const std::optional<int> used = findTransparentIndex(frame, color);
    if (pixels == nullptr || frame.width() != source.width() || frame.height() != source.height())
        return used;
    const std::optional<int> entry = used ? used : firstEntryOf(frame, color);
    if (!entry)
        return std::nullopt;
    bool given = false;
    const GifColor wanted = color2RGB(color);
    const bool packed = source.pixelFormat() == PixelFormat::pf24bit;
    for (int y = 0; y < source.height(); ++y) {
        std::uint8_t* target = pixels + static_cast<std::size_t>(y) * frame.width();
        // The recording's 24-bit pictures are read straight from their rows.
        const std::uint8_t* row = packed ? source.scanLine(y) : nullptr;
        for (int x = 0; x < source.width(); ++x) {
            const PaletteEntry c = packed ? PaletteEntry{row[3 * x + 2], row[3 * x + 1], row[3 * x]}
                                          : source.pixelColor(x, y);
            if (c.red == wanted.red && c.green == wanted.green && c.blue == wanted.blue) {
                target[x] = static_cast<std::uint8_t>(*entry);
                given = true;
            }
        }
    }
    return used || given ? entry : std::nullopt;
}

} // namespace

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
        if (const std::optional<int> found = keepColourAreasWhole(frame, source, *transparent)) {
            gce->setTransparent(true);
            gce->setTransparentColorIndex(*found);
        }
    }
    frame.addExtension(std::move(gce));
    return index;
}

} // namespace lw
