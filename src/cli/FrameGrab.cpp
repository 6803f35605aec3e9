#include "FrameGrab.h"

#include "PictureView.h"

namespace lw {

FrameGrab::FrameGrab(const CapturePlan& plan, int videoWidth, int videoHeight, int quarterTurns)
    : plan_(plan), videoWidth_(videoWidth), videoHeight_(videoHeight), quarterTurns_(quarterTurns)
{
}

Bitmap FrameGrab::region(const AVFrame& picture)
{
    const int stride = videoWidth_ * 4;
    pixels_.resize(static_cast<std::size_t>(stride) * videoHeight_);
    converter_.convert(picture, quarterTurns_, {0, 0, videoWidth_, videoHeight_}, videoWidth_, videoHeight_,
                       pixels_.data(), stride, PixelLayout::Bgra32);
    const PictureView view{pixels_.data(), videoWidth_, videoHeight_, stride, PictureFormat::bgrx32};
    return captureRegion(view, plan_);
}

} // namespace lw
