/*
 * Checks VideoDecoder against the fixture videos: reported duration, size, sound and frame rate,
 * forward decoding, exact seeking, full-range colour, rotation, and refusal of broken files. Each
 * decoded frame is turned upright by FrameConverter with the decoder's quarterTurns. It is then
 * compared with frameColour(n), the colour the fixtures give frame n, while frameNumberOf reads
 * the number back from a pixel.
 */
#include "DecoderFixtures.h"
#include "FrameConverter.h"
#include "VideoDecoder.h"
#include "VideoError.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lw::testvideo {
namespace {

const DecoderFixtures& videos() { return DecoderFixtures::get(); }

Rgb pixelOf(const RgbImage& image, int x, int y)
{
    // Reads the first three bytes at that pixel as red, green and blue.
    const uint8_t* p = image.pixel(x, y);
    return Rgb{p[0], p[1], p[2]};
}

// Largest channel difference between any pixel of image and c.
int worstDifference(const RgbImage& image, Rgb c)
{
    // Stays 0 for an empty image; a result of 0 otherwise means every pixel matches exactly.
    int worst = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = pixelOf(image, x, y);
            worst = std::max({worst, std::abs(p.r - c.r), std::abs(p.g - c.g), std::abs(p.b - c.b)});
        }
    return worst;
}

RgbImage upright(const VideoDecoder& decoder, const DecodedFrame& frame)
{
    FrameConverter converter;
    return converter.toRgb(*frame.picture, decoder.info().quarterTurns);
}

struct InfoCase {
    // A pointer to member, so each case names which fixture path it tests and the loop reads it
    // with .*.
    std::string DecoderFixtures::*file;
    int durationMs, width, height;
    bool hasAudio;
};

TEST(VideoDecoder, ReportsDurationDisplayedSizeAndSound)
{
    const InfoCase cases[] = {
        {&DecoderFixtures::lossless, 2000, 64, 48, true},
        {&DecoderFixtures::h264, 4000, 64, 48, false},
        {&DecoderFixtures::mjpeg, 1000, 64, 48, false},
        {&DecoderFixtures::portrait, 1000, 48, 64, false},
    };
    for (const InfoCase& c : cases) {
        const std::string& path = videos().*c.file;
        SCOPED_TRACE(path);
        VideoDecoder decoder(path);
        EXPECT_EQ(decoder.info().durationMs, c.durationMs);
        EXPECT_EQ(decoder.info().width, c.width);
        EXPECT_EQ(decoder.info().height, c.height);
        EXPECT_EQ(decoder.info().hasAudio, c.hasAudio);
        // Every fixture runs at 25 fps, so frames are 40 ms apart.
        EXPECT_DOUBLE_EQ(decoder.info().frameRate, 25.0);
    }
}

TEST(VideoDecoder, DecodesEveryFrameForwardWithExactColours)
{
    VideoDecoder decoder(videos().lossless);
    int n = 0;
    for (DecodedFrame f = decoder.next(); f; f = decoder.next(), ++n) {
        // Frame n starts at n * 40 ms, so the 2000 ms lossless video gives 50 frames.
        ASSERT_EQ(f.ms, n * 40);
        const RgbImage image = upright(decoder, f);
        ASSERT_EQ(worstDifference(image, frameColour(n)), 0) << "frame " << n;
    }
    EXPECT_EQ(n, 50);
}

TEST(VideoDecoder, ExactSeekShowsTheFrameWhoseIntervalHoldsTheTime)
{
    // In order and out of order, at and beside frame boundaries; past the
    // end the last frame stays.
    const int times[] = {0, 39, 40, 41, 1999, 1000, 999, 1960, 1959, 80, 5000, 0};
    VideoDecoder decoder(videos().lossless);
    for (int t : times) {
        SCOPED_TRACE(t);
        // Integer division picks the frame whose 40 ms interval holds t. For example, 39 gives 975
        // / 1000 = 0, 40 gives 1, and 5000 gives 125, which is capped at 49, the last frame.
        const int expected = std::min(t * 25 / 1000, 49);
        DecodedFrame f = decoder.seekExact(t);
        ASSERT_TRUE(f);
        EXPECT_EQ(f.ms, expected * 40);
        EXPECT_EQ(worstDifference(upright(decoder, f), frameColour(expected)), 0);
    }
}

