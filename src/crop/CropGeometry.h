#pragma once

#include <cstdint>

namespace lw {

// Where the fitted picture lies in the video area, and the video's own size.
// Set by opening a video; read afresh at every conversion.
struct VideoGeometry {
    std::int32_t videoWidth = 0;
    std::int32_t videoHeight = 0;
    std::int32_t viewWidth = 0;
    std::int32_t viewHeight = 0;
    std::int32_t viewOffsetX = 0;
    std::int32_t viewOffsetY = 0;
};

// The crop in video pixels as the four crop fields hold it (unrounded).
struct CropValues {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Top-left corner of a handle, in area pixels.
struct AreaPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const AreaPoint&, const AreaPoint&) = default;
};

// A rectangle in area pixels. Width and height may come out negative for a
// degenerate crop (a width of 0 puts the right handle left of the left one).
struct AreaRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const AreaRect&, const AreaRect&) = default;
};

// Handles are 8 x 9 and centred 4 pixels right of and below their corner.
inline constexpr int kHandleWidth = 8;
inline constexpr int kHandleHeight = 9;
inline constexpr int kHandleCentre = 4;

// The crop overlay as positions only: the eight handles, the four one-pixel
// lines and the drag surface. The corner handles are the source of truth;
// everything else follows from them through placeCropOverlay.
struct CropOverlayModel {
    AreaPoint szLeftTop;
    AreaPoint szTopMiddle;
    AreaPoint szRightTop;
    AreaPoint szRightMiddle;
    AreaPoint szRightBottom;
    AreaPoint szBottomMiddle;
    AreaPoint szLeftBottom;
    AreaPoint szLeftMiddle;
    AreaRect lnleft;
    AreaRect lntop;
    AreaRect lnright;
    AreaRect lnBottom;
    AreaRect cropImage;

    // The rectangle's sides: x0, y0 are its first pixel, x1, y1 its far lines.
    int x0() const { return szLeftTop.left + kHandleCentre; }
    int y0() const { return szLeftTop.top + kHandleCentre; }
    int x1() const { return szRightBottom.left + kHandleCentre; }
    int y1() const { return szRightBottom.top + kHandleCentre; }

    friend bool operator==(const CropOverlayModel&, const CropOverlayModel&) = default;
};

// Video pixels per area pixel, for both axes. Throws CropError while there
// is no scale (no video open, or a picture fitted to no width).
double cropScale(const VideoGeometry& geometry);

// Places the corner handles from the crop values, then the rest of the
// overlay. On a CropError the parts placed before it keep their new places.
void editValuesToArea(const CropValues& values, const VideoGeometry& geometry,
                      CropOverlayModel& overlay);

// Reads the crop values back from the overlay. The far lines lie on the last
// area pixel inside the crop, so a crop set from values and read back here
// comes out one area pixel smaller in width and height.
CropValues overlayToValues(const CropOverlayModel& overlay, const VideoGeometry& geometry);

// Middle handles, lines and drag surface from the four corner handles.
void placeCropOverlay(CropOverlayModel& overlay);

// Whole picture: what every newly opened video starts with.
CropValues defaultCropValues(const VideoGeometry& geometry);

} // namespace lw
