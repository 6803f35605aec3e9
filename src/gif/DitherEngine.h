#pragma once

#include "ColorLookup.h"

namespace lw {

// Maps pixels to palette indices in serpentine order: even rows left to
// right, odd rows right to left. The caller visits columns from column()
// while it lies inside the row, then calls nextLine(). This base maps every
// pixel to its nearest entry without diffusing any error.
class DitherEngine {
public:
    // The lookup must outlive the ditherer.
    DitherEngine(int width, ColorLookup& lookup);
    virtual ~DitherEngine() = default;
    DitherEngine(const DitherEngine&) = delete;
    DitherEngine& operator=(const DitherEngine&) = delete;

    int direction() const { return direction_; }
    int column() const { return column_; }
    int width() const { return width_; }

    // Handles the pixel at column() and moves on by direction().
    virtual int dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen);
    virtual void nextLine();

protected:
    void nextColumn() { column_ += direction_; }

private:
    int direction_ = 1;
    int column_ = 0;
    ColorLookup& lookup_;
    int width_;
};

// Channel value plus a correction, clamped to the 8-bit range. Inline: it
// runs three times for every pixel.
inline std::uint8_t clampChannel(int value)
{
    return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

} // namespace lw
