#pragma once

#include "PaletteEntry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lw {

enum class PixelFormat : std::uint8_t { pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

int bitsPerPixel(PixelFormat format);

// The encoder's raster image. Rows are stored top row first, each padded to
// a multiple of four bytes; 24-bit rows hold blue, green, red per pixel and
// 32-bit rows blue, green, red, unused. Indexed formats carry a colour table.
// A transparent bitmap also carries a one-bit mask, set where it is see-through.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    PixelFormat pixelFormat() const { return format_; }
    std::size_t stride() const { return stride_; }

    // Resizing keeps the pixel format and zeroes pixels and mask.
    void setSize(int width, int height);
    // Converting to 24 or 32 bits keeps every colour; other targets are refused.
    void setPixelFormat(PixelFormat format);

    std::uint8_t* scanLine(int row);
    const std::uint8_t* scanLine(int row) const;

    const Palette& colorTable() const { return colorTable_; }
    void setColorTable(Palette table) { colorTable_ = std::move(table); }

    // The colour at (x, y) whatever the pixel format.
    PaletteEntry pixelColor(int x, int y) const;
    // Writes a colour into a 24- or 32-bit bitmap.
    void setPixelColor(int x, int y, PaletteEntry color);
    void fill(PaletteEntry color);

    bool transparent() const { return transparent_; }
    // Turning transparency on gives a cleared mask of the bitmap's size.
    void setTransparent(bool on);
    bool maskBit(int x, int y) const;
    void setMaskBit(int x, int y, bool seeThrough);

private:
    void checkPixel(int x, int y) const;
    Bitmap convertedTo24() const;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::pf24bit;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bits_;
    Palette colorTable_;
    bool transparent_ = false;
    std::size_t maskStride_ = 0;
    std::vector<std::uint8_t> mask_;
};

} // namespace lw
