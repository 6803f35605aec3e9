/*
 * Connects Qt images to the pixel views and bitmaps the recording code uses. QImagePicture keeps
 * the image it views, converting once to RGB32 any format the view cannot describe. toQImage and
 * toBitmap copy row by row between 24-bit bitmaps and BGR888 images.
 */
#include "QImagePicture.h"

#include <cstring>

namespace lw {
namespace {

// RGB32 and ARGB32 pixels are 32-bit words, which lie in memory as B, G, R, then the top byte,
// only on little-endian machines. bgrx32 relies on that order.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as B, G, R, x bytes");

// These four formats have byte layouts that PictureFormat can name; ARGB32's alpha byte is read as
// the unused one.
bool viewedInPlace(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return true;
    default:
        return false;
    }
}

PictureFormat pictureFormat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB888:
        return PictureFormat::rgb24;
    case QImage::Format_BGR888:
        return PictureFormat::bgr24;
    default:
        // Only RGB32 and ARGB32 reach here, because any other format was converted to RGB32 by the
        // constructor.
        return PictureFormat::bgrx32;
    }
}

} // namespace

// view_ points into image_'s pixels, so it is valid only while this object lives. In captureFrame,
// the temporary lives until the scaling call returns.
QImagePicture::QImagePicture(const QImage& image)
    : image_(image.isNull() || viewedInPlace(image.format())
                 ? image
                 : image.convertToFormat(QImage::Format_RGB32))
{
    // A null image leaves the default, empty view.
    if (image_.isNull())
        return;
    view_ = {image_.constBits(), image_.width(), image_.height(),
             static_cast<std::ptrdiff_t>(image_.bytesPerLine()), pictureFormat(image_.format())};
}

QImage toQImage(const Bitmap& bitmap)
{
    // Works on a copy so the caller's bitmap keeps its format; an empty bitmap is not converted.
    Bitmap copy = bitmap;
    if (copy.pixelFormat() != PixelFormat::pf24bit && !copy.empty())
        copy.setPixelFormat(PixelFormat::pf24bit);
    QImage image(copy.width(), copy.height(), QImage::Format_BGR888);
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(image.scanLine(y), copy.scanLine(y), static_cast<std::size_t>(copy.width()) * 3);
    return image;
}

Bitmap toBitmap(const QImage& image)
{
    // Converting first lets any image format in; row padding is again left out of the copy.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Bitmap bitmap(bgr.width(), bgr.height(), PixelFormat::pf24bit);
    for (int y = 0; y < bgr.height(); ++y)
        std::memcpy(bitmap.scanLine(y), bgr.constScanLine(y), static_cast<std::size_t>(bgr.width()) * 3);
    return bitmap;
}

} // namespace lw
