/*
 * Converts between crop values in video pixels and overlay positions in area pixels, using one
 * scale (video width over view width) and the view offset. editValuesToArea sets the four corners
 * and leaves the rest to placeCropOverlay. overlayToValues reads the crop back from the corners'
 * centres.
 */
#include "CropGeometry.h"

#include "CropError.h"
#include "CropRounding.h"

#include <cmath>

namespace lw {

double cropScale(const VideoGeometry& geometry)
{
    // Fitting 1920 video pixels into 640 gives r = 3. A view width of 0 yields infinity or NaN,
    // and the conversion is refused.
    const double r = static_cast<double>(geometry.videoWidth) / geometry.viewWidth;
    if (!std::isfinite(r))
        throw CropError("no scale between video and area");
    return r;
}

void editValuesToArea(const CropValues& values, const VideoGeometry& geometry,
                      CropOverlayModel& overlay)
{
    const double r = cropScale(geometry);
    // The right and bottom handles sit one pixel further in than the left and
    // top ones, so the far lines fall on the last area pixel inside the crop.
    overlay.szLeftTop.left = roundToAreaCoordinate(values.left / r) - kHandleCentre + geometry.viewOffsetX;
    overlay.szLeftTop.top = roundToAreaCoordinate(values.top / r) - kHandleCentre + geometry.viewOffsetY;
    // With r = 3, no offset, left 30 and width 300, the left corner lands at 10 - 4 = 6 and the
    // right at 110 - 4 - 1 = 105, so x0 is 10 and x1 is 109.
    overlay.szRightBottom.left =
        roundToAreaCoordinate((values.left + values.width) / r) - kHandleCentre - 1 + geometry.viewOffsetX;
    overlay.szRightBottom.top =
        roundToAreaCoordinate((values.top + values.height) / r) - kHandleCentre - 1 + geometry.viewOffsetY;
    overlay.szLeftBottom = {overlay.szLeftTop.left, overlay.szRightBottom.top};
    overlay.szRightTop = {overlay.szRightBottom.left, overlay.szLeftTop.top};
    placeCropOverlay(overlay);
}

CropValues overlayToValues(const CropOverlayModel& overlay, const VideoGeometry& geometry)
{
    const double r = cropScale(geometry);
    // Reading that example back gives a width of (109 - 10) * 3 = 297.
    return {
        (overlay.x0() - geometry.viewOffsetX) * r,
        (overlay.y0() - geometry.viewOffsetY) * r,
        static_cast<double>(overlay.x1() - overlay.x0()) * r,
        static_cast<double>(overlay.y1() - overlay.y0()) * r,
    };
}

void placeCropOverlay(CropOverlayModel& o)
{
    // Middle handles sit halfway along their side, with the half truncated toward zero: corners 5
    // pixels apart put the middle 2 pixels in.
    o.szLeftMiddle = {o.szLeftTop.left, o.szLeftTop.top + (o.szLeftBottom.top - o.szLeftTop.top) / 2};
    o.szTopMiddle = {o.szLeftTop.left + (o.szRightTop.left - o.szLeftTop.left) / 2, o.szLeftTop.top};
    o.szBottomMiddle = {o.szLeftBottom.left + (o.szRightBottom.left - o.szLeftBottom.left) / 2,
                        o.szLeftBottom.top};
    o.szRightMiddle = {o.szRightTop.left, o.szRightTop.top + (o.szRightBottom.top - o.szRightTop.top) / 2};

    const int c = kHandleCentre;
    o.lnleft = {o.szLeftTop.left + c, o.szLeftTop.top + c, 1, o.szLeftBottom.top - o.szLeftTop.top};
    o.lnright = {o.szRightTop.left + c, o.szRightTop.top + c, 1, o.szRightBottom.top - o.szRightTop.top};
    o.lntop = {o.szLeftTop.left + c, o.szLeftTop.top + c, o.szRightTop.left - o.szLeftTop.left, 1};
    o.lnBottom = {o.szLeftBottom.left + c, o.szLeftBottom.top + c, o.szRightTop.left - o.szLeftTop.left, 1};

    // The drag surface spans from the left and top lines to the right and bottom lines, that is
    // from x0 to x1 and from y0 to y1.
    o.cropImage = {o.lnleft.left, o.lntop.top, o.lnright.left - o.lnleft.left, o.lnBottom.top - o.lntop.top};
}

CropValues defaultCropValues(const VideoGeometry& geometry)
{
    return {0, 0, static_cast<double>(geometry.videoWidth), static_cast<double>(geometry.videoHeight)};
}

} // namespace lw
