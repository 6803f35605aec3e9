// Cost of one capture tick's scaling: a 1080p picture reduced to the part of
// the avatar-scaled picture that the assembly reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "FrameCapture.h"
#include "RegionScaler.h"

namespace {

// A player's 1080p picture: 32-bit pixels as the window receives them.
const lw::PictureView& picture1080p()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(1920u * 1080u * 4u);
        std::mt19937 rng(1);
        for (auto& v : b)
            v = static_cast<std::uint8_t>(rng());
        return b;
    }();
    static const lw::PictureView view{bytes.data(), 1920, 1080, 1920 * 4, lw::PictureFormat::bgrx32};
    return view;
}

// Args: crop left, top, width, height (video pixels) and the square avatar side.
void BM_CaptureRegion1080p(benchmark::State& state)
{
    const lw::CropRect crop{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                            static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    const int side = static_cast<int>(state.range(4));
    const lw::CapturePlan plan = lw::capturePlan(crop, side, side, 1920, 1080);
    const lw::PictureView& picture = picture1080p();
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

// Scaling the whole picture, as a tick without the region would.
void BM_ScaleWholeThenCut1080p(benchmark::State& state)
{
    const lw::CapturePlan plan = lw::capturePlan({420, 0, 1080, 1080}, 128, 128, 1920, 1080);
    const lw::PictureView& picture = picture1080p();
    for (auto _ : state)
        benchmark::DoNotOptimize(lw::scaleImage(picture, plan.frame));
}
BENCHMARK(BM_ScaleWholeThenCut1080p)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
