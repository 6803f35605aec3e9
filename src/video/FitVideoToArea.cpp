/*
 * Fits a video inside an area with its aspect ratio kept, and centres it along the side that has
 * room to spare.
 */
#include "FitVideoToArea.h"

#include <cmath>
#include <cstdint>

namespace lw {

namespace {

// The default floating-point rounding mode sends halves to the even neighbour.
int roundHalfEven(double value) { return int(std::nearbyint(value)); }

} // namespace

ViewPlacement fitVideoToArea(int videoWidth, int videoHeight, int areaWidth, int areaHeight)
{
    // areaHeight is checked because it is a divisor.
    if (videoWidth <= 0 || videoHeight <= 0 || areaHeight <= 0) return {};
    const double video = double(videoWidth) / videoHeight;
    const double area = double(areaWidth) / areaHeight;
    ViewPlacement p;
    // A 1920x1080 video in an 800x600 area: 1.33 < 1.78, so the width is 800, the height 800 *
    // 1080 / 1920 = 450, and the Y offset (600 - 450) / 2 = 75.
    if (area >= video) {
        p.viewHeight = areaHeight;
        p.viewWidth = roundHalfEven(double(int64_t(p.viewHeight) * videoWidth) / videoHeight);
        p.viewOffsetX = roundHalfEven((areaWidth - p.viewWidth) / 2.0);
    } else {
        p.viewWidth = areaWidth;
        p.viewHeight = roundHalfEven(double(int64_t(p.viewWidth) * videoHeight) / videoWidth);
        p.viewOffsetY = roundHalfEven((areaHeight - p.viewHeight) / 2.0);
    }
    return p;
}

} // namespace lw
