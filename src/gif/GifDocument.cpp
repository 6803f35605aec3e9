/*
 * Owns the header and the frame list, and keeps the logical screen large enough for every frame.
 * Attaching a frame or changing a frame's bounds grows the screen through fitScreenTo, while
 * setWidth and setHeight refuse to shrink it below any frame's edge. Each frame points back to the
 * document; the pointer is set when the frame is added and cleared when it is taken. Version,
 * colour resolution and bits per pixel are maxima over the header and the frames, and warnings and
 * progress go to optional handlers.
 */
#include "GifDocument.h"

#include "GifError.h"
#include "GifMessages.h"
#include "RangeCheck.h"

#include <algorithm>

namespace lw {

GifDocument::GifDocument() : header_(*this) {}

GifDocument::~GifDocument()
{
    // Frames look at the document while they are destroyed.
    frames_.clear();
}

void GifDocument::clear()
{
    frames_.clear();
    header_.colorMap().clear();
    header_.setWidth(0);
    header_.setHeight(0);
    header_.updatePackedFields();
}

GifFrame& GifDocument::frame(int index) const
{
    if (index < 0 || index >= frameCount())
        throw GifError(msg::kRangeError);
    return *frames_[static_cast<std::size_t>(index)];
}

int GifDocument::addFrame(std::unique_ptr<GifFrame> frame)
{
    if (!frame)
        throw GifError(msg::kObjectTypeNotSupported);
    // A frame already pointing here is only appended; any other frame is attached first and the
    // screen grows to fit it.
    if (frame->document() != this) {
        frame->setDocument(this);
        fitScreenTo(*frame);
    }
    frames_.push_back(std::move(frame));
    return frameCount() - 1;
}

void GifDocument::deleteFrame(int index)
{
    // The returned pointer is dropped, so the frame is destroyed only after it has been detached.
    takeFrame(index);
}

std::unique_ptr<GifFrame> GifDocument::takeFrame(int index)
{
    if (index < 0 || index >= frameCount())
        throw GifError(msg::kRangeError);
    auto it = frames_.begin() + index;
    std::unique_ptr<GifFrame> frame = std::move(*it);
    frames_.erase(it);
    // The frame may outlive this document; it must not point back at it.
    frame->setDocument(nullptr);
    return frame;
}

void GifDocument::setWidth(int width)
{
    const std::uint16_t value = checkedUInt16(width);
    // For example, a frame at left 10 with width 20 needs a width of at least 30; a failure leaves
    // the header unchanged.
    for (const auto& frame : frames_)
        if (value < frame->left() + frame->width())
            throw GifError(msg::kImageWidthTooSmall);
    header_.setWidth(value);
}

void GifDocument::setHeight(int height)
{
    const std::uint16_t value = checkedUInt16(height);
    for (const auto& frame : frames_)
        if (value < frame->top() + frame->height())
            throw GifError(msg::kImageHeightTooSmall);
    header_.setHeight(value);
}

void GifDocument::fitScreenTo(const GifFrame& frame)
{
    bool warned = false;
    const int right = frame.left() + frame.width();
    // The screen only grows here. A zero-sized screen is sized silently; one already set warns,
    // and one summary warning follows either or both.
    if (width() < right) {
        if (width() > 0) {
            warning(GifSeverity::gsWarning, msg::kImageWidthTooSmall);
            warned = true;
        }
        // setWidth accepts this value, because every other frame already fits inside the smaller
        // old width.
        setWidth(right);
    }
    const int bottom = frame.top() + frame.height();
    if (height() < bottom) {
        if (height() > 0) {
            warning(GifSeverity::gsWarning, msg::kImageHeightTooSmall);
            warned = true;
        }
        setHeight(bottom);
    }
    if (warned)
        warning(GifSeverity::gsWarning, msg::kImageExceedsScreen);
}

GifVersion GifDocument::version() const
{
    GifVersion result = GifVersion::gvUnknown;
    for (const auto& frame : frames_) {
        // GifVersion orders gvUnknown < gv87a < gv89a, so max keeps the newest, and once 89a is
        // reached nothing can rank higher.
        result = std::max(result, frame->version());
        if (result == GifVersion::gv89a)
            break;
    }
    return result;
}

int GifDocument::colorResolution() const
{
    int result = header_.colorResolution();
    for (const auto& frame : frames_)
        result = std::max(result, frame->colorResolution());
    return result;
}

int GifDocument::bitsPerPixel() const
{
    int result = header_.bitsPerPixel();
    for (const auto& frame : frames_)
        result = std::max(result, frame->bitsPerPixel());
    return result;
}

void GifDocument::setReductionBits(int bits)
{
    if (bits < 3 || bits > 8)
        throw GifError("Invalid Bits Per Pixel value");
    reductionBits_ = bits;
}

void GifDocument::warning(GifSeverity severity, const std::string& message) const
{
    // Without a handler, warnings are dropped.
    if (onWarning_)
        onWarning_(severity, message);
}

void GifDocument::progress(ProgressStage stage, int percent, const std::string& message) const
{
    if (onProgress_)
        onProgress_(stage, percent, message);
}

} // namespace lw
