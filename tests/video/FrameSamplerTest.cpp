/*
 * Checks which decoded frame the sampler serves for each requested time and when it flags a
 * repeat. The sample helper runs one decoder through a sampler. It averages each served picture to
 * one pixel and reads the frame number back from that colour. It returns the number together with
 * the sampler's same-as-previous flag.
 */
#include "DecoderFixtures.h"
#include "FrameConverter.h"
#include "FrameSampler.h"

#include <gtest/gtest.h>

namespace lw::testvideo {
namespace {

struct Served {
    int number;
    bool same;
};

std::vector<Served> sample(const std::string& path, std::vector<int> times)
{
    VideoDecoder decoder(path);
    FrameSampler sampler(decoder, std::move(times));
    FrameConverter converter;
    std::vector<Served> served;
    FrameSampler::Sample s;
    while (sampler.next(s)) {
        // Averaging the whole 64x48 picture to 1x1 keeps the frame's colour, which frameNumberOf
        // turns back into a number.
        const RgbImage image = converter.toRgb(*s.frame->picture, 0, {0, 0, 64, 48}, 1, 1);
        served.push_back({frameNumberOf({image.pixels[0], image.pixels[1], image.pixels[2]}), s.sameAsPrevious});
    }
    return served;
}

TEST(FrameSampler, ServesTheFrameOnScreenAtEachTime)
{
    // Every 100 ms from 300 ms: frames floor(t * 25 / 1000) of the lossless
    // and of the H.264 file (which crosses keyframes on the way).
    std::vector<int> times;
    for (int t = 300; t < 2000; t += 100) times.push_back(t);
    for (const std::string* path : {&DecoderFixtures::get().lossless, &DecoderFixtures::get().h264}) {
        const std::vector<Served> served = sample(*path, times);
        ASSERT_EQ(served.size(), times.size());
        for (size_t i = 0; i < times.size(); ++i) {
            // For example, 300 ms gives 300 * 25 / 1000 = 7.5, truncated to frame 7.
            EXPECT_EQ(served[i].number, times[i] * 25 / 1000) << *path << " at " << times[i];
            EXPECT_FALSE(served[i].same);
        }
    }
}

TEST(FrameSampler, RepeatsAFrameWhenSampledFasterThanItChanges)
{
    // 50 samples a second from a 25 fps video; the last two lie past its end.
    const std::vector<Served> served = sample(DecoderFixtures::get().lossless, {1900, 1920, 1940, 1960, 1980, 2500, 3000});
    // 1900 ms gives 47.5, so frame 47. 1940 ms gives 48.5, so 48 again. 1980 ms gives 49.5, so 49
    // again. Times past the end keep serving the last frame 49, each flagged as the same.
    const int numbers[] = {47, 48, 48, 49, 49, 49, 49};
    const bool same[] = {false, false, true, false, true, true, true};
    ASSERT_EQ(served.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(served[i].number, numbers[i]) << i;
        EXPECT_EQ(served[i].same, same[i]) << i;
    }
}

TEST(FrameSampler, RefusesFallingTimes)
{
    VideoDecoder decoder(DecoderFixtures::get().lossless);
    // Times must not decrease, so 100 followed by 50 is refused in the constructor.
    EXPECT_THROW(FrameSampler(decoder, {100, 50}), std::runtime_error);
}

} // namespace
} // namespace lw::testvideo
