/*
 * Maps each handle to its name, its stored position in the model and the axes it moves on, and
 * applies one drag step. resizeCropOverlay checks the proposed point against the opposite handle
 * and stores it; arrangeCropOverlay then carries its coordinates into the corners that share its
 * sides and places the rest. moveCropOverlay instead shifts all four corners with the drag surface
 * and keeps its size.
 */
#include "CropHandle.h"

namespace lw {

const char* cropHandleName(CropHandle handle)
{
    switch (handle) {
    case CropHandle::szLeftTop: return "szLeftTop";
    case CropHandle::szTopMiddle: return "szTopMiddle";
    case CropHandle::szRightTop: return "szRightTop";
    case CropHandle::szRightMiddle: return "szRightMiddle";
    case CropHandle::szRightBottom: return "szRightBottom";
    case CropHandle::szBottomMiddle: return "szBottomMiddle";
    case CropHandle::szLeftBottom: return "szLeftBottom";
    case CropHandle::szLeftMiddle: return "szLeftMiddle";
    }
    // This is reached only by a value outside the eight enumerators.
    return "";
}

AreaPoint& handlePosition(CropOverlayModel& o, CropHandle handle)
{
    switch (handle) {
    case CropHandle::szLeftTop: return o.szLeftTop;
    case CropHandle::szTopMiddle: return o.szTopMiddle;
    case CropHandle::szRightTop: return o.szRightTop;
    case CropHandle::szRightMiddle: return o.szRightMiddle;
    case CropHandle::szRightBottom: return o.szRightBottom;
    case CropHandle::szBottomMiddle: return o.szBottomMiddle;
    case CropHandle::szLeftBottom: return o.szLeftBottom;
    case CropHandle::szLeftMiddle: return o.szLeftMiddle;
    }
    // Falls back to szLeftTop for a value outside the enumerators, because a reference must be
    // returned.
    return o.szLeftTop;
}

AreaPoint handlePosition(const CropOverlayModel& o, CropHandle handle)
{
    // The const overload reuses the mutable lookup but returns a copy, so nothing is written
    // through the cast.
    return handlePosition(const_cast<CropOverlayModel&>(o), handle);
}

HandleAxes handleAxes(CropHandle handle)
{
    switch (handle) {
    case CropHandle::szTopMiddle:
    case CropHandle::szBottomMiddle: return {false, true};
    case CropHandle::szLeftMiddle:
    case CropHandle::szRightMiddle: return {true, false};
    default: return {true, true};
    }
}

bool handlePlacementAllowed(const CropOverlayModel& o, CropHandle handle, AreaPoint p)
{
    switch (handle) {
    // Corners compare strictly with the diagonally opposite corner: with szRightBottom at left
    // 100, szLeftTop may go to 99 but not to 100.
    case CropHandle::szLeftTop: return p.left < o.szRightBottom.left && p.top < o.szRightBottom.top;
    case CropHandle::szRightBottom: return p.left > o.szLeftTop.left && p.top > o.szLeftTop.top;
    case CropHandle::szLeftBottom: return p.left < o.szRightTop.left && p.top > o.szRightTop.top;
    case CropHandle::szRightTop: return p.left > o.szLeftBottom.left && p.top < o.szLeftBottom.top;
    // Middle handles check only the axis they move on, against the middle handle across from them.
    case CropHandle::szTopMiddle: return p.top < o.szBottomMiddle.top;
    case CropHandle::szBottomMiddle: return p.top > o.szTopMiddle.top;
    case CropHandle::szLeftMiddle: return p.left < o.szRightMiddle.left;
    case CropHandle::szRightMiddle: return p.left > o.szLeftMiddle.left;
    }
    return false;
}

void arrangeCropOverlay(CropOverlayModel& o, CropHandle handle)
{
    switch (handle) {
    // A moved corner passes its left to the corner above or below it and its top to the corner
    // beside it. The opposite corner stays put, so the four corners still form a rectangle.
    case CropHandle::szLeftTop:
        o.szLeftBottom.left = o.szLeftTop.left;
        o.szRightTop.top = o.szLeftTop.top;
        break;
    case CropHandle::szRightBottom:
        o.szLeftBottom.top = o.szRightBottom.top;
        o.szRightTop.left = o.szRightBottom.left;
        break;
    case CropHandle::szLeftBottom:
        o.szLeftTop.left = o.szLeftBottom.left;
        o.szRightBottom.top = o.szLeftBottom.top;
        break;
    case CropHandle::szRightTop:
        o.szLeftTop.top = o.szRightTop.top;
        o.szRightBottom.left = o.szRightTop.left;
        break;
    // A middle handle moves its whole side, so both corners on that side take its coordinate.
    case CropHandle::szTopMiddle:
        o.szLeftTop.top = o.szTopMiddle.top;
        o.szRightTop.top = o.szTopMiddle.top;
        break;
    case CropHandle::szBottomMiddle:
        o.szLeftBottom.top = o.szBottomMiddle.top;
        o.szRightBottom.top = o.szBottomMiddle.top;
        break;
    case CropHandle::szLeftMiddle:
        o.szLeftTop.left = o.szLeftMiddle.left;
        o.szLeftBottom.left = o.szLeftMiddle.left;
        break;
    case CropHandle::szRightMiddle:
        o.szRightTop.left = o.szRightMiddle.left;
        o.szRightBottom.left = o.szRightMiddle.left;
        break;
    }
    placeCropOverlay(o);
}

bool resizeCropOverlay(CropOverlayModel& overlay, CropHandle handle, int dx, int dy)
{
    const HandleAxes axes = handleAxes(handle);
    AreaPoint proposed = handlePosition(overlay, handle);
    // The cross axis of a middle handle is ignored, so a sideways wobble while dragging
    // szTopMiddle does not move it.
    if (axes.left)
        proposed.left += dx;
    if (axes.top)
        proposed.top += dy;
    if (!handlePlacementAllowed(overlay, handle, proposed))
        return false;
    // The position is written only after the check, so a refused step leaves the model unchanged.
    handlePosition(overlay, handle) = proposed;
    arrangeCropOverlay(overlay, handle);
    return true;
}

void moveCropOverlay(CropOverlayModel& o, int left, int top)
{
    o.cropImage.left = left;
    o.cropImage.top = top;
    // Width and height come from the current surface, so the rectangle keeps its size. The corners
    // sit kHandleCentre up and left of the surface's corners, so x0 equals left.
    const int w = o.cropImage.width;
    const int h = o.cropImage.height;
    const int c = kHandleCentre;
    o.szLeftTop = {left - c, top - c};
    o.szLeftBottom = {left - c, top + h - c};
    o.szRightBottom = {left + w - c, top + h - c};
    o.szRightTop = {left + w - c, top - c};
    placeCropOverlay(o);
}

} // namespace lw
