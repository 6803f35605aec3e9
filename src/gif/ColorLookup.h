#pragma once

#include "PaletteEntry.h"

#include <cstdint>

namespace lw {

// Tells which palette entry stands for a colour. lookup() returns the entry's
// index and gives its colour in `chosen`.
class ColorLookup {
public:
    virtual ~ColorLookup() = default;
    // How many colours the lookup can return; 0 means it must not be used.
    int colors() const { return colors_; }
    virtual int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) = 0;

protected:
    explicit ColorLookup(int colors) : colors_(colors) {}

private:
    int colors_;
};

// The 6x6x6 cube: each channel snaps to the nearest multiple of 51.
class NetscapeColorLookup final : public ColorLookup {
public:
    NetscapeColorLookup() : ColorLookup(216) {}
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;
};

// Luminance as the index into a 256-level gray palette.
class GrayScaleLookup final : public ColorLookup {
public:
    GrayScaleLookup() : ColorLookup(256) {}
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;
};

// Black (0) or white (1) by luminance.
class MonochromeLookup final : public ColorLookup {
public:
    MonochromeLookup() : ColorLookup(2) {}
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;
};

} // namespace lw
