#pragma once

#include "AvatarGeometry.h"
#include "Bitmap.h"
#include "PictureView.h"

namespace lw {

// Scales `source` as a whole to `scaled` by area averaging (every output
// pixel is the average of the source area it covers, computed exactly in
// integers) but computes and returns only `region` of that scaled picture,
// as a 24-bit bitmap of the region's size. A pixel depends only on its own
// position, so a region equals the same region cut from the whole scaled
// picture. Parts of the region outside the scaled picture are black. An
// empty region, scaled size or source gives an empty bitmap.
Bitmap scaleRegion(const PictureView& source, PixelSize scaled, PixelBounds region);

// The whole picture scaled by area averaging.
Bitmap scaleImage(const PictureView& source, PixelSize scaled);

} // namespace lw
