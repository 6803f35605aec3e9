/*
 * Maps the crop, the avatar box and the video size to the sizes and rectangles that capture and
 * composition use. capturePlan chains fitCropIntoBox, frameSize and sourceRect. Assembly uses
 * fitCropIntoBox with destinationRect. Every rounding to whole pixels goes through roundHalfEven.
 */
#include "AvatarGeometry.h"

#include "Rounding.h"

namespace lw {

int captureIntervalMs(int framesPerSecond)
{
    return roundHalfEven(1000.0 / framesPerSecond);
}

int gifDelayCs(int delayMs)
{
    // Integer division truncates, so a 67 ms interval becomes 6 hundredths.
    return delayMs / 10;
}

FitSize fitCropIntoBox(const CropRect& crop, int avatarWidth, int avatarHeight)
{
    const double cropAspect = static_cast<double>(crop.width) / crop.height;
    const double boxAspect = static_cast<double>(avatarWidth) / avatarHeight;
    // Example: a 200*100 crop in a 100*100 box has aspect 2, which is more than 1, so the fit is
    // 100 wide and 100 / 200 * 100 = 50 high.
    if (cropAspect > boxAspect)
        return {static_cast<double>(avatarWidth),
                static_cast<double>(avatarWidth) / crop.width * crop.height};
    return {static_cast<double>(avatarHeight) / crop.height * crop.width,
            static_cast<double>(avatarHeight)};
}

PixelSize frameSize(const FitSize& fit, const CropRect& crop, int videoWidth, int videoHeight)
{
    // fit.width / crop.width is the scale from video pixels to avatar pixels; applied to the whole
    // video it gives the frame size. Example: a 200*100 crop fitted to 100*50 in a 640*480 video
    // gives 320*240.
    return {roundHalfEven(fit.width / crop.width * videoWidth),
            roundHalfEven(fit.height / crop.height * videoHeight)};
}

PixelBounds sourceRect(const CropRect& crop, int frameWidth, int videoWidth)
{
    // Only the width ratio is used, and it scales both axes. With a 320-wide frame of a 640-wide
    // video, s is 0.5, and a 200*100 crop at 100,50 maps to 50,25 to 150,75.
    const double s = static_cast<double>(frameWidth) / videoWidth;
    return {roundHalfEven(crop.left * s), roundHalfEven(crop.top * s),
            roundHalfEven((crop.left + crop.width) * s),
            roundHalfEven((crop.top + crop.height) * s)};
}

PixelBounds destinationRect(const CropRect& crop, const FitSize& fit, int avatarWidth,
                          int avatarHeight)
{
    const double w = avatarWidth;
    const double h = avatarHeight;
    // This is the same comparison as in fitCropIntoBox. A relatively wider crop fills the width
    // and is centred vertically, so a 100*50 fit in a 100*100 box lands at 0,25 to 100,75.
    if (w / h < static_cast<double>(crop.width) / crop.height) {
        const double top = h / 2 - fit.height / 2;
        return {0, roundHalfEven(top), roundHalfEven(fit.width), roundHalfEven(top + fit.height)};
    }
    const double left = w / 2 - fit.width / 2;
    return {roundHalfEven(left), 0, roundHalfEven(left + fit.width), roundHalfEven(fit.height)};
}

} // namespace lw
