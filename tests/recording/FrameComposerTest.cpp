#include <gtest/gtest.h>

#include <QImage>

#include "FrameComposer.h"

namespace lw {
namespace {

QImage flat(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(colour);
    return image;
}

int rowsOf(const QImage& image, QRgb colour, int column)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixel(column, y) == colour;
    return n;
}

TEST(FrameComposerTest, WideCropIsCentredBetweenLimeBands)
{
    const QColor red(200, 10, 30);
    const QImage work = composeFrame(flat(100, 50, red), {100, 100}, {0, 25, 100, 75}, true);
    ASSERT_EQ(work.size(), QSize(100, 100));
    EXPECT_EQ(work.format(), QImage::Format_BGR888);
    for (int x : {0, 50, 99}) {
        EXPECT_EQ(work.pixel(x, 24), qRgb(0, 255, 0));
        EXPECT_EQ(work.pixel(x, 25), red.rgb());
        EXPECT_EQ(work.pixel(x, 74), red.rgb());
        EXPECT_EQ(work.pixel(x, 75), qRgb(0, 255, 0));
        EXPECT_EQ(rowsOf(work, red.rgb(), x), 50);
    }
}

TEST(FrameComposerTest, WithoutTransparencyTheMarginsAreBlack)
{
    const QColor blue(10, 20, 220);
    const QImage work = composeFrame(flat(50, 100, blue), {100, 100}, {25, 0, 75, 100}, false);
    EXPECT_EQ(work.pixel(24, 50), qRgb(0, 0, 0));
    EXPECT_EQ(work.pixel(25, 50), blue.rgb());
    EXPECT_EQ(work.pixel(74, 50), blue.rgb());
    EXPECT_EQ(work.pixel(75, 50), qRgb(0, 0, 0));
}

// Rounding can make the kept region a pixel larger than its destination; it
// is then scaled to fit, not cut or shifted.
TEST(FrameComposerTest, RegionOfAnotherSizeIsScaledIntoTheDestination)
{
    QImage region(4, 3, QImage::Format_BGR888);
    region.fill(QColor(100, 100, 100));
    for (int y = 0; y < 3; ++y)
        region.setPixel(3, y, qRgb(200, 200, 200));
    const QImage work = composeFrame(region, {6, 6}, {1, 2, 4, 5}, true);
    EXPECT_EQ(work.pixel(0, 3), qRgb(0, 255, 0));
    EXPECT_EQ(work.pixel(4, 3), qRgb(0, 255, 0));
    EXPECT_EQ(work.pixel(1, 2), qRgb(100, 100, 100));
    // The last column covers a third of a grey-100 pixel and a whole grey-200
    // one: (100 / 3 + 200) / (4 / 3) = 175.
    EXPECT_EQ(work.pixel(3, 4), qRgb(175, 175, 175));
}

TEST(FrameComposerTest, NoRegionLeavesTheBackground)
{
    const QImage work = composeFrame(QImage(), {8, 8}, {0, 0, 8, 8}, true);
    EXPECT_EQ(work.pixel(4, 4), qRgb(0, 255, 0));
}

} // namespace
} // namespace lw
