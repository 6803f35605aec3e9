/*
 * Counts how often a frame uses each colour index, and rewrites a frame's indices, including its
 * transparent index, through a remap table.
 */
#include "ColorMapUsers.h"

#include "GifFrame.h"
#include "GraphicControlExtension.h"

namespace lw {

void countFrameUses(const GifFrame& frame, std::vector<std::uint64_t>& uses)
{
    const std::uint8_t* pixels = frame.data();
    if (pixels == nullptr)
        return;
    // One pass over the pixels fills a 256-bucket histogram; only the first uses.size() buckets
    // are then added.
    std::array<std::uint64_t, GifColorMap::kMaxColors> histogram{};
    for (std::size_t i = 0, n = frame.dataSize(); i < n; ++i)
        ++histogram[pixels[i]];
    // Pixels outside the table are the writer's to refuse; they count for nothing here.
    for (std::size_t i = 0; i < uses.size(); ++i)
        uses[i] += histogram[i];
}

void remapFrame(GifFrame& frame, const GifColorMap::RemapTable& table)
{
    if (std::uint8_t* pixels = frame.data()) {
        for (std::size_t i = 0, n = frame.dataSize(); i < n; ++i)
            pixels[i] = table[pixels[i]];
    }
    // The transparent index is remapped too, or it would name a different entry from the one its
    // pixels now use.
    if (frame.transparent()) {
        if (GraphicControlExtension* gce = frame.graphicControlExtension())
            gce->setTransparentColorIndex(table[gce->transparentColorIndex()]);
    }
}

} // namespace lw
