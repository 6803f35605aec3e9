/*
 * Holds a raster image as packed rows, with an optional 1-bit transparency mask and a colour table
 * for the indexed formats. pixelColor reads every format, looking up the table for indexed pixels,
 * but setPixelColor and fill write only 24- and 32-bit pixels. setPixelFormat therefore converts
 * only into those two formats, going through convertedTo24, and drops the colour table. Every
 * pixel access checks its coordinates and throws GifError when they are out of range.
 */
#include "Bitmap.h"

#include "GifError.h"

namespace lw {

namespace {

// Example: 10 pixels at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes; at 1 bit it gives 4 bytes.
std::size_t rowBytes(int width, int bits)
{
    // Rows end on a four-byte boundary, as device-independent rasters do.
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

// 1-bit pixels are read from the most significant bit down (x = 5 is bit 2 of byte 0); 4-bit
// pixels take the high nibble for even x. Any other format reads one byte per pixel.
std::size_t indexAt(const std::uint8_t* row, int x, PixelFormat format)
{
    switch (format) {
    case PixelFormat::pf1bit:
        return (row[x / 8] >> (7 - x % 8)) & 1u;
    case PixelFormat::pf4bit:
        return (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0Fu);
    default:
        return row[x];
    }
}

} // namespace

int bitsPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::pf1bit: return 1;
    case PixelFormat::pf4bit: return 4;
    case PixelFormat::pf8bit: return 8;
    case PixelFormat::pf24bit: return 24;
    case PixelFormat::pf32bit: return 32;
    }
    // Reached only for a value outside the listed enumerators.
    return 24;
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : format_(format)
{
    setSize(width, height);
}

// Zero sizes are allowed and give an empty buffer. Every resize clears the pixels to zero, and an
// existing mask is rebuilt at the new size with all bits clear.
void Bitmap::setSize(int width, int height)
{
    if (width < 0 || height < 0)
        throw GifError("Invalid image dimensions");
    width_ = width;
    height_ = height;
    stride_ = rowBytes(width, bitsPerPixel(format_));
    bits_.assign(stride_ * static_cast<std::size_t>(height), 0);
    if (transparent_)
        setTransparent(true);
}

// Reads through pixelColor, so indexed pixels resolve through the colour table.
Bitmap Bitmap::convertedTo24() const
{
    Bitmap result(width_, height_, PixelFormat::pf24bit);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* out = result.scanLine(y);
        for (int x = 0; x < width_; ++x) {
            const PaletteEntry c = pixelColor(x, y);
            out[3 * x] = c.blue;
            out[3 * x + 1] = c.green;
            out[3 * x + 2] = c.red;
        }
    }
    return result;
}

void Bitmap::setPixelFormat(PixelFormat format)
{
    // Asking for the current format keeps the pixels and the colour table untouched.
    if (format == format_)
        return;
    if (format != PixelFormat::pf24bit && format != PixelFormat::pf32bit)
        throw GifError("Unsupported PixelFormat");
    Bitmap converted = convertedTo24();
    if (format == PixelFormat::pf32bit) {
        // The fourth byte of each 32-bit pixel stays at the zero the constructor writes.
        Bitmap wide(width_, height_, PixelFormat::pf32bit);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                wide.setPixelColor(x, y, converted.pixelColor(x, y));
        converted = std::move(wide);
    }
    width_ = converted.width_;
    height_ = converted.height_;
    format_ = format;
    stride_ = converted.stride_;
    bits_ = std::move(converted.bits_);
    // No indexed pixels remain, so the table has nothing left to serve.
    colorTable_.clear();
}

std::uint8_t* Bitmap::scanLine(int row)
{
    if (row < 0 || row >= height_)
        throw GifError("Scan line index out of range");
    return bits_.data() + stride_ * static_cast<std::size_t>(row);
}

const std::uint8_t* Bitmap::scanLine(int row) const
{
    // Reuses the checked non-const version; nothing is written through it.
    return const_cast<Bitmap*>(this)->scanLine(row);
}

void Bitmap::checkPixel(int x, int y) const
{
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw GifError("Invalid pixel coordinates");
}

PaletteEntry Bitmap::pixelColor(int x, int y) const
{
    checkPixel(x, y);
    const std::uint8_t* row = scanLine(y);
    if (format_ == PixelFormat::pf24bit || format_ == PixelFormat::pf32bit) {
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * (format_ == PixelFormat::pf24bit ? 3 : 4);
        // Pixel bytes are stored blue, green, red, in that order.
        return {p[2], p[1], p[0]};
    }
    const std::size_t index = indexAt(row, x, format_);
    // An index past the colour table shows black, like an unset table entry.
    return index < colorTable_.size() ? colorTable_[index] : PaletteEntry{};
}

void Bitmap::setPixelColor(int x, int y, PaletteEntry color)
{
    checkPixel(x, y);
    if (format_ != PixelFormat::pf24bit && format_ != PixelFormat::pf32bit)
        throw GifError("Unsupported PixelFormat");
    std::uint8_t* p = scanLine(y) + static_cast<std::size_t>(x) * (format_ == PixelFormat::pf24bit ? 3 : 4);
    p[0] = color.blue;
    p[1] = color.green;
    p[2] = color.red;
}

// Throws for indexed formats through setPixelColor; does nothing when the bitmap is empty.
void Bitmap::fill(PaletteEntry color)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            setPixelColor(x, y, color);
}

void Bitmap::setTransparent(bool on)
{
    transparent_ = on;
    // Mask rows use the same four-byte padding as 1-bit pixel rows. Turning the mask off empties
    // it, and turning it on again starts with every bit clear.
    maskStride_ = on ? rowBytes(width_, 1) : 0;
    mask_.assign(maskStride_ * static_cast<std::size_t>(height_), 0);
}

bool Bitmap::maskBit(int x, int y) const
{
    checkPixel(x, y);
    if (!transparent_)
        return false;
    // The mask uses the same most-significant-bit-first order as 1-bit pixels; a set bit means
    // see-through.
    return (mask_[maskStride_ * static_cast<std::size_t>(y) + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1u;
}

void Bitmap::setMaskBit(int x, int y, bool seeThrough)
{
    checkPixel(x, y);
    // The first bit set creates the mask, with every other bit clear.
    if (!transparent_)
        setTransparent(true);
    std::uint8_t& cell = mask_[maskStride_ * static_cast<std::size_t>(y) + static_cast<std::size_t>(x / 8)];
    const auto bit = static_cast<std::uint8_t>(0x80u >> (x % 8));
    cell = seeThrough ? static_cast<std::uint8_t>(cell | bit) : static_cast<std::uint8_t>(cell & ~bit);
}

} // namespace lw
