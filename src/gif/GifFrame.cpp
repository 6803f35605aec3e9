/*
 * Holds a frame's descriptor, pixel indices, local colour table and extensions, and keeps them
 * consistent with the document the frame points to. Every bounds setter funnels into setBounds,
 * which checks each value as 16-bit, reallocates the pixels on a size change and lets the document
 * grow its screen. The pixel accessors allocate the buffer on demand and check coordinates. The
 * active colour map is the local one unless that is empty and the document's global one is not.
 */
#include "GifFrame.h"

#include "GifDocument.h"
#include "GifError.h"
#include "GifMessages.h"
#include "GraphicControlExtension.h"
#include "RangeCheck.h"

namespace lw {

GifFrame::GifFrame(GifDocument* document) : document_(document), colorMap_(*this) {}

GifFrame::~GifFrame()
{
    // Extensions report back to the frame while they go, so they must go
    // while the rest of the frame still exists.
    extensions_.clear();
}

void GifFrame::clear()
{
    extensions_.clear();
    colorMap_.clear();
    pixels_.clear();
    pixels_.shrink_to_fit();
    // Both sizes go to zero through setBounds, which empties the pixels and leaves left and top
    // unchanged.
    setHeight(0);
    setWidth(0);
    transparent_ = false;
    gce_ = nullptr;
}

void GifFrame::setLeft(int left)
{
    setBounds(left, top(), width(), height());
}

void GifFrame::setTop(int top)
{
    setBounds(left(), top, width(), height());
}

void GifFrame::setWidth(int width)
{
    setBounds(left(), top(), width, height());
}

void GifFrame::setHeight(int height)
{
    setBounds(left(), top(), width(), height);
}

void GifFrame::setBoundsRect(int left, int top, int right, int bottom)
{
    // Right and bottom are inclusive: (2,3,11,7) gives width 10 and height 5.
    setBounds(left, top, right - left + 1, bottom - top + 1);
}

void GifFrame::setBounds(int left, int top, int width, int height)
{
    const std::uint16_t newLeft = checkedUInt16(left);
    const std::uint16_t newTop = checkedUInt16(top);
    const std::uint16_t newWidth = checkedUInt16(width);
    const std::uint16_t newHeight = checkedUInt16(height);
    // The screen must be able to hold the frame; refuse before changing anything.
    checkedUInt16(static_cast<long long>(newLeft) + newWidth);
    checkedUInt16(static_cast<long long>(newTop) + newHeight);

    // Moving a frame keeps its pixels, but any change of size zeroes them, even 4x3 to 3x4, where
    // the byte count stays the same.
    if (newWidth != descriptor_.width || newHeight != descriptor_.height) {
        pixels_.assign(static_cast<std::size_t>(newWidth) * newHeight, 0);
        pixels_.shrink_to_fit();
    }
    descriptor_.left = newLeft;
    descriptor_.top = newTop;
    descriptor_.width = newWidth;
    descriptor_.height = newHeight;
    // This comes after the stores, because fitScreenTo reads the new bounds back from this frame.
    if (document_ != nullptr)
        document_->fitScreenTo(*this);
}

void GifFrame::setInterlaced(bool interlaced)
{
    // Bit 0x40 of the packed byte is the interlace flag; the other bits are kept.
    descriptor_.packedFields = static_cast<std::uint8_t>(interlaced ? (descriptor_.packedFields | 0x40)
                                                                    : (descriptor_.packedFields & ~0x40));
}

bool GifFrame::usesGlobalColorMap() const
{
    // A local table with entries always wins, and a detached frame uses its local table even when
    // it is empty.
    return colorMap_.empty() && document_ != nullptr && !document_->globalColorMap().empty();
}

GifColorMap& GifFrame::activeColorMap()
{
    if (usesGlobalColorMap())
        return document_->globalColorMap();
    return colorMap_;
}

const GifColorMap& GifFrame::activeColorMap() const
{
    if (usesGlobalColorMap())
        return document_->globalColorMap();
    return colorMap_;
}

void GifFrame::ensurePixels()
{
    const std::size_t size = static_cast<std::size_t>(width()) * height();
    if (size == 0)
        throw GifError("Image is empty");
    // Only a size mismatch reallocates, zero-filled; a buffer of the right size keeps its
    // contents.
    if (pixels_.size() != size)
        pixels_.assign(size, 0);
}

void GifFrame::checkCoordinates(int x, int y) const
{
    if (x < 0 || x >= width() || y < 0 || y >= height())
        throw GifError("Invalid pixel coordinates");
}

std::uint8_t* GifFrame::scanLine(int row)
{
    ensurePixels();
    checkCoordinates(0, row);
    // Rows lie width bytes apart, with no padding.
    return pixels_.data() + static_cast<std::size_t>(row) * width();
}

std::uint8_t GifFrame::pixel(int x, int y)
{
    ensurePixels();
    checkCoordinates(x, y);
    return pixels_[static_cast<std::size_t>(y) * width() + x];
}

void GifFrame::setPixel(int x, int y, std::uint8_t index)
{
    ensurePixels();
    checkCoordinates(x, y);
    pixels_[static_cast<std::size_t>(y) * width() + x] = index;
}

int GifFrame::addExtension(std::unique_ptr<GifExtension> extension)
{
    // Only an extension created for this very frame is accepted, so each listed extension's back
    // reference names its owner.
    if (!extension || &extension->frame() != this)
        throw GifError(msg::kObjectTypeNotSupported);
    extensions_.push_back(std::move(extension));
    return static_cast<int>(extensions_.size()) - 1;
}

void GifFrame::deleteExtension(int index)
{
    if (index < 0 || index >= static_cast<int>(extensions_.size()))
        throw GifError(msg::kRangeError);
    extensions_.erase(extensions_.begin() + index);
}

bool GifFrame::empty() const
{
    return pixels_.empty() || width() == 0 || height() == 0;
}

GifVersion GifFrame::version() const
{
    // A sorted colour table or any extension marks the frame 89a; everything else is 87a.
    if (colorMap_.optimized() || !extensions_.empty())
        return GifVersion::gv89a;
    return GifVersion::gv87a;
}

} // namespace lw
