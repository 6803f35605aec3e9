#include "ByteOutput.h"
#include "GifDocument.h"
#include "GifFrame.h"
#include "LzwEncoder.h"

#include <ostream>

namespace lw {

void GifFrame::updatePackedFields()
{
    if (colorMap_.empty()) {
        // Only the interlace flag and the reserved bits survive.
        descriptor_.packedFields &= 0x58;
        return;
    }
    // The interlace flag is kept too: the image data below honours it.
    std::uint8_t packed = 0x80 | (descriptor_.packedFields & 0x40);
    if (colorMap_.optimized())
        packed |= 0x20;
    packed |= static_cast<std::uint8_t>((colorMap_.bitsPerPixel() - 1) & 7);
    descriptor_.packedFields = packed;
}

void GifFrame::writeImageData(std::ostream& out) const
{
    int bits = 0;
    int colors = 0;
    if (!colorMap_.empty()) {
        bits = colorMap_.bitsPerPixel();
        colors = colorMap_.count();
    } else {
        // Indices address the global table as written, padding included.
        if (document_ != nullptr) {
            const GifColorMap& global = document_->globalColorMap();
            bits = global.empty() ? document_->bitsPerPixel() : global.bitsPerPixel();
        }
        colors = 1 << bits;
    }
    LzwEncoder encoder;
    encoder.compress(out, bits, colors, data(), interlaced(), height(), width());
}

void GifFrame::saveToStream(std::ostream& out)
{
    for (const auto& extension : extensions_)
        extension->saveToStream(out);
    if (empty())
        return;

    updatePackedFields();
    bytes::put8(out, descriptor_.separator);
    bytes::put16(out, descriptor_.left);
    bytes::put16(out, descriptor_.top);
    bytes::put16(out, descriptor_.width);
    bytes::put16(out, descriptor_.height);
    bytes::put8(out, descriptor_.packedFields);
    colorMap_.saveToStream(out);
    writeImageData(out);
}

} // namespace lw
