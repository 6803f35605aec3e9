/*
 * Runs bitmaps through gifAnimateAddImage into a GifDocument and checks the frames it builds.
 * avatarDocument first sets the document to Windows-style quantizing with Floyd–Steinberg
 * dithering. The tests then look at four things: which extensions each frame carries, the delay,
 * the transparent index, and how lime pixels map to that index. The requested delay is in
 * milliseconds and is stored divided by ten. findTransparentIndex is checked on its own against a
 * hand-built 8-bit frame. The last test saves the document, decodes it with test::decodeGif, and
 * compares the result with the frames held in memory.
 */
#include "Bitmap.h"
#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "GifFrame.h"
#include "GifRead.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lw {
namespace {

constexpr PaletteEntry kLimeEntry{0, 255, 0};

GifDocument& avatarDocument(GifDocument& document)
{
    document.setColorReduction(ColorReduction::rmQuantizeWindows);
    document.setDitherMode(DitherMode::dmFloydSteinberg);
    return document;
}

// A picture with lime bands above and below a shaded middle.
Bitmap letterboxed(int width, int height, int seed)
{
    Bitmap b(width, height, PixelFormat::pf24bit);
    b.fill(kLimeEntry);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixelColor(x, y, {static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 5),
                                   static_cast<std::uint8_t>(200 - x)});
    return b;
}

// Pixels use indices 1, 3 and 2, in that order, and lime sits at entries 0, 2 and 3. The expected
// answer is 2: entry 0 loses because no pixel uses it. Entry 3 loses even though its pixel is
// scanned before the one using entry 2.
TEST(FindTransparentIndex, FirstUsedEntryOfTheColourWins)
{
    // Entry 0 is lime but unused, entry 2 is lime and used, entry 3 lime and used too.
    Bitmap b(3, 1, PixelFormat::pf8bit);
    b.setColorTable({kLimeEntry, {1, 2, 3}, kLimeEntry, kLimeEntry});
    b.scanLine(0)[0] = 1;
    b.scanLine(0)[1] = 3;
    b.scanLine(0)[2] = 2;
    GifDocument document;
    document.add(b);
    EXPECT_EQ(findTransparentIndex(document.frame(0), kLime), 2);
    EXPECT_EQ(findTransparentIndex(document.frame(0), 0x00030201), 1);
    EXPECT_EQ(findTransparentIndex(document.frame(0), 0x00FFFFFF), std::nullopt);
}

// A solid brown picture still gets lime at entry 250 of the quantized table. No pixel uses that
// entry, so the frame is not transparent, but the graphic control extension is written all the
// same.
TEST(GifAnimateAddImage, LimeOnlyAsAnUnusedEntryGivesNoTransparency)
{
    GifDocument document;
    Bitmap b(4, 4, PixelFormat::pf24bit);
    b.fill({90, 40, 10});
    gifAnimateAddImage(avatarDocument(document), b, kLime, 100, true);
    const GifFrame& frame = document.frame(0);
    EXPECT_EQ(frame.colorMap().colors()[250], (GifColor{0, 255, 0}));
    ASSERT_NE(frame.graphicControlExtension(), nullptr);
    EXPECT_FALSE(frame.graphicControlExtension()->transparent());
    EXPECT_FALSE(frame.transparent());
}

TEST(GifAnimateAddImage, ExtensionsDelayAndTransparency)
{
    GifDocument document;
    avatarDocument(document);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gifAnimateAddImage(document, letterboxed(20, 12, i), kLime, 33, true), i);
    for (int i = 0; i < 3; ++i) {
        const GifFrame& frame = document.frame(i);
        // Only the first frame carries the loop extension, ahead of its graphic control extension.
        // The later frames carry just the graphic control extension, which is always last.
        ASSERT_EQ(frame.extensions().size(), i == 0 ? 2u : 1u);
        if (i == 0) {
            EXPECT_NE(dynamic_cast<const LoopExtension*>(frame.extensions()[0].get()), nullptr);
        }
        const auto* gce = dynamic_cast<const GraphicControlExtension*>(frame.extensions().back().get());
        ASSERT_NE(gce, nullptr);
        // 33 ms becomes 3 after integer division by ten.
        EXPECT_EQ(gce->delay(), 3);
        ASSERT_TRUE(gce->transparent());
        const int t = gce->transparentColorIndex();
        EXPECT_EQ(frame.colorMap().colors()[static_cast<std::size_t>(t)], (GifColor{0, 255, 0}));
        EXPECT_EQ(frame.data()[0], t) << "the lime band is transparent";
    }
}

