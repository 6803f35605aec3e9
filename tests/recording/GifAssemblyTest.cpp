/*
 * Drives assembleFrames with a frame adder that records its arguments instead of encoding, so each
 * test sees the picture, transparent colour, delay and loop flag that the assembly hands over.
 * Regions are flat greys whose level gives their source index, so the order of added frames can be
 * read back from one pixel. Failures are injected both in the adder and in the progress callback,
 * which the assembly treats differently. The OutputOptions tests check how configureDocument and
 * the option helpers map settings to the document's reduction, dither and compression.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "BitmapTestUtil.h"
#include "GifAssembly.h"
#include "GifDocument.h"
#include "OutputOptions.h"

namespace lw {
namespace {

using test::flatBitmap;

// One call to the frame adder as the test sees it: the picture, its transparent colour, the delay
// in milliseconds and the loop flag.
struct AddedFrame {
    Bitmap picture;
    std::optional<ColorValue> transparent;
    int delayMs = 0;
    bool loop = false;
};

// Records what the assembly hands over instead of encoding it; fails on the
// calls listed in failOn (0-based).
struct RecordingAdder {
    std::vector<AddedFrame> added;
    std::vector<int> failOn;
    int calls = 0;

    FrameAdder adder()
    {
        // The lambda captures this, so the RecordingAdder must outlive every assembly that calls
        // it.
        return [this](GifDocument&, const Bitmap& picture, std::optional<ColorValue> transparent,
                      int delayMs, bool loop) {
            // The count rises before any throw, so refused calls are numbered too and failOn
            // indexes every call, 0-based.
            const int call = calls++;
            for (int f : failOn)
                if (f == call)
                    throw std::runtime_error("frame refused");
            added.push_back({picture, transparent, delayMs, loop});
        };
    }
};

// Regions in distinct greys: frame k is grey 10 * (k + 1).
std::vector<Bitmap> greyRegions(int count, int width, int height)
{
    std::vector<Bitmap> regions;
    for (int k = 0; k < count; ++k) {
        // Frame k gets grey 10 * (k + 1), so dividing a red value by 10 gives back k + 1.
        const auto v = static_cast<std::uint8_t>(10 * (k + 1));
        regions.push_back(flatBitmap(width, height, {v, v, v}));
    }
    return regions;
}

AssemblyJob wideCropJob(bool alternate)
{
    AssemblyJob job;
    // A 200 x 100 crop is twice as wide as high, so in the 100 x 100 avatar it becomes a 100 x 50
    // band at rows 25 to 74.
    job.crop = {40, 60, 200, 100};
    job.avatarWidth = 100;
    job.avatarHeight = 100;
    job.frameRate = 10;
    job.alternate = alternate;
    return job;
}

TEST(GifAssemblyTest, AlternationAddsForwardThenBackWithTheGauge)
{
    GifDocument document;
    RecordingAdder adder;
    std::vector<int> gauges;
    AssemblyEvents events;
    events.progress = [&](int g) { gauges.push_back(g); };
    const AssemblyOutcome outcome = assembleFrames(document, greyRegions(3, 100, 50),
                                                   wideCropJob(true), events, adder.adder());
    EXPECT_TRUE(outcome.completed);
    // Six added frames give gauges of round(100 * i / 6): 16.7 becomes 17 and 33.3 becomes 33.
    EXPECT_EQ(gauges, (std::vector<int>{17, 33, 50, 67, 83, 100}));
    std::vector<int> order;
    for (const AddedFrame& f : adder.added)
        order.push_back(f.picture.pixelColor(50, 50).red / 10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 3, 2, 1}));
}

TEST(GifAssemblyTest, EachPictureIsTheRegionCentredOnLimeWithTheIntervalAsDelay)
{
    GifDocument document;
    RecordingAdder adder;
    assembleFrames(document, greyRegions(1, 100, 50), wideCropJob(false), {}, adder.adder());
    ASSERT_EQ(adder.added.size(), 1u);
    const AddedFrame& f = adder.added[0];
    EXPECT_EQ(f.picture.width(), 100);
    EXPECT_EQ(f.picture.height(), 100);
    EXPECT_EQ(f.picture.pixelColor(0, 24), (PaletteEntry{0, 255, 0}));
    EXPECT_EQ(f.picture.pixelColor(0, 25), (PaletteEntry{10, 10, 10}));
    EXPECT_EQ(f.picture.pixelColor(99, 74), (PaletteEntry{10, 10, 10}));
    EXPECT_EQ(f.picture.pixelColor(99, 75), (PaletteEntry{0, 255, 0}));
    // Transparency is on by default, so the adder is given this colour value to make transparent.
    EXPECT_EQ(f.transparent, std::optional<ColorValue>(0x0000FF00));
    // 10 frames per second gives 1000 / 10 = 100 ms.
    EXPECT_EQ(f.delayMs, 100);
    EXPECT_TRUE(f.loop);
}

TEST(GifAssemblyTest, WithoutTransparencyMarginsAreBlackAndNoColourIsTransparent)
{
    GifDocument document;
    RecordingAdder adder;
    AssemblyJob job = wideCropJob(false);
    job.options.transparent = false;
    job.options.loop = false;
    job.frameRate = 30;
    assembleFrames(document, greyRegions(1, 100, 50), job, {}, adder.adder());
    ASSERT_EQ(adder.added.size(), 1u);
    EXPECT_EQ(adder.added[0].picture.pixelColor(0, 0), (PaletteEntry{0, 0, 0}));
    EXPECT_EQ(adder.added[0].transparent, std::nullopt);
    // 1000 / 30 truncates to 33 ms.
    EXPECT_EQ(adder.added[0].delayMs, 33);
    EXPECT_FALSE(adder.added[0].loop);
}

TEST(GifAssemblyTest, AFrameThatFailsIsReportedAndTheRestAreAdded)
{
    GifDocument document;
    RecordingAdder adder;
    // The fifth adder call throws; the assembly reports it through frameFailed and carries on with
    // the rest.
    adder.failOn = {4};
    std::vector<std::string> failures;
    std::vector<int> gauges;
    AssemblyEvents events;
    events.frameFailed = [&](const std::string& why) { failures.push_back(why); };
    events.progress = [&](int g) { gauges.push_back(g); };
    const AssemblyOutcome outcome =
        assembleFrames(document, greyRegions(10, 100, 50), wideCropJob(false), events, adder.adder());
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(failures, (std::vector<std::string>{"frame refused"}));
    EXPECT_EQ(adder.added.size(), 9u);
    // Progress is still reported for the refused frame, so there are ten gauges ending at 100.
    EXPECT_EQ(gauges.size(), 10u);
    EXPECT_EQ(gauges.back(), 100);
}

TEST(GifAssemblyTest, AFailureInTheLoopEndsItAndKeepsWhatWasAdded)
{
    GifDocument document;
    RecordingAdder adder;
    AssemblyEvents events;
    // Ten frames give gauges 10, 20, 30, so this throw comes after the third frame has been added.
    events.progress = [](int g) {
        if (g >= 30)
            throw std::runtime_error("gauge broke");
    };
    const AssemblyOutcome outcome =
        assembleFrames(document, greyRegions(10, 100, 50), wideCropJob(false), events, adder.adder());
    // An exception outside the adder ends the loop, marks the outcome incomplete and keeps its
    // message; frames already added stay added.
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.failure, "gauge broke");
    EXPECT_EQ(adder.added.size(), 3u);
    EXPECT_EQ(assemblyFailedMessage(10), "Error converting recorded Bitmaps to GIF (number of bitmaps: 10)");
}

TEST(GifAssemblyTest, NoFramesAddNothing)
{
    GifDocument document;
    RecordingAdder adder;
    // An empty region list completes without calling the adder.
    EXPECT_TRUE(assembleFrames(document, {}, wideCropJob(true), {}, adder.adder()).completed);
    EXPECT_EQ(adder.calls, 0);
}

TEST(OutputOptionsTest, DefaultsGiveQuantizedFloydSteinbergLzw)
{
    GifDocument document;
    configureDocument(document, OutputOptions{});
    EXPECT_EQ(document.colorReduction(), ColorReduction::rmQuantizeWindows);
    EXPECT_EQ(document.ditherMode(), DitherMode::dmFloydSteinberg);
    EXPECT_EQ(document.compression(), GifCompression::gcLZW);
    EXPECT_EQ(document.reductionBits(), 8);
}

TEST(OutputOptionsTest, OtherOptionValues)
{
    // The designated initialisers leave every other option at its default.
    EXPECT_EQ(colorReductionFor({.grayscale = true}), ColorReduction::rmGrayScale);
    const DitherMode expected[] = {DitherMode::dmNearest, DitherMode::dmFloydSteinberg,
                                   DitherMode::dmStucki, DitherMode::dmSierra};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ditherModeFor(i, DitherMode::dmBurkes), expected[i]);
    EXPECT_EQ(ditherModeFor(4, DitherMode::dmBurkes), DitherMode::dmBurkes);
    EXPECT_EQ(ditherModeFor(-1, DitherMode::dmNearest), DitherMode::dmNearest);
    EXPECT_EQ(transparentColorFor({.transparent = false}), std::nullopt);
}

} // namespace
} // namespace lw
