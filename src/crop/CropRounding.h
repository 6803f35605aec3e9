#pragma once

namespace lw {

// Largest distance from the area's origin at which an overlay part may be
// placed; keeps every later offset and mouse delta far from int overflow.
inline constexpr int kAreaCoordinateLimit = 1'000'000'000;

// Nearest whole number as a real, halves to the even neighbour; never throws.
double nearestEven(double value);

// Nearest integer position, halves to the even neighbour (36.5 -> 36,
// 37.5 -> 38).
// Throws CropError when the value is not finite or lies beyond
// kAreaCoordinateLimit, so that an undefined scale never becomes a position.
int roundToAreaCoordinate(double value);

} // namespace lw
