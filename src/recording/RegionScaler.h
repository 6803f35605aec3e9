#pragma once

#include <QImage>

#include "AvatarGeometry.h"

namespace lw {

// Scales `source` as a whole to `scaled` by area averaging (every output
// pixel is the average of the source area it covers, computed exactly in
// integers) but computes and returns only `region` of that scaled picture,
// as a Format_BGR888 image of the region's size. A pixel depends only on
// its own position, so a region equals the same region cut from the whole
// scaled picture. Parts of the region outside the scaled picture are black.
// An empty region or scaled size gives a null image.
QImage scaleRegion(const QImage& source, PixelSize scaled, PixelRect region);

// The whole picture scaled by area averaging.
QImage scaleImage(const QImage& source, PixelSize scaled);

} // namespace lw
