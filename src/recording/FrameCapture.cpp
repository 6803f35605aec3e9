/*
 * Works out, for each capture tick, which part of the scaled video picture to keep, and scales
 * only that part out of the player's picture.
 */
#include "FrameCapture.h"

#include "RegionScaler.h"

namespace lw {

CapturePlan capturePlan(const CropRect& crop, int avatarWidth, int avatarHeight, int videoWidth,
                        int videoHeight)
{
    CapturePlan plan;
    plan.fit = fitCropIntoBox(crop, avatarWidth, avatarHeight);
    plan.frame = frameSize(plan.fit, crop, videoWidth, videoHeight);
    // The region is taken from the rounded frame width, not the fitted one, so it lines up with
    // the pixels of the frame it stands for.
    plan.region = sourceRect(crop, plan.frame.width, videoWidth);
    return plan;
}

Bitmap captureRegion(const PictureView& picture, const CapturePlan& plan)
{
    return scaleRegion(picture, plan.frame, plan.region);
}

} // namespace lw
