/*
 * Keeps a document's logical screen descriptor and global colour table, and writes them as the
 * start of the file. Setters store checked values in the descriptor, and warnings go to the owning
 * document. saveToStream takes the version from the document, recomputes the packed fields, then
 * writes the signature, the five descriptor fields and, only when the table flag is set, the
 * global table.
 */
#include "GifHeader.h"

#include "ByteOutput.h"
#include "GifDocument.h"
#include "GifError.h"
#include "GifMessages.h"
#include "RangeCheck.h"

#include <ostream>

namespace lw {

// The table gets this header so it can reach the document for warnings, use counts and remaps.
GifHeader::GifHeader(GifDocument& document) : document_(document), colorMap_(*this) {}

void GifHeader::clear()
{
    colorMap_.clear();
    // A default-built descriptor has every field zero, packed fields included.
    descriptor_ = LogicalScreenDescriptor{};
}

void GifHeader::setWidth(int width)
{
    descriptor_.screenWidth = checkedUInt16(width);
}

void GifHeader::setHeight(int height)
{
    descriptor_.screenHeight = checkedUInt16(height);
}

void GifHeader::setBackgroundColorIndex(int index)
{
    // An empty table accepts any index, and the cast then keeps only its low byte. With 4 entries,
    // index 4 or -1 warns and stores 0.
    if ((index < 0 || index >= colorMap_.count()) && !colorMap_.empty()) {
        document_.warning(GifSeverity::gsWarning, msg::kInvalidColorIndex);
        index = 0;
    }
    descriptor_.backgroundColorIndex = static_cast<std::uint8_t>(index);
}

ColorValue GifHeader::backgroundColor() const
{
    return colorMap_.color(descriptor_.backgroundColorIndex);
}

void GifHeader::setBackgroundColor(ColorValue color)
{
    descriptor_.backgroundColorIndex = static_cast<std::uint8_t>(colorMap_.addUnique(color));
}

GifVersion GifHeader::version() const
{
    // An optimized table or a nonzero aspect ratio needs 89a; otherwise 87a is enough.
    return colorMap_.optimized() || descriptor_.aspectRatio != 0 ? GifVersion::gv89a : GifVersion::gv87a;
}

void GifHeader::updatePackedFields()
{
    std::uint8_t packed = 0;
    if (!colorMap_.empty()) {
        packed |= 0x80;
        if (colorMap_.optimized())
            packed |= 0x08;
    }
    // The colour resolution is masked to 3 bits and placed in bits 4 to 6.
    packed |= static_cast<std::uint8_t>((document_.colorResolution() & 7) << 4);
    // The size field must describe the global table actually written after
    // the descriptor; only without one does it echo the deepest frame table.
    const int bits = colorMap_.empty() ? document_.bitsPerPixel() : colorMap_.bitsPerPixel();
    // The size field stores bits minus one, so an 8-bit table gives 7 in the low three bits.
    packed |= static_cast<std::uint8_t>((bits - 1) & 7);
    descriptor_.packedFields = packed;
}

void GifHeader::saveToStream(std::ostream& out)
{
    const GifVersion version = document_.version();
    // The exception comes before any byte is written, so a rejected version leaves the stream
    // untouched.
    if (version == GifVersion::gvUnknown)
        throw GifError("Unsupported GIF version");
    bytes::putBytes(out, version == GifVersion::gv87a ? "GIF87a" : "GIF89a", 6);

    // The flags are recomputed here so that the test below matches the table as it is now; the
    // table is written exactly when it has entries.
    updatePackedFields();
    bytes::put16(out, descriptor_.screenWidth);
    bytes::put16(out, descriptor_.screenHeight);
    bytes::put8(out, descriptor_.packedFields);
    bytes::put8(out, descriptor_.backgroundColorIndex);
    bytes::put8(out, descriptor_.aspectRatio);
    if (descriptor_.packedFields & 0x80)
        colorMap_.saveToStream(out);
}

} // namespace lw
