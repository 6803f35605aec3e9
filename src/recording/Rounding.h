#pragma once

#include <cmath>

namespace lw {

// Reals become integers by rounding to the nearest, halves to the even
// neighbour (1000 / 16 = 62.5 gives 62). std::nearbyint does exactly that in
// the default rounding mode, which this program never changes.
inline int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace lw
