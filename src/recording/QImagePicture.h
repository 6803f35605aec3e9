#pragma once

#include <QImage>

#include "Bitmap.h"
#include "PictureView.h"

namespace lw {

// A player's picture ready for the scaler: 32-bit and 24-bit images are
// viewed in place; any other format is converted once and kept here.
class QImagePicture {
public:
    explicit QImagePicture(const QImage& image);
    const PictureView& view() const { return view_; }

private:
    QImage image_;
    PictureView view_;
};

// For tests and tools: a 24-bit bitmap as an image, and back.
QImage toQImage(const Bitmap& bitmap);
Bitmap toBitmap(const QImage& image);

} // namespace lw
