/*
 * Checks that the command-line conversion writes the same GIF bytes as the window's assembly when
 * both get the same frame times. The window path decodes each sampled frame into a full-size
 * 32-bit picture, cuts and scales it with `captureRegion`, and then passes the pictures to
 * `assembleFrames`, which adds them with `gifAnimateAddImage`. The command-line path runs
 * `convertClip` with 0 and with 3 worker threads. Both documents are set up by `configureDocument`
 * from the same job options and are compared as saved byte strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AvatarConversion.h"
#include "CliVideos.h"
#include "ClipPlan.h"
#include "FrameCapture.h"
#include "FrameConverter.h"
#include "FrameSampler.h"
#include "GifAnimateAddImage.h"
#include "GifAssembly.h"
#include "GifDocument.h"
#include "OutputOptions.h"
#include "VideoDecoder.h"

namespace lw {
namespace {

// Saves the whole document to a string so two GIFs compare byte for byte.
std::string bytesOf(GifDocument& document)
{
    std::ostringstream out;
    document.saveToStream(out);
    return out.str();
}

// What the window keeps of each frame: the player's picture of the whole
// video (32-bit, the video's own size) cut and scaled by the capture tick.
std::vector<Bitmap> windowRegions(const std::string& video, const std::vector<int>& times,
                                  const AssemblyJob& job)
{
    VideoDecoder decoder(video, 1);
    const VideoInfo& info = decoder.info();
    // The plan depends only on the crop, the avatar size and the video size, so it is made once
    // and reused for every frame.
    const CapturePlan plan = capturePlan(job.crop, job.avatarWidth, job.avatarHeight, info.width, info.height);
    FrameConverter converter;
    // One BGRA buffer is reused for every frame; the `size_t` cast comes before the multiply so
    // the product is not computed in `int`. A 160x120 video needs 76800 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(info.width) * info.height * 4);
    std::vector<Bitmap> regions;
    FrameSampler sampler(decoder, times);
    FrameSampler::Sample sample;
    while (sampler.next(sample)) {
        // Converts the whole picture at the video's own size, with its quarter turns applied, into
        // rows of `width * 4` bytes.
        converter.convert(*sample.frame->picture, info.quarterTurns, {0, 0, info.width, info.height}, info.width,
                          info.height, pixels.data(), info.width * 4, PixelLayout::Bgra32);
        // Read as `bgrx32`, so the fourth byte of each pixel is ignored.
        const PictureView view{pixels.data(), info.width, info.height, info.width * 4, PictureFormat::bgrx32};
        regions.push_back(captureRegion(view, plan));
    }
    return regions;
}

std::string windowGif(const std::string& video, const std::vector<int>& times, const AssemblyJob& job)
{
    GifDocument document;
    configureDocument(document, job.options);
    // The empty braces and the lambda make `assembleFrames` add each picture through
    // `gifAnimateAddImage`, the same call the command line's encoder uses.
    const AssemblyOutcome outcome = assembleFrames(
        document, windowRegions(video, times, job), job, {},
        [](GifDocument& d, const Bitmap& picture, std::optional<ColorValue> transparent, int delayMs, bool loop) {
            gifAnimateAddImage(d, picture, transparent, static_cast<std::uint16_t>(delayMs), loop);
        });
    EXPECT_TRUE(outcome.completed) << outcome.failure;
    return bytesOf(document);
}

std::string commandLineGif(const std::string& video, const std::vector<int>& times, const AssemblyJob& job,
                           int workerThreads)
{
    // The decoder gets one more than the worker count, so with no workers it matches the `1` used
    // by `windowRegions`.
    VideoDecoder decoder(video, workerThreads + 1);
    GifDocument document;
    configureDocument(document, job.options);
    convertClip(decoder, times, job, workerThreads, document);
    return bytesOf(document);
}

struct JobCase {
    // A function, so the fixture video is fetched only when the case runs, not when the cases are
    // listed.
    const std::string& (*video)();
    CropRect crop;
    int width, height;
    int fps;
    bool alternate;
};

void PrintTo(const JobCase& c, std::ostream* os)
{
    *os << "crop " << c.crop.left << "," << c.crop.top << "," << c.crop.width << "," << c.crop.height << " into "
        << c.width << "x" << c.height << " at " << c.fps << " fps" << (c.alternate ? ", alternating" : "");
}

class SameAsAssemblyTest : public testing::TestWithParam<JobCase> {};

// A GIF from the command line and one from the window's assembly differ
// only in which frames were caught: given the same frames, the bytes match.
TEST_P(SameAsAssemblyTest, SameFramesGiveTheSameBytesAsTheWindowsAssembly)
{
    const JobCase& c = GetParam();
    AssemblyJob job;
    job.crop = c.crop;
    job.avatarWidth = c.width;
    job.avatarHeight = c.height;
    job.frameRate = c.fps;
    job.alternate = c.alternate;
    const std::string& video = c.video();
    // One list of times feeds both paths, which removes the only difference between them: which
    // frames were caught.
    const std::vector<int> times = sampleTimes(300, 1700, captureIntervalMs(c.fps));

    const std::string expected = windowGif(video, times, job);
    // A minimum size, so two nearly empty GIFs cannot pass by matching each other.
    ASSERT_GT(expected.size(), 1000u);
    // Both no workers and three workers must give the same bytes, so threading may change neither
    // the pictures nor the frame order.
    EXPECT_EQ(commandLineGif(video, times, job, 0), expected);
    EXPECT_EQ(commandLineGif(video, times, job, 3), expected);
}

// The cases are: the full frame into the default square, an odd crop away from the origin into a
// non-square avatar, a thin wide strip scaled up, and a portrait video.
INSTANTIATE_TEST_SUITE_P(Jobs, SameAsAssemblyTest,
                         testing::Values(JobCase{test::CliVideos::moving, {0, 0, 160, 120}, 100, 100, 10, true},
                                         JobCase{test::CliVideos::moving, {33, 17, 91, 61}, 64, 80, 16, false},
                                         JobCase{test::CliVideos::moving, {1, 1, 150, 40}, 128, 128, 25, true},
                                         // Turned upright: converted whole, then cut.
                                         JobCase{test::CliVideos::portrait, {5, 9, 37, 41}, 50, 50, 10, false}));

} // namespace
} // namespace lw
