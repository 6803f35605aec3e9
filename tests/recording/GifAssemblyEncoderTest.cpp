// The assembly through the real encoder, checked in the document and in the
// file as an independent decoder reads it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "BitmapTestUtil.h"
#include "GifAssembly.h"
#include "GifDocument.h"
#include "GifRead.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"
#include "OutputOptions.h"

namespace lw {
namespace {

// Pictures with many colours but none of them lime.
std::vector<Bitmap> noisyRegions(int count, int width, int height)
{
    // A fixed seed keeps the noise, and so the quantised palette, the same on every run.
    std::mt19937 rng(21);
    std::vector<Bitmap> regions;
    for (int k = 0; k < count; ++k) {
        Bitmap b = test::randomBitmap(rng, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                PaletteEntry c = b.pixelColor(x, y);
                // Halving green caps it at 127, so no pixel can equal the lime margin colour and
                // turn transparent by accident.
                c.green = static_cast<std::uint8_t>(c.green / 2);
                b.setPixelColor(x, y, c);
            }
        regions.push_back(std::move(b));
    }
    return regions;
}

// Every job builds a 100 x 100 avatar at 10 frames per second; the crop's aspect decides where
// margins appear.
AssemblyJob job(CropRect crop, bool alternate)
{
    AssemblyJob j;
    j.crop = crop;
    j.avatarWidth = 100;
    j.avatarHeight = 100;
    j.frameRate = 10;
    j.alternate = alternate;
    return j;
}

test::DecodedGif encodeAndDecode(const std::vector<Bitmap>& regions, const AssemblyJob& j)
{
    GifDocument document;
    // The document is configured before any frame is added to it.
    configureDocument(document, j.options);
    const AssemblyOutcome outcome = assembleFrames(document, regions, j, {}, encoderFrameAdder());
    EXPECT_TRUE(outcome.completed) << outcome.failure;
    std::ostringstream bytes;
    // The saved bytes are decoded by the test reader, so the checks see the file as a decoder
    // would.
    document.saveToStream(bytes);
    return test::decodeGif(bytes.str());
}

TEST(GifAssemblyEncoderTest, OnlyTheFirstFrameCarriesTheLoopExtension)
{
    GifDocument document;
    configureDocument(document, OutputOptions{});
    // Three regions going forward and then back give six frames.
    const AssemblyJob j = job({0, 0, 200, 100}, true);
    assembleFrames(document, noisyRegions(3, 100, 50), j, {}, encoderFrameAdder());
    ASSERT_EQ(document.frameCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto& ext = document.frame(i).extensions();
        // Frame 0 carries the loop extension first and the graphic control extension last; later
        // frames carry only the graphic control one.
        ASSERT_EQ(ext.size(), i == 0 ? 2u : 1u) << i;
        if (i == 0) {
            EXPECT_NE(dynamic_cast<const LoopExtension*>(ext[0].get()), nullptr);
        }
        EXPECT_NE(dynamic_cast<const GraphicControlExtension*>(ext.back().get()), nullptr) << i;
    }
}

TEST(GifAssemblyEncoderTest, LimeMarginsAreTransparentInTheFile)
{
    // A 200 x 100 crop fits the 100 x 100 avatar as 100 x 50 starting at row 25, so rows 0 to 24
    // and 75 to 99 are margin.
    const test::DecodedGif gif = encodeAndDecode(noisyRegions(2, 100, 50), job({0, 0, 200, 100}, false));
    EXPECT_EQ(gif.screenWidth, 100);
    EXPECT_EQ(gif.screenHeight, 100);
    // A loop count of 0 means looping for ever.
    EXPECT_EQ(gif.loopCount, std::optional<int>(0));
    ASSERT_EQ(gif.frames.size(), 2u);
    for (const test::DecodedFrame& f : gif.frames) {
        // GIF delays are in hundredths of a second, so 10 fps gives 10.
        EXPECT_EQ(f.delay, 10);
        ASSERT_TRUE(f.transparent);
        for (int y = 0; y < 100; ++y) {
            const bool margin = y < 25 || y >= 75;
            // Only every ninth column is sampled.
            for (int x = 0; x < 100; x += 9)
                ASSERT_EQ(f.indexAt(x, y) == f.transparentIndex, margin) << x << ',' << y;
        }
        // The transparent index still maps to lime in the palette.
        EXPECT_EQ(f.colorAt(0, 0), (test::Rgb{0, 255, 0}));
    }
}

TEST(GifAssemblyEncoderTest, CropOfTheBoxAspectWithoutLimeHasNoTransparency)
{
    // A square crop fills the square avatar, so there are no margins and no lime; the frame still
    // gets a graphic control block, but without a transparent index.
    const test::DecodedGif gif = encodeAndDecode(noisyRegions(1, 100, 100), job({0, 0, 300, 300}, false));
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_TRUE(gif.frames[0].hasGraphicControl);
    EXPECT_FALSE(gif.frames[0].transparent);
}

TEST(GifAssemblyEncoderTest, WithoutTransparencyAndLoopMarginsAreBlackAndOpaque)
{
    AssemblyJob j = job({0, 0, 100, 200}, false);
    j.options.transparent = false;
    j.options.loop = false;
    // 30 fps gives a 33 ms interval, which the file stores as 3 hundredths.
    j.frameRate = 30;
    const test::DecodedGif gif = encodeAndDecode(noisyRegions(1, 50, 100), j);
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_FALSE(gif.frames[0].transparent);
    EXPECT_EQ(gif.frames[0].delay, 3);
    EXPECT_EQ(gif.loopCount, std::nullopt);
    // A 100 x 200 crop becomes 50 x 100 centred, so columns 0 and 99 lie in the black margins.
    EXPECT_EQ(gif.frames[0].colorAt(0, 50), (test::Rgb{0, 0, 0}));
    EXPECT_EQ(gif.frames[0].colorAt(99, 50), (test::Rgb{0, 0, 0}));
}

} // namespace
} // namespace lw
