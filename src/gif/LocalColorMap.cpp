/*
 * Links a frame's own table to that frame. Warnings reach a document only when the frame has one,
 * and use counts and remaps touch only this frame's pixels.
 */
#include "LocalColorMap.h"

#include "ColorMapUsers.h"
#include "GifDocument.h"
#include "GifFrame.h"

namespace lw {

void LocalColorMap::warning(GifSeverity severity, const std::string& message) const
{
    if (GifDocument* document = frame_.document())
        document->warning(severity, message);
}

std::vector<std::uint64_t> LocalColorMap::countUses() const
{
    std::vector<std::uint64_t> uses(static_cast<std::size_t>(count()), 0);
    countFrameUses(frame_, uses);
    return uses;
}

void LocalColorMap::remap(const RemapTable& table)
{
    remapFrame(frame_, table);
}

} // namespace lw
