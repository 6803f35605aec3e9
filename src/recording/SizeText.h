#pragma once

#include <optional>
#include <string_view>

namespace lw {

// The GIF size text ("100*100", "320x240"): "*" and lower-case "x" separate
// the numbers. Both return nullopt when the conversion fails, so the caller
// can report it; the value to go on with is then 0.

// The number before the first separator; 0 when there is no separator (no
// conversion takes place then, so that is not a failure).
std::optional<int> getWidthFromRes(std::string_view text);

// The number after the last separator, or the whole text without one.
std::optional<int> getHeightFromRes(std::string_view text);

// A decimal 32-bit integer with optional leading blanks and sign; anything
// else (trailing blanks included) fails.
std::optional<int> parseSignedInt(std::string_view text);

} // namespace lw
