#pragma once

#include "AvatarGeometry.h"
#include "Bitmap.h"
#include "PictureView.h"

namespace lw {

// What a capture tick keeps of a video picture. The picture would be scaled
// whole to `frame` and the assembly would read only `region` of it, so only
// that region is computed and kept: memory follows the avatar size, not the
// video size, and the pixels are the same.
struct CapturePlan {
    FitSize fit;
    PixelSize frame;
    PixelBounds region;
};

CapturePlan capturePlan(const CropRect& crop, int avatarWidth, int avatarHeight, int videoWidth,
                        int videoHeight);

// The region of the picture scaled to the plan's frame size.
Bitmap captureRegion(const PictureView& picture, const CapturePlan& plan);

} // namespace lw
