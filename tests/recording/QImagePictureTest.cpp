/*
 * Checks that a QImagePicture's view scales exactly like the Bitmap it came from, whichever of
 * several QImage formats holds the pixels, and that a null QImage gives an empty view.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "BitmapTestUtil.h"
#include "QImagePicture.h"
#include "RegionScaler.h"

namespace lw {
namespace {

// Whatever format the player hands out, the scaler sees the same colours.
TEST(QImagePictureTest, EveryImageFormatScalesLikeItsBitmap)
{
    std::mt19937 rng(9);
    const Bitmap bitmap = test::randomBitmap(rng, 29, 19);
    const QImage image = toQImage(bitmap);
    ASSERT_TRUE(test::samePixels(toBitmap(image), bitmap));
    // Scaling the Bitmap's own view gives the reference that every format must match.
    const Bitmap expected = scaleRegion(viewOf(bitmap), {13, 9}, {1, 1, 12, 8});
    for (auto format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                        QImage::Format_BGR888, QImage::Format_RGBX8888}) {
        const QImagePicture picture(image.convertToFormat(format));
        EXPECT_TRUE(test::samePixels(scaleRegion(picture.view(), {13, 9}, {1, 1, 12, 8}), expected))
            << format;
    }
}

TEST(QImagePictureTest, NullImageGivesAnEmptyView)
{
    EXPECT_TRUE(QImagePicture(QImage()).view().empty());
}

} // namespace
} // namespace lw
