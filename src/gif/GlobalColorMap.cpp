/*
 * Ties the global table to its document through the header. Warnings go to the document, and use
 * counts and remaps cover only the frames whose active table is this one, that is, frames without
 * entries in their own table.
 */
#include "GlobalColorMap.h"

#include "ColorMapUsers.h"
#include "GifDocument.h"

namespace lw {

void GlobalColorMap::warning(GifSeverity severity, const std::string& message) const
{
    header_.document().warning(severity, message);
}

std::vector<std::uint64_t> GlobalColorMap::countUses() const
{
    std::vector<std::uint64_t> uses(static_cast<std::size_t>(count()), 0);
    for (const auto& frame : header_.document().frames())
        if (&frame->activeColorMap() == this)
            countFrameUses(*frame, uses);
    return uses;
}

void GlobalColorMap::remap(const RemapTable& table)
{
    for (const auto& frame : header_.document().frames())
        if (&frame->activeColorMap() == this)
            remapFrame(*frame, table);
}

} // namespace lw
