/*
 * Builds GifDocuments from frame recipes, saves each one to a string, decodes it with the test
 * reader and checks that screen size, loop count, placement, interlacing, colour tables, every
 * pixel index and each control block come back as set. One generator, seeded per case, drives
 * colours, pixels, delays and transparency, so every case repeats exactly.
 */
#include "GifDocument.h"
#include "GifRead.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

namespace lw {
namespace {

// Indices that mix noise, runs and repeated patterns, so the string table
// fills (forcing clear codes) and long matches occur too.
void fillVaried(GifFrame& frame, int colors, std::mt19937& random)
{
    std::uint8_t* p = frame.data();
    const std::size_t size = frame.dataSize();
    std::size_t i = 0;
    while (i < size) {
        // Runs are 1 to 400 pixels, cut short at the end of the data. Every branch takes indices
        // modulo colors, so colors must be at least 1, and each index stays below it.
        const std::size_t run = std::min<std::size_t>(size - i, 1 + random() % 400);
        switch (random() % 3) {
        case 0:
            for (std::size_t k = 0; k < run; ++k)
                p[i + k] = static_cast<std::uint8_t>(random() % colors);
            break;
        case 1:
            std::fill_n(p + i, run, static_cast<std::uint8_t>(random() % colors));
            break;
        // Pattern branch: with 5 colours, a run starting at i = 0 reads 0, 2, 4, 1, 3 and then
        // repeats, which gives the encoder long repeated matches.
        default:
            for (std::size_t k = 0; k < run; ++k)
                p[i + k] = static_cast<std::uint8_t>((k * 7 + i) % colors);
        }
        i += run;
    }
}

struct FrameRecipe {
    int width;
    int height;
    int bits; // 0: use the document's global table
    bool interlaced;
    bool transparent;
};

// globalColors entries go into the document's table, and loops is written only through the first
// frame's loop extension. A recipe with bits 0 needs globalColors of at least 1.
void expectRoundTrip(const std::vector<FrameRecipe>& recipes, int globalColors, int loops, unsigned seed)
{
    std::mt19937 random(seed);
    GifDocument doc;
    auto randomColor = [&] { return static_cast<ColorValue>(random() & 0xFFFFFF); };
    for (int i = 0; i < globalColors; ++i)
        doc.globalColorMap().add(randomColor());

    for (std::size_t f = 0; f < recipes.size(); ++f) {
        const FrameRecipe& recipe = recipes[f];
        auto frame = std::make_unique<GifFrame>(&doc);
        // Offsets cycle through left 0 to 2 and top 0 to 1, so placement is checked as well as
        // size.
        frame->setBounds(static_cast<int>(f % 3), static_cast<int>(f % 2), recipe.width, recipe.height);
        frame->setInterlaced(recipe.interlaced);
        int colors = globalColors;
        if (recipe.bits > 0) {
            colors = 1 << recipe.bits;
            // At bits 3 the table holds 8 minus 0 to 3, so 5 to 8 colours. At bits 1, colors / 2
            // is 1, so both entries are always kept.
            colors -= static_cast<int>(random() % (colors / 2)); // not always a full table
            for (int i = 0; i < colors; ++i)
                frame->colorMap().add(randomColor());
        }
        fillVaried(*frame, colors, random);
        if (f == 0) {
            auto loop = std::make_unique<LoopExtension>(*frame);
            loop->setLoops(static_cast<std::uint16_t>(loops));
            frame->addExtension(std::move(loop));
        }
        auto gce = std::make_unique<GraphicControlExtension>(*frame);
        gce->setDelay(static_cast<std::uint16_t>(random() % 1000));
        if (recipe.transparent) {
            // Drawn below colors, so the transparent index names an existing entry.
            gce->setTransparentColorIndex(static_cast<int>(random() % colors));
            gce->setTransparent(true);
        }
        frame->addExtension(std::move(gce));
        doc.addFrame(std::move(frame));
    }

    std::ostringstream out;
    doc.saveToStream(out);
    const test::DecodedGif gif = test::decodeGif(out.str());

    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.screenWidth, doc.width());
    EXPECT_EQ(gif.screenHeight, doc.height());
    ASSERT_TRUE(gif.loopCount.has_value());
    EXPECT_EQ(*gif.loopCount, loops);
    ASSERT_EQ(gif.frames.size(), recipes.size());
    for (std::size_t f = 0; f < recipes.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const GifFrame& mine = doc.frame(static_cast<int>(f));
        const test::DecodedFrame& read = gif.frames[f];
        EXPECT_EQ(read.left, mine.left());
        EXPECT_EQ(read.top, mine.top());
        ASSERT_EQ(read.width, mine.width());
        ASSERT_EQ(read.height, mine.height());
        EXPECT_EQ(read.interlaced, recipes[f].interlaced);
        EXPECT_EQ(read.hasLocalColorMap, recipes[f].bits > 0);
        const auto colors = mine.activeColorMap().colors();
        // The written table may be padded past the frame's colours, and those extra entries must
        // equal a default GifColor.
        ASSERT_GE(read.colorMap.size(), colors.size());
        for (std::size_t i = 0; i < read.colorMap.size(); ++i) {
            const GifColor expected = i < colors.size() ? colors[i] : GifColor{};
            ASSERT_EQ(read.colorMap[i], (test::Rgb{expected.red, expected.green, expected.blue})) << "entry " << i;
        }
        ASSERT_EQ(read.indices, std::vector<std::uint8_t>(mine.data(), mine.data() + mine.dataSize()));
        const GraphicControlExtension& gce = *mine.graphicControlExtension();
        EXPECT_TRUE(read.hasGraphicControl);
        EXPECT_EQ(read.delay, gce.delay());
        EXPECT_EQ(read.transparent, recipes[f].transparent);
        if (recipes[f].transparent) {
            EXPECT_EQ(read.transparentIndex, gce.transparentColorIndex());
        }
    }
}

TEST(RoundTrip, EveryDepthAndSizeComesBackExactly)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {300, 200}, {17, 3}, {2, 250}, {128, 128}, {255, 1}, {97, 61}};
    unsigned seed = 1;
    for (int bits = 1; bits <= 8; ++bits) {
        for (auto [w, h] : sizes) {
            for (bool interlaced : {false, true}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", " + std::to_string(bits) + " bits" +
                             (interlaced ? ", interlaced" : ""));
                // These loops run 112 cases in all: 8 depths, 7 sizes and 2 interlace settings.
                // Even seeds make the frame transparent, seed % 4 cycles the loop count through 0
                // to 3, and there is no global table.
                expectRoundTrip({{w, h, bits, interlaced, (seed & 1) == 0}}, 0, static_cast<int>(seed % 4),
                                seed);
                ++seed;
            }
        }
    }
}

TEST(RoundTrip, ShortInterlacedImagesKeepEveryRow)
{
    for (int height = 1; height <= 9; ++height) {
        SCOPED_TRACE("height " + std::to_string(height));
        // With heights 1 to 9, some of the four interlace passes are empty or hold a single row.
        // At height 1 only the first pass has a row.
        expectRoundTrip({{5, height, 3, true, false}}, 0, 0, 100u + static_cast<unsigned>(height));
    }
}

TEST(RoundTrip, AnimationWithGlobalAndLocalTables)
{
    // Frames with their own 8- or 2-bit tables alternate with frames that borrow the 2-colour
    // global table, at differing sizes and interlacing. The second document gives both frames a
    // 200-colour global table and loops 7 times.
    expectRoundTrip({{300, 200, 8, false, true},
                     {300, 200, 0, false, false},
                     {120, 80, 0, true, true},
                     {64, 64, 2, false, true},
                     {300, 199, 8, true, false}},
                    2, 0, 42);
    expectRoundTrip({{40, 30, 0, false, true}, {40, 30, 0, true, false}}, 200, 7, 43);
}

} // namespace
} // namespace lw
