#pragma once

#include <QImage>

#include "AvatarGeometry.h"

namespace lw {

// Background of the avatar: lime, which the encoder makes transparent, or
// black when transparency is off.
QColor avatarBackground(bool transparent);

// One GIF frame's picture (Format_BGR888, avatar-sized): the background with
// the captured region in the destination rectangle, scaled by area
// averaging where the two sizes differ (by a pixel, from rounding).
QImage composeFrame(const QImage& region, PixelSize avatar, const PixelRect& destination,
                    bool transparent);

} // namespace lw
