#pragma once

#include <cstdint>

namespace lw {

// Ordinal values are fixed: they are stored and compared as numbers.
enum class GifVersion : std::uint8_t { gvUnknown, gv87a, gv89a };

enum class ColorReduction : std::uint8_t {
    rmNone,
    rmWindows20,
    rmWindows256,
    rmWindowsGray,
    rmMonochrome,
    rmGrayScale,
    rmNetscape,
    rmQuantize,
    rmQuantizeWindows,
    rmPalette,
};

enum class DitherMode : std::uint8_t {
    dmNearest,
    dmFloydSteinberg,
    dmStucki,
    dmSierra,
    dmJaJuNI,
    dmSteveArche,
    dmBurkes,
};

enum class GifCompression : std::uint8_t { gcLZW, gcRLE };

enum class DisposalMethod : std::uint8_t { dmNone, dmNoDisposal, dmBackground, dmPrevious };

enum class GifSeverity : std::uint8_t { gsInfo, gsWarning, gsError };

// A colour value 0x00BBGGRR: red in the low byte.
using ColorValue = std::uint32_t;
constexpr ColorValue kLime = 0x0000FF00;

} // namespace lw
