#pragma once

#include "GifColorMap.h"

#include <cstdint>
#include <vector>

namespace lw {

class GifFrame;

// Pixel bookkeeping shared by the two colour-map kinds.
void countFrameUses(const GifFrame& frame, std::vector<std::uint64_t>& uses);
void remapFrame(GifFrame& frame, const GifColorMap::RemapTable& table);

} // namespace lw
