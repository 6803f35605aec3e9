/*
 * Benchmarks the GIF frame pipeline stage by stage on a synthetic camera-like frame at three
 * sizes. The stages are octree palette building, palette lookup with Floyd-Steinberg dithering
 * (SlowColorLookup against a plain linear search), whole colour reduction, import plus writing of
 * an already reduced frame, and the full path from true colour to bytes. Each benchmark builds its
 * inputs before the timed loop, so only the stage itself is measured, and reports pixels through
 * setSize.
 */
#include "BenchFrames.h"
#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "NearestColorSearch.h"
#include "QuantizedPalette.h"
#include "RasterAccess.h"
#include "ReduceBitmapColors.h"
#include "SlowColorLookup.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace lw {
namespace {

// The exact nearest search without any pruning, for comparison.
class LinearColorLookup final : public ColorLookup {
public:
    // Holds a reference to the palette, so the palette must outlive the lookup; in BM_LookupDither
    // it lives for the whole benchmark.
    explicit LinearColorLookup(const Palette& palette) : ColorLookup(static_cast<int>(palette.size())), palette_(palette) {}
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override
    {
        // Every call scans the full palette, fills chosen with the entry at the found index and
        // returns that index.
        const int index = linearNearestIndex(palette_, red, green, blue);
        chosen = palette_[static_cast<std::size_t>(index)];
        return index;
    }

private:
    const Palette& palette_;
};

// Items processed are iterations times pixels, so the report shows pixels per second; for example
// 480x320 over 1000 iterations counts 153,600,000 items.
void setSize(benchmark::State& state)
{
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_Octree(benchmark::State& state)
{
    const Bitmap frame = bench::cameraLikeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The frame is made once above, so only palette creation is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(createQuantizedPaletteForBitmap(frame, 256, 8, true));
    setSize(state);
}

template <class Lookup>
void BM_LookupDither(benchmark::State& state)
{
    const Bitmap frame = bench::cameraLikeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The palette is built once, outside the loop, and shared by the lookup and the writer, so
    // both benchmark variants dither against the same colours.
    const Palette palette = createQuantizedPaletteForBitmap(frame, 256, 8, true);
    const RasterReader reader(frame, PixelFormat::pf24bit);
    for (auto _ : state) {
        Bitmap result;
        // Constructed inside the loop, so any setup cost of the lookup is timed together with the
        // dithering.
        Lookup lookup(palette);
        RasterWriter writer(result, PixelFormat::pf8bit, frame.width(), frame.height(), palette);
        ditherRows(reader, lookup, DitherMode::dmFloydSteinberg, writer);
        writer.updateBitmap();
        benchmark::DoNotOptimize(result);
    }
    setSize(state);
}

void BM_Reduce(benchmark::State& state)
{
    const Bitmap frame = bench::cameraLikeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reduceBitmapColors(frame, ColorReduction::rmQuantizeWindows, DitherMode::dmFloydSteinberg, 8));
    setSize(state);
}

// The import of an already reduced frame and the writing of the file: the
// LZW encoder and the stream writer.
void BM_ImportWrite(benchmark::State& state)
{
    const Bitmap frame = bench::cameraLikeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Reduced once, outside the loop, so the timing covers only gifAnimateAddImage and
    // saveToStream.
    const Bitmap reduced = reduceBitmapColors(frame, ColorReduction::rmQuantizeWindows, DitherMode::dmFloydSteinberg, 8);
    for (auto _ : state) {
        // A fresh document each iteration keeps frames from piling up across iterations.
        GifDocument document;
        gifAnimateAddImage(document, reduced, kLime, 100, true);
        std::ostringstream out;
        document.saveToStream(out);
        benchmark::DoNotOptimize(out.str());
    }
    setSize(state);
}

// One avatar frame from true colour to bytes, as the recording does it.
void BM_WholeFrame(benchmark::State& state)
{
    const Bitmap frame = bench::cameraLikeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        GifDocument document;
        // Unlike BM_ImportWrite, the true-colour frame goes in directly, with the same reduction
        // and dither settings as BM_Reduce set on the document, so reduction is timed as well.
        document.setColorReduction(ColorReduction::rmQuantizeWindows);
        document.setDitherMode(DitherMode::dmFloydSteinberg);
        gifAnimateAddImage(document, frame, kLime, 100, true);
        std::ostringstream out;
        document.saveToStream(out);
        benchmark::DoNotOptimize(out.str());
    }
    setSize(state);
}

void frameSizes(benchmark::internal::Benchmark* b)
{
    // Three frame sizes, all reported in microseconds.
    b->Args({100, 100})->Args({128, 128})->Args({480, 320})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Octree)->Apply(frameSizes);
// The same benchmark body is instantiated with both lookups, so the two differ only in how the
// nearest colour is found.
BENCHMARK_TEMPLATE(BM_LookupDither, SlowColorLookup)->Apply(frameSizes);
BENCHMARK_TEMPLATE(BM_LookupDither, LinearColorLookup)->Apply(frameSizes);
BENCHMARK(BM_Reduce)->Apply(frameSizes);
BENCHMARK(BM_ImportWrite)->Apply(frameSizes);
BENCHMARK(BM_WholeFrame)->Apply(frameSizes);

} // namespace
} // namespace lw

BENCHMARK_MAIN();
