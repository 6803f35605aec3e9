#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <random>

#include "FrameCapture.h"
#include "RegionScaler.h"

namespace lw {
namespace {

QImage randomPicture(std::mt19937& rng, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(byte(rng), byte(rng), byte(rng)));
    return image;
}

// The mean of the source area under one output pixel, integrated in reals.
double referenceMean(const QImage& src, int outW, int outH, int ox, int oy, int channel)
{
    const double sx = static_cast<double>(src.width()) / outW;
    const double sy = static_cast<double>(src.height()) / outH;
    const double x0 = ox * sx, x1 = (ox + 1) * sx, y0 = oy * sy, y1 = (oy + 1) * sy;
    double sum = 0;
    for (int y = static_cast<int>(y0); y < std::min<double>(std::ceil(y1), src.height()); ++y) {
        const double hy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < std::min<double>(std::ceil(x1), src.width()); ++x) {
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            const QRgb p = src.pixel(x, y);
            const int v = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
            sum += wx * hy * v;
        }
    }
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST(RegionScalerTest, EveryPixelIsTheMeanOfTheAreaItCovers)
{
    std::mt19937 rng(7);
    const PixelSize cases[][2] = {{{8, 6}, {4, 3}},   {{7, 5}, {3, 2}},   {{5, 4}, {9, 7}},
                                  {{40, 30}, {13, 11}}, {{1, 1}, {3, 2}}, {{31, 17}, {31, 4}}};
    for (const auto& c : cases) {
        const QImage src = randomPicture(rng, c[0].width, c[0].height);
        const QImage out = scaleImage(src, c[1]);
        ASSERT_EQ(out.size(), QSize(c[1].width, c[1].height));
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = out.pixel(x, y);
                const int got[3] = {qRed(p), qGreen(p), qBlue(p)};
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(got[ch], referenceMean(src, out.width(), out.height(), x, y, ch),
                                0.5 + 1e-9)
                        << c[0].width << 'x' << c[0].height << " -> " << c[1].width << 'x'
                        << c[1].height << " at " << x << ',' << y;
            }
    }
}

TEST(RegionScalerTest, RegionEqualsTheSameRegionOfTheWholeScale)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> side(1, 60);
    for (int round = 0; round < 200; ++round) {
        const QImage src = randomPicture(rng, side(rng), side(rng));
        const PixelSize scaled{side(rng) + 10, side(rng) + 10};
        std::uniform_int_distribution<int> px(-3, scaled.width + 3), py(-3, scaled.height + 3);
        int l = px(rng), r = px(rng), t = py(rng), b = py(rng);
        if (l == r || t == b)
            continue;
        const PixelRect region{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
        const QImage whole = scaleImage(src, scaled);
        // QImage::copy fills what lies outside with zeros: black, as the scaler does.
        const QImage expected =
            whole.copy(region.left, region.top, region.width(), region.height());
        ASSERT_EQ(scaleRegion(src, scaled, region), expected)
            << "round " << round << ": " << src.width() << 'x' << src.height() << " -> "
            << scaled.width << 'x' << scaled.height;
    }
}

TEST(RegionScalerTest, PixelFormatsOfTheSameColoursScaleAlike)
{
    std::mt19937 rng(3);
    const QImage src = randomPicture(rng, 37, 23);
    const PixelSize scaled{17, 12};
    const PixelRect region{2, 3, 15, 11};
    const QImage expected = scaleRegion(src, scaled, region);
    for (auto format : {QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_ARGB32,
                        QImage::Format_RGBX8888})
        EXPECT_EQ(scaleRegion(src.convertToFormat(format), scaled, region), expected) << format;
}

TEST(RegionScalerTest, NothingToScaleGivesANullImage)
{
    const QImage src(4, 4, QImage::Format_RGB32);
    EXPECT_TRUE(scaleRegion(src, {8, 8}, {2, 2, 2, 5}).isNull());
    EXPECT_TRUE(scaleRegion(src, {0, 8}, {0, 0, 1, 1}).isNull());
    EXPECT_TRUE(scaleRegion(QImage(), {8, 8}, {0, 0, 1, 1}).isNull());
}

// A capture keeps only the crop of the scaled picture, with the very pixels
// that scaling the whole picture and cutting the crop out would give.
TEST(FrameCaptureTest, KeepsOnlyTheCropOfTheScaledPicture)
{
    std::mt19937 rng(5);
    const QImage picture = randomPicture(rng, 640, 480);
    const CapturePlan plan = capturePlan({40, 60, 200, 100}, 100, 100, 640, 480);
    EXPECT_EQ(plan.frame, (PixelSize{320, 240}));
    EXPECT_EQ(plan.region, (PixelRect{20, 30, 120, 80}));
    const QImage kept = captureRegion(picture, plan);
    EXPECT_EQ(kept.size(), QSize(100, 50));
    EXPECT_EQ(kept, scaleImage(picture, plan.frame).copy(20, 30, 100, 50));
}

} // namespace
} // namespace lw
