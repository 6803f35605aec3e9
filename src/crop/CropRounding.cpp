#include "CropRounding.h"

#include "CropError.h"

#include <cfenv>
#include <cmath>

namespace lw {

double nearestEven(double value)
{
    // nearbyint honours the current rounding mode; pin it to nearest-even
    // instead of trusting whatever a library may have left behind.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previousMode);
    return rounded;
}

int roundToAreaCoordinate(double value)
{
    if (!std::isfinite(value))
        throw CropError("crop value is not a finite number");
    const double rounded = nearestEven(value);
    if (std::fabs(rounded) > kAreaCoordinateLimit)
        throw CropError("crop value out of range");
    return static_cast<int>(rounded);
}

} // namespace lw
