/*
 * Converts a decoded frame to upright RGB24 or BGRA at a target size. convert clips the requested
 * upright rectangle to the turned picture and maps it back onto the stored frame with storedRect.
 * scale then crops that region and resizes it with swscale. For turned frames, scale writes into
 * turnBuffer_ at the unturned size, and rotatePixels turns the result into dst. The scaler context
 * and the turn buffer are kept between calls.
 */
#include "FrameConverter.h"

#include "DisplayRotation.h"
#include "PixelRotation.h"
#include "VideoError.h"

#include <algorithm>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace lw {

namespace {

// The yuvj formats are the full-range twins of the yuv ones; swscale wants
// the plain format plus the range, or it guesses and shifts the colours.
AVPixelFormat plainFormat(AVPixelFormat f, bool* fullRange)
{
    // Only the yuvj formats force full range; any other format leaves the caller's value, which
    // comes from the frame's colour range.
    switch (f) {
    case AV_PIX_FMT_YUVJ420P: *fullRange = true; return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: *fullRange = true; return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: *fullRange = true; return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: *fullRange = true; return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: *fullRange = true; return AV_PIX_FMT_YUV411P;
    default: return f;
    }
}

// Both BT.2020 variants share one coefficient set; spaces not listed here fall back to the
// default.
int swsColorspace(AVColorSpace space)
{
    switch (space) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    default: return SWS_CS_DEFAULT;
    }
}

// Right and bottom are clamped no lower than left and top, so a rectangle outside the picture
// comes back with zero size rather than a negative one. For example, {-10, 0, 50, 20} in a 100x100
// picture gives {0, 0, 40, 20}.
PixelRect clipRect(PixelRect r, int width, int height)
{
    const int left = std::clamp(r.left, 0, width);
    const int top = std::clamp(r.top, 0, height);
    const int right = std::clamp(r.left + r.width, left, width);
    const int bottom = std::clamp(r.top + r.height, top, height);
    return {left, top, right - left, bottom - top};
}

} // namespace

// For a 100x60 stored picture turned once (upright 60x100), the upright rectangle {0, 0, 10, 20}
// maps to the stored rectangle {0, 50, 20, 10}. Negative turns are normalised first, so -1 acts as
// 3.
PixelRect storedRect(PixelRect r, int quarterTurns, int w, int h)
{
    switch (((quarterTurns % 4) + 4) % 4) {
    case 1: return {r.top, h - r.left - r.width, r.height, r.width};
    case 2: return {w - r.left - r.width, h - r.top - r.height, r.width, r.height};
    case 3: return {w - r.top - r.height, r.left, r.height, r.width};
    default: return r;
    }
}

void FrameConverter::convert(const AVFrame& frame, int quarterTurns, PixelRect source, int targetWidth,
                             int targetHeight, uint8_t* dst, int stride, PixelLayout layout)
{
    // Odd turns swap the sides, so the rectangle is clipped to the stored size with width and
    // height exchanged.
    const bool swap = turnsSwapSides(quarterTurns);
    const int uprightW = swap ? frame.height : frame.width;
    const int uprightH = swap ? frame.width : frame.height;
    const PixelRect clipped = clipRect(source, uprightW, uprightH);
    if (clipped.width <= 0 || clipped.height <= 0 || targetWidth <= 0 || targetHeight <= 0)
        throw VideoError("The picture rectangle to convert is empty.");
    const PixelRect stored = storedRect(clipped, quarterTurns, frame.width, frame.height);
    // Unturned frames scale straight into dst, skipping the turn buffer.
    if (quarterTurns % 4 == 0) {
        scale(frame, stored, targetWidth, targetHeight, dst, stride, layout);
        return;
    }
    const int bpp = layout == PixelLayout::Rgb24 ? 3 : 4;
    // For odd turns, the scaled picture has the target's sides exchanged so that turning it gives
    // the target size. A 1080x1920 target with one turn is first scaled to 1920x1080.
    const int w = swap ? targetHeight : targetWidth;
    const int h = swap ? targetWidth : targetHeight;
    // resize keeps the vector's capacity, so frames of the same size reuse the buffer without
    // reallocating it.
    turnBuffer_.resize(size_t(w) * h * bpp);
    scale(frame, stored, w, h, turnBuffer_.data(), w * bpp, layout);
    rotatePixels(turnBuffer_.data(), w, h, w * bpp, bpp, quarterTurns, dst, stride);
}

void FrameConverter::scale(const AVFrame& frame, PixelRect r, int width, int height, uint8_t* dst, int stride,
                           PixelLayout layout)
{
    // A shallow reference with its data pointers moved to the rectangle.
    FramePtr view = refFrame(frame);
    // The crops are the margins around r on each side. UNALIGNED cropping moves the data pointers
    // to the exact pixel instead of rounding for alignment.
    view->crop_left = size_t(r.left);
    view->crop_top = size_t(r.top);
    view->crop_right = size_t(frame.width - r.left - r.width);
    view->crop_bottom = size_t(frame.height - r.top - r.height);
    if (av_frame_apply_cropping(view.get(), AV_FRAME_CROP_UNALIGNED) < 0)
        throw VideoError("The picture rectangle cannot be cut from this frame.");

    bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat src = plainFormat(AVPixelFormat(frame.format), &fullRange);
    const AVPixelFormat out = layout == PixelLayout::Rgb24 ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_BGRA;
    const int flags = scaling_ == Scaling::AreaAverage ? SWS_AREA : SWS_BILINEAR;
    // sws_getCachedContext reuses the context it is given when the parameters match, and otherwise
    // frees it and makes a new one. That is why it is released in and reset from the result.
    sws_.reset(sws_getCachedContext(sws_.release(), view->width, view->height, src, width, height, out,
                                    flags, nullptr, nullptr, nullptr));
    if (!sws_) throw VideoError("This video's picture format cannot be converted.");
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(src);
    // Coefficients are set only for sources with no RGB flag and at least three components. The
    // output is full range, with brightness 0 and contrast and saturation of 1.0 in 16.16 fixed
    // point.
    if (desc && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && desc->nb_components >= 3) {
        const int* coefficients = sws_getCoefficients(swsColorspace(frame.colorspace));
        sws_setColorspaceDetails(sws_.get(), coefficients, fullRange ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }
    // Both output layouts are packed, so a single plane is enough.
    uint8_t* planes[4] = {dst, nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(sws_.get(), view->data, view->linesize, 0, view->height, planes, strides);
}

RgbImage FrameConverter::toRgb(const AVFrame& frame, int quarterTurns, PixelRect source, int targetWidth,
                               int targetHeight)
{
    RgbImage image{targetWidth, targetHeight, {}};
    // Three bytes per pixel for targetHeight rows of targetWidth pixels, sized before convert
    // writes into it.
    image.pixels.resize(size_t(targetWidth) * targetHeight * 3);
    convert(frame, quarterTurns, source, targetWidth, targetHeight, image.pixels.data(), image.stride(),
            PixelLayout::Rgb24);
    return image;
}

RgbImage FrameConverter::toRgb(const AVFrame& frame, int quarterTurns)
{
    // With one turn, a 1920x1080 stored frame comes out 1080x1920.
    const bool swap = turnsSwapSides(quarterTurns);
    const int w = swap ? frame.height : frame.width;
    const int h = swap ? frame.width : frame.height;
    return toRgb(frame, quarterTurns, PixelRect{0, 0, w, h}, w, h);
}

} // namespace lw
