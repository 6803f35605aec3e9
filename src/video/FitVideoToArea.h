#pragma once

namespace lw {

// Where a video picture lies in the video area: fitted with its aspect ratio
// kept and centred, so one of the offsets is always 0.
struct ViewPlacement {
    int viewWidth = 0;
    int viewHeight = 0;
    int viewOffsetX = 0;
    int viewOffsetY = 0;

    bool operator==(const ViewPlacement&) const = default;
};

// Roundings go to the nearest integer, halves to the even neighbour. A video
// without a size gets an empty placement.
ViewPlacement fitVideoToArea(int videoWidth, int videoHeight, int areaWidth, int areaHeight);

} // namespace lw
