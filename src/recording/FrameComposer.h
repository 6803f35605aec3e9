#pragma once

#include "AvatarGeometry.h"
#include "Bitmap.h"

namespace lw {

// Background of the avatar: lime, which the encoder makes transparent, or
// black when transparency is off.
PaletteEntry avatarBackground(bool transparent);

// One GIF frame's picture (24-bit, avatar-sized): the background with the
// captured region in the destination rectangle, scaled by area averaging
// where the two sizes differ (by a pixel, from rounding).
Bitmap composeFrame(const Bitmap& region, PixelSize avatar, const PixelBounds& destination,
                    bool transparent);

} // namespace lw
