// Recording a 20 s clip of a 1920x1080, 30 fps video at 30 fps into a
// 128*128 avatar: what one capture tick costs, what the kept frames weigh
// (against whole scaled pictures, which a tick would otherwise keep) and the
// process's peak memory. The player's own decoding and conversion to a
// 32-bit picture is not part of the tick and is not timed.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "BenchVideo.h"
#include "FrameCapture.h"
#include "FrameConverter.h"
#include "VideoDecoder.h"

namespace {

// The tick's own processor time: other work on a shared machine does not count.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

// Args: crop left, top, width, height in video pixels.
void BM_Record20sClip1080pInto128(benchmark::State& state)
{
    const lw::CropRect crop{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    const lw::CapturePlan plan = lw::capturePlan(crop, 128, 128, 1920, 1080);
    const std::string path = lw::bench::fullHdClip(20);
    double tickSeconds = 0;
    std::size_t frames = 0;
    std::size_t keptBytes = 0;
    for (auto _ : state) {
        lw::VideoDecoder decoder(path);
        lw::FrameConverter converter;
        std::vector<std::uint8_t> screen(1920u * 1080u * 4u);
        std::vector<lw::Bitmap> kept;
        while (lw::DecodedFrame frame = decoder.next()) {
            converter.convert(*frame.picture, 0, {0, 0, 1920, 1080}, 1920, 1080, screen.data(),
                              1920 * 4, lw::PixelLayout::Bgra32);
            const lw::PictureView picture{screen.data(), 1920, 1080, 1920 * 4,
                                          lw::PictureFormat::bgrx32};
            const double start = threadCpuSeconds();
            kept.push_back(lw::captureRegion(picture, plan));
            tickSeconds += threadCpuSeconds() - start;
        }
        frames = kept.size();
        keptBytes = 0;
        for (const lw::Bitmap& b : kept)
            keptBytes += b.stride() * static_cast<std::size_t>(b.height());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["tick_cpu_ms"] = 1000.0 * tickSeconds / static_cast<double>(frames * state.iterations());
    state.counters["kept_MB"] = static_cast<double>(keptBytes) / 1e6;
    state.counters["whole_frames_MB"] =
        static_cast<double>(frames) * plan.frame.width * plan.frame.height * 4 / 1e6;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_Record20sClip1080pInto128)
    ->Args({420, 0, 1080, 1080})  // centred square
    ->Args({860, 440, 200, 200})  // small crop of a large picture
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
