/*
 * Bitmap helpers for recording tests: random and single-colour 24-bit bitmaps, a cut that
 * tolerates bounds reaching outside the source, and a pixel comparison.
 */
#pragma once

#include <cstring>
#include <random>

#include "AvatarGeometry.h"
#include "Bitmap.h"

namespace lw::test {

inline Bitmap randomBitmap(std::mt19937& rng, int width, int height)
{
    Bitmap bitmap(width, height, PixelFormat::pf24bit);
    std::uniform_int_distribution<int> byte(0, 255);
    // Only width * 3 bytes of each row are written, one byte per channel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            bitmap.scanLine(y)[x] = static_cast<std::uint8_t>(byte(rng));
    return bitmap;
}

inline Bitmap flatBitmap(int width, int height, PaletteEntry colour)
{
    Bitmap bitmap(width, height, PixelFormat::pf24bit);
    bitmap.fill(colour);
    return bitmap;
}

// The part of a bitmap under `bounds`; what lies outside the bitmap is black.
inline Bitmap cut(const Bitmap& from, const PixelBounds& bounds)
{
    Bitmap part(bounds.width(), bounds.height(), PixelFormat::pf24bit);
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x)
            if (x >= 0 && y >= 0 && x < from.width() && y < from.height())
                part.setPixelColor(x - bounds.left, y - bounds.top, from.pixelColor(x, y));
    return part;
}

inline bool samePixels(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    // Only width * 3 bytes of each row are compared, so bytes past the pixels do not affect the
    // result.
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.scanLine(y), b.scanLine(y), static_cast<std::size_t>(a.width()) * 3) != 0)
            return false;
    return true;
}

} // namespace lw::test
