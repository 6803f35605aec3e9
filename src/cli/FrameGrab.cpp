/*
 * Converts decoded video pictures to RGB and cuts out the region a capture plan keeps. region
 * converts into a buffer the size of the upright video, but for an unturned picture of known
 * layout only the footprint that the plan's scaling reads, widened by sourceSpan to whole chroma
 * blocks, and then hands the buffer to captureRegion as if the whole picture were there.
 */
#include "FrameGrab.h"

#include <algorithm>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "PictureView.h"

namespace lw {
namespace {

constexpr int kBytesPerPixel = 3;

// Source pixels [first, last) under output pixels [from, to) when srcLen
// pixels are averaged down to dstLen.
std::pair<int, int> sourceSpan(int from, int to, int srcLen, int dstLen, int block)
{
    // from is raised to 0 first, so both operands are not negative and plain division already
    // rounds down.
    const auto floorDiv = [](long long a, long long b) { return a / b; };
    long long first = floorDiv(static_cast<long long>(std::max(from, 0)) * srcLen, dstLen);
    long long last = floorDiv(static_cast<long long>(std::min(to, dstLen)) * srcLen + dstLen - 1, dstLen);
    first -= first % block;
    last += (block - last % block) % block;
    // The clamps keep the block widening from reaching past the picture's edge.
    return {static_cast<int>(std::clamp<long long>(first, 0, srcLen)),
            static_cast<int>(std::clamp<long long>(last, 0, srcLen))};
}

} // namespace

PixelRect captureFootprint(const CapturePlan& plan, int width, int height, int chromaShiftX, int chromaShiftY)
{
    const auto [left, right] =
        sourceSpan(plan.region.left, plan.region.right, width, plan.frame.width, 1 << chromaShiftX);
    const auto [top, bottom] =
        sourceSpan(plan.region.top, plan.region.bottom, height, plan.frame.height, 1 << chromaShiftY);
    return {left, top, right - left, bottom - top};
}

// make_unique_for_overwrite leaves the bytes unset, so no page is touched until the converter
// writes into it.
FrameGrab::FrameGrab(const CapturePlan& plan, int videoWidth, int videoHeight, int quarterTurns)
    : plan_(plan), videoWidth_(videoWidth), videoHeight_(videoHeight), quarterTurns_(quarterTurns),
      pixels_(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(videoWidth) *
                                                             videoHeight * kBytesPerPixel))
{
}

Bitmap FrameGrab::region(const AVFrame& picture)
{
    const int stride = videoWidth_ * kBytesPerPixel;
    const PictureView view{pixels_.get(), videoWidth_, videoHeight_, stride, PictureFormat::rgb24};
    // A turned picture's blocks do not line up with the upright rectangle:
    // convert it whole.
    PixelRect footprint{0, 0, videoWidth_, videoHeight_};
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture.format));
    // Turned pictures and formats without a descriptor keep the whole-picture footprint.
    if (quarterTurns_ % 4 == 0 && format != nullptr)
        footprint = captureFootprint(plan_, videoWidth_, videoHeight_, format->log2_chroma_w, format->log2_chroma_h);
    // An empty footprint means nothing is converted before captureRegion.
    if (footprint.width <= 0 || footprint.height <= 0)
        return captureRegion(view, plan_);
    // origin is the footprint's top-left inside the full-size buffer, and the full-row stride
    // keeps each converted row in its place, so captureRegion reads the same coordinates as after
    // a whole conversion.
    std::uint8_t* origin = pixels_.get() + static_cast<std::ptrdiff_t>(footprint.top) * stride +
                           static_cast<std::ptrdiff_t>(footprint.left) * kBytesPerPixel;
    converter_.convert(picture, quarterTurns_, footprint, footprint.width, footprint.height, origin, stride,
                       PixelLayout::Rgb24);
    return captureRegion(view, plan_);
}

} // namespace lw