// Dithering carries the picture's quantization error down into the band
// below it, where lime then comes out as near-lime entries; the band must
// stay see-through all the same.
TEST(GifAnimateAddImage, EveryLimePixelBelowADitheredPictureIsTransparent)
{
    GifDocument document;
    // Foliage: many greens near lime, so the palette gets near-lime entries.
    Bitmap picture(64, 64, PixelFormat::pf24bit);
    picture.fill(kLimeEntry);
    for (int y = 16; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // A per-pixel mix, so that red and blue fall in 0–60 and green in 190–255, all close
            // to lime.
            const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
            picture.setPixelColor(x, y, {static_cast<std::uint8_t>(h % 61), static_cast<std::uint8_t>(190 + h / 61 % 66),
                                         static_cast<std::uint8_t>(h / 4027 % 61)});
        }
    gifAnimateAddImage(avatarDocument(document), picture, kLime, 100, true);
    const GifFrame& frame = document.frame(0);
    ASSERT_TRUE(frame.transparent());
    const int t = frame.graphicControlExtension()->transparentColorIndex();
    int opaqueLime = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool lime = picture.pixelColor(x, y) == kLimeEntry;
            const bool seeThrough = frame.data()[static_cast<std::size_t>(y) * 64 + x] == t;
            // Lime pixels left opaque are counted. A non-lime pixel that comes out transparent
            // fails at once and reports its coordinates.
            opaqueLime += lime && !seeThrough;
            EXPECT_FALSE(!lime && seeThrough) << x << "," << y;
        }
    EXPECT_EQ(opaqueLime, 0);
}

TEST(GifAnimateAddImage, NoLoopAndNoTransparentColour)
{
    GifDocument document;
    avatarDocument(document);
    // With no transparent colour and looping off, only the graphic control extension is added.
    // 65535 ms is stored as 6553.
    gifAnimateAddImage(document, letterboxed(8, 8, 0), std::nullopt, 65535, false);
    const GifFrame& frame = document.frame(0);
    ASSERT_EQ(frame.extensions().size(), 1u);
    EXPECT_EQ(frame.graphicControlExtension()->delay(), 6553);
    EXPECT_FALSE(frame.graphicControlExtension()->transparent());
}

TEST(GifAnimateAddImage, WrittenFileDecodesToTheFramesOwnIndicesAndMaps)
{
    GifDocument document;
    avatarDocument(document);
    for (int i = 0; i < 2; ++i)
        gifAnimateAddImage(document, letterboxed(24, 16, 40 * i), kLime, 100, true);
    std::ostringstream out;
    document.saveToStream(out);
    // The screen size comes from the frames' 24×16, and a loop count of 0 comes from the loop
    // extension added when looping is on.
    const test::DecodedGif gif = test::decodeGif(out.str());
    EXPECT_EQ(gif.screenWidth, 24);
    EXPECT_EQ(gif.screenHeight, 16);
    EXPECT_EQ(gif.loopCount, 0);
    ASSERT_EQ(gif.frames.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const GifFrame& frame = document.frame(i);
        const test::DecodedFrame& decoded = gif.frames[static_cast<std::size_t>(i)];
        ASSERT_EQ(decoded.colorMap.size(), 256u);
        for (std::size_t c = 0; c < 256; ++c) {
            const GifColor& mine = frame.colorMap().colors()[c];
            EXPECT_EQ(decoded.colorMap[c], (test::Rgb{mine.red, mine.green, mine.blue})) << c;
        }
        // The decoded indices must match the frame's own data exactly, not just the colours they
        // stand for.
        EXPECT_EQ(decoded.indices, std::vector<std::uint8_t>(frame.data(), frame.data() + frame.dataSize()));
        EXPECT_EQ(decoded.delay, 10);
        EXPECT_TRUE(decoded.transparent);
        EXPECT_EQ(decoded.transparentIndex, frame.graphicControlExtension()->transparentColorIndex());
        // The colour at (0, 0) is looked up through the map, so it reads as lime even though that
        // pixel is transparent.
        EXPECT_EQ(decoded.colorAt(0, 0), (test::Rgb{0, 255, 0}));
    }
}

} // namespace
} // namespace lw