TEST(VideoDecoder, ExactSeekOnH264FindsFramesBetweenKeyframes)
{
    // Keyframes every second; B-frames in between. Each seek is checked by
    // the colour, then reading goes on with the next frame.
    const int times[] = {1000, 999, 1039, 3960, 2520, 25, 3999, 1480, 1480, 1500};
    VideoDecoder decoder(videos().h264);
    for (int t : times) {
        SCOPED_TRACE(t);
        // No cap is needed here, as every time is under the 4000 ms length: 3999 gives frame 99,
        // the last of 100.
        const int expected = t * 25 / 1000;
        DecodedFrame f = decoder.seekExact(t);
        ASSERT_TRUE(f);
        const RgbImage image = upright(decoder, f);
        // The centre pixel of the 64x48 picture carries the frame number.
        EXPECT_EQ(frameNumberOf(pixelOf(image, 32, 24)), expected);
        // Lossy coding is allowed up to 6 per channel, whereas the lossless cases above demand 0.
        EXPECT_LE(worstDifference(image, frameColour(expected)), 6);
        DecodedFrame after = decoder.next();
        // After the last frame, next() must return an empty frame.
        if (expected < 99) {
            ASSERT_TRUE(after);
            EXPECT_EQ(frameNumberOf(pixelOf(upright(decoder, after), 32, 24)), expected + 1);
        } else {
            EXPECT_FALSE(after);
        }
    }
}

TEST(VideoDecoder, FullRangePicturesKeepTheirColours)
{
    VideoDecoder decoder(videos().mjpeg);
    int n = 0;
    for (DecodedFrame f = decoder.next(); f; f = decoder.next(), ++n)
        EXPECT_LE(worstDifference(upright(decoder, f), frameColour(n)), 4) << "frame " << n;
    EXPECT_EQ(n, 25);
}

TEST(VideoDecoder, TurnsPortraitFramesUpright)
{
    VideoDecoder decoder(videos().portrait);
    const RgbImage image = upright(decoder, decoder.next());
    // The upright picture must have the 48x64 size the info test expects for this file.
    ASSERT_EQ(image.width, 48);
    ASSERT_EQ(image.height, 64);
    // Stored red on the left, blue on the right: upright red is on top.
    const Rgb top = pixelOf(image, 24, 8), bottom = pixelOf(image, 24, 56);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
}

struct BrokenCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason; // part of the message
};

TEST(VideoDecoder, RefusesFilesThatAreNoVideoWithAReason)
{
    TempDir dir;
    // Static so the captureless lambdas below, which must convert to plain function pointers, can
    // still reach the path.
    static std::string h264;
    h264 = videos().h264;
    const BrokenCase cases[] = {
        {"truncated.mp4", [](const std::string& p) { writeTruncatedCopy(h264, p, 3000); }, "cannot be"},
        {"corrupt.mp4", [](const std::string& p) { writeCorruptCopy(h264, p); }, "cannot be"},
        {"text.mp4", [](const std::string& p) { writeTextFile(p, "This is not a video.\n"); }, "cannot be"},
        {"sound.mkv", [](const std::string& p) { writeAudioOnly(p, 1000); }, "no video stream"},
        {"empty.avi", [](const std::string& p) { writeEmptyFile(p); }, "cannot be"},
        {"missing.mp4", [](const std::string&) {}, "No such file"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        c.make(path);
        try {
            VideoDecoder decoder(path);
            // Reached only if the constructor returned instead of throwing; any other exception
            // type leaves the test through gtest's own handler.
            ADD_FAILURE() << "opened";
        } catch (const VideoError& e) {
            // reason need only appear somewhere in the message.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace lw::testvideo
