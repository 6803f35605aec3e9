// Cost of one capture tick's scaling: a 1080p picture reduced to the part of
// the avatar-scaled picture that the assembly reads.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "FrameCapture.h"
#include "RegionScaler.h"

namespace {

QImage noisePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 rng(1);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (rng() & 0xFFFFFFu);
    }
    return image;
}

const QImage& picture1080p()
{
    static const QImage picture = noisePicture(1920, 1080);
    return picture;
}

// Args: crop left, top, width, height (video pixels) and the square avatar side.
void BM_CaptureRegion1080p(benchmark::State& state)
{
    const lw::CropRect crop{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    const int side = static_cast<int>(state.range(4));
    const lw::CapturePlan plan = lw::capturePlan(crop, side, side, 1920, 1080);
    const QImage& picture = picture1080p();
    for (auto _ : state)
        benchmark::DoNotOptimize(lw::captureRegion(picture, plan));
    state.counters["region_px"] = plan.region.width() * plan.region.height();
    state.counters["kept_bytes"] = plan.region.width() * plan.region.height() * 3;
    state.counters["whole_frame_bytes"] = 3.0 * plan.frame.width * plan.frame.height;
}
BENCHMARK(BM_CaptureRegion1080p)
    ->Args({0, 0, 1920, 1080, 128})   // whole picture
    ->Args({420, 0, 1080, 1080, 128}) // centred square
    ->Args({860, 440, 200, 200, 128}) // small crop, enlarged
    ->Args({0, 0, 1920, 1080, 480})
    ->Unit(benchmark::kMicrosecond);

// The same pixels by scaling the whole picture first, as a reference.
void BM_ScaleWholeThenCut1080p(benchmark::State& state)
{
    const lw::CapturePlan plan = lw::capturePlan({420, 0, 1080, 1080}, 128, 128, 1920, 1080);
    const QImage& picture = picture1080p();
    for (auto _ : state)
        benchmark::DoNotOptimize(lw::scaleImage(picture, plan.frame)
                                     .copy(plan.region.left, plan.region.top,
                                           plan.region.width(), plan.region.height()));
}
BENCHMARK(BM_ScaleWholeThenCut1080p)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
