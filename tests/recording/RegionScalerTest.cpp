/*
 * Tests the area-averaging scaler and the capture built on it. referenceMean computes the exact
 * box-filter mean in doubles, and the first test holds every output channel to within half a unit
 * of it. The other tests check four things: scaling a region equals cutting that region out of the
 * whole scaled picture; rgb24 and bgrx32 views of the same colours give the same pixels;
 * degenerate requests give an empty bitmap; and a capture plan keeps only the scaled crop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "BitmapTestUtil.h"
#include "FrameCapture.h"
#include "RegionScaler.h"

namespace lw {
namespace {

using test::cut;
using test::randomBitmap;
using test::samePixels;

// The mean of the source area under one output pixel, integrated in reals.
double referenceMean(const Bitmap& src, int outW, int outH, int ox, int oy, int channel)
{
    // sx and sy are source pixels per output pixel. For 8x6 to 4x3 both are 2, so output (1, 0)
    // covers x in [2, 4) and y in [0, 2).
    const double sx = static_cast<double>(src.width()) / outW;
    const double sy = static_cast<double>(src.height()) / outH;
    const double x0 = ox * sx, x1 = (ox + 1) * sx, y0 = oy * sy, y1 = (oy + 1) * sy;
    double sum = 0;
    // The loop covers every source row the span [y0, y1) touches: it starts at the truncated y0
    // and stops at the ceiling of y1, clamped to the height. Partly covered rows get fractional
    // weights.
    for (int y = static_cast<int>(y0); y < std::min<double>(std::ceil(y1), src.height()); ++y) {
        // hy is the overlap of row [y, y+1) with the span. For 7 to 3, sx is about 2.333, so
        // output 1 spans [2.333, 4.667): source 2 gets weight 0.667, source 3 gets 1 and source 4
        // gets 0.667.
        const double hy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < std::min<double>(std::ceil(x1), src.width()); ++x) {
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            const PaletteEntry p = src.pixelColor(x, y);
            sum += wx * hy * (channel == 0 ? p.red : channel == 1 ? p.green : p.blue);
        }
    }
    // Dividing the weighted sum by the covered area sx * sy turns it into a mean.
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST(RegionScalerTest, EveryPixelIsTheMeanOfTheAreaItCovers)
{
    std::mt19937 rng(7);
    // The cases cover exact halving, non-integer shrinking, enlarging (5x4 to 9x7), a 1x1 source,
    // and shrinking along one axis only (31x17 to 31x4).
    const PixelSize cases[][2] = {{{8, 6}, {4, 3}},     {{7, 5}, {3, 2}}, {{5, 4}, {9, 7}},
                                  {{40, 30}, {13, 11}}, {{1, 1}, {3, 2}}, {{31, 17}, {31, 4}}};
    for (const auto& c : cases) {
        const Bitmap src = randomBitmap(rng, c[0].width, c[0].height);
        const Bitmap out = scaleImage(viewOf(src), c[1]);
        ASSERT_EQ(out.width(), c[1].width);
        ASSERT_EQ(out.height(), c[1].height);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const PaletteEntry p = out.pixelColor(x, y);
                const int got[3] = {p.red, p.green, p.blue};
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
    int compared = 0;
    for (int round = 0; round < 200; ++round) {
        const Bitmap src = randomBitmap(rng, side(rng), side(rng));
        const PixelSize scaled{side(rng) + 10, side(rng) + 10};
        // Region edges may fall up to 3 pixels outside the scaled size, so partly outside regions
        // are compared too, against cut applied to the same bounds.
        std::uniform_int_distribution<int> px(-3, scaled.width + 3), py(-3, scaled.height + 3);
        const int l = px(rng), r = px(rng), t = py(rng), b = py(rng);
        // Regions with no width or no height are skipped. The EXPECT_GT at the end makes sure that
        // more than 150 of the 200 rounds still compared something.
        if (l == r || t == b)
            continue;
        const PixelBounds region{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
        const Bitmap whole = scaleImage(viewOf(src), scaled);
        ASSERT_TRUE(samePixels(scaleRegion(viewOf(src), scaled, region), cut(whole, region)))
            << "round " << round << ": " << src.width() << 'x' << src.height() << " -> "
            << scaled.width << 'x' << scaled.height;
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

// The same colours in each byte layout scale to the same pixels.
TEST(RegionScalerTest, ByteLayoutsOfTheSameColoursScaleAlike)
{
    std::mt19937 rng(3);
    const Bitmap src = randomBitmap(rng, 37, 23);
    std::vector<std::uint8_t> rgb, bgrx;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const PaletteEntry p = src.pixelColor(x, y);
            rgb.insert(rgb.end(), {p.red, p.green, p.blue});
            // The fourth byte of each bgrx pixel is filled with 0x5A, so the result only matches
            // if the scaler ignores that padding.
            bgrx.insert(bgrx.end(), {p.blue, p.green, p.red, 0x5A});
        }
    const PixelSize scaled{17, 12};
    const PixelBounds region{2, 3, 15, 11};
    const Bitmap expected = scaleRegion(viewOf(src), scaled, region);
    // The stride is bytes per row: 37 * 3 for rgb24 and 37 * 4 for bgrx32, with no padding at row
    // ends.
    const PictureView rgbView{rgb.data(), 37, 23, 37 * 3, PictureFormat::rgb24};
    const PictureView bgrxView{bgrx.data(), 37, 23, 37 * 4, PictureFormat::bgrx32};
    EXPECT_TRUE(samePixels(scaleRegion(rgbView, scaled, region), expected));
    EXPECT_TRUE(samePixels(scaleRegion(bgrxView, scaled, region), expected));
}

TEST(RegionScalerTest, NothingToScaleGivesAnEmptyBitmap)
{
    const Bitmap src(4, 4, PixelFormat::pf24bit);
    // The three requests have nothing to scale for different reasons: the first region has left
    // equal to right, the second asks for a width of 0, and a default PictureView has no pixels.
    // Each must give an empty bitmap.
    EXPECT_TRUE(scaleRegion(viewOf(src), {8, 8}, {2, 2, 2, 5}).empty());
    EXPECT_TRUE(scaleRegion(viewOf(src), {0, 8}, {0, 0, 1, 1}).empty());
    EXPECT_TRUE(scaleRegion(PictureView{}, {8, 8}, {0, 0, 1, 1}).empty());
}

// A capture keeps only the crop of the scaled picture, with the very pixels
// that scaling the whole picture and cutting the crop out would give.
TEST(FrameCaptureTest, KeepsOnlyTheCropOfTheScaledPicture)
{
    std::mt19937 rng(5);
    const Bitmap picture = randomBitmap(rng, 640, 480);
    // The expected plan scales the 640x480 video to half, 320x240. The region is the crop's
    // corners halved: (40, 60) becomes (20, 30), and (40+200, 60+100) becomes (120, 80), which
    // gives the 100x50 kept picture.
    const CapturePlan plan = capturePlan({40, 60, 200, 100}, 100, 100, 640, 480);
    EXPECT_EQ(plan.frame, (PixelSize{320, 240}));
    EXPECT_EQ(plan.region, (PixelBounds{20, 30, 120, 80}));
    const Bitmap kept = captureRegion(viewOf(picture), plan);
    EXPECT_EQ(kept.width(), 100);
    EXPECT_EQ(kept.height(), 50);
    EXPECT_TRUE(samePixels(kept, cut(scaleImage(viewOf(picture), plan.frame), plan.region)));
}

} // namespace
} // namespace lw
