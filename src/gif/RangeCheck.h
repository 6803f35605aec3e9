#pragma once

#include "GifError.h"
#include "GifMessages.h"

#include <cstdint>

namespace lw {

// Sizes and positions are 16-bit fields in the file; anything else is refused.
inline std::uint16_t checkedUInt16(long long value)
{
    if (value < 0 || value > 0xFFFF)
        throw GifError(msg::kRangeError);
    return static_cast<std::uint16_t>(value);
}

inline std::uint8_t checkedUInt8(long long value)
{
    if (value < 0 || value > 0xFF)
        throw GifError(msg::kRangeError);
    return static_cast<std::uint8_t>(value);
}

} // namespace lw
