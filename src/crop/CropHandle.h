#pragma once

#include "CropGeometry.h"

#include <array>

namespace lw {

// The eight handles of the crop overlay, named after their controls.
enum class CropHandle {
    szLeftTop,
    szTopMiddle,
    szRightTop,
    szRightMiddle,
    szRightBottom,
    szBottomMiddle,
    szLeftBottom,
    szLeftMiddle,
};

inline constexpr std::array<CropHandle, 8> kAllCropHandles = {
    CropHandle::szLeftTop,    CropHandle::szTopMiddle,    CropHandle::szRightTop,
    CropHandle::szRightMiddle, CropHandle::szRightBottom, CropHandle::szBottomMiddle,
    CropHandle::szLeftBottom, CropHandle::szLeftMiddle,
};

const char* cropHandleName(CropHandle handle);

AreaPoint& handlePosition(CropOverlayModel& overlay, CropHandle handle);
AreaPoint handlePosition(const CropOverlayModel& overlay, CropHandle handle);

// Which coordinates a drag of the handle changes: corners both, the middle
// handles only the one across their side.
struct HandleAxes {
    bool left = false;
    bool top = false;
};
HandleAxes handleAxes(CropHandle handle);

// The handle may go to `proposed` only while it stays strictly on its side
// of the opposite handle, on every axis it moves.
bool handlePlacementAllowed(const CropOverlayModel& overlay, CropHandle handle, AreaPoint proposed);

// After `handle` moved: brings the handles that share its sides along, then
// places the rest of the overlay.
void arrangeCropOverlay(CropOverlayModel& overlay, CropHandle handle);

// One mouse movement of a handle drag by (dx, dy) area pixels. Returns false,
// changing nothing, when the move would put the handle onto or past the
// opposite one.
bool resizeCropOverlay(CropOverlayModel& overlay, CropHandle handle, int dx, int dy);

// One mouse movement of a move drag: the drag surface goes to (left, top),
// the corner handles follow it and the rest of the overlay is placed again.
void moveCropOverlay(CropOverlayModel& overlay, int left, int top);

} // namespace lw
