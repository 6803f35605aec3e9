// LZW + stream writer throughput in megapixels per second, next to giflib's
// encoder fed the same indices and colour table.
//
//   build/bench/gif/gif_writer_bench --benchmark_repetitions=5

#include "GifDocument.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <streambuf>
#include <vector>

namespace {

// Indices of a smooth picture with fine grain, as a quantized photo gives:
// neighbours are close but rarely equal.
std::vector<std::uint8_t> photoLikeIndices(int width, int height)
{
    // Fixed seed, so both writers encode identical indices on every run.
    std::mt19937 random(12345);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Across the frame u runs from 0 to 6 and v from 0 to 4; for example a shade of 0.5
            // gives index 127, and the grain of -3 to +3 moves it to 124 through 130, clamped to
            // 0..255.
            const double u = 6.0 * x / width;
            const double v = 4.0 * y / height;
            const double shade = 0.5 + 0.25 * std::sin(u + 0.7 * v) + 0.2 * std::cos(1.7 * v - 0.4 * u) +
                                 0.05 * std::sin(9.0 * u * v);
            const int grain = static_cast<int>(random() % 7) - 3;
            const int index = std::clamp(static_cast<int>(shade * 255) + grain, 0, 255);
            pixels[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(index);
        }
    }
    return pixels;
}

// 256 entries with red i, green 255-i and blue i*3 truncated to a byte, so i=100 gives blue 44.
std::vector<lw::GifColor> palette()
{
    std::vector<lw::GifColor> colors;
    for (int i = 0; i < 256; ++i)
        colors.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>(i * 3)});
    return colors;
}

// Appends to a reused vector, so neither side pays for growing its output.
class VectorBuf : public std::streambuf {
public:
    // Public so the benchmark can clear it between iterations and read its size afterwards.
    std::vector<char> bytes;

protected:
    // No put area is ever set, so block writes arrive here and single characters arrive through
    // overflow.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        bytes.insert(bytes.end(), s, s + n);
        return n;
    }
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            bytes.push_back(static_cast<char>(c));
        return c;
    }
};

void setCounters(benchmark::State& state, int width, int height, std::size_t outputBytes)
{
    // An iteration-invariant rate multiplies the value by the iterations and divides by the time,
    // giving megapixels per second; 1920x1080 is 2.0736 MP per iteration.
    state.counters["MP/s"] = benchmark::Counter(width * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    // The output size of the last iteration, which lets the two encoders' compression be compared.
    state.counters["bytes"] = static_cast<double>(outputBytes);
}

void BM_LoopwrightWriter(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const std::vector<std::uint8_t> indices = photoLikeIndices(width, height);

    lw::GifDocument doc;
    // The frame is set up once: bounds first, then a local 256-colour map, then the indices are
    // copied into data(), which this copy needs to hold width*height bytes after setBounds.
    auto frame = std::make_unique<lw::GifFrame>(&doc);
    frame->setBounds(0, 0, width, height);
    for (const lw::GifColor& c : palette())
        frame->colorMap().add(c);
    std::memcpy(frame->data(), indices.data(), indices.size());
    doc.addFrame(std::move(frame));

    VectorBuf buffer;
    // Reserving twice the pixel count keeps the vector from regrowing inside the timed loop.
    buffer.bytes.reserve(indices.size() * 2);
    std::ostream out(&buffer);
    for (auto _ : state) {
        // clear keeps the capacity, so each iteration times only saveToStream.
        buffer.bytes.clear();
        doc.saveToStream(out);
        benchmark::DoNotOptimize(buffer.bytes.data());
    }
    setCounters(state, width, height, buffer.bytes.size());
}

// UserData is the vector handed to EGifOpen; returning size tells giflib that every byte was
// taken.
int giflibOutput(GifFileType* gif, const GifByteType* data, int size)
{
    auto* bytes = static_cast<std::vector<char>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + size);
    return size;
}

void BM_Giflib(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::vector<std::uint8_t> indices = photoLikeIndices(width, height);
    std::vector<GifColorType> colors;
    for (const lw::GifColor& c : palette())
        colors.push_back({c.red, c.green, c.blue});

    std::vector<char> bytes;
    bytes.reserve(indices.size() * 2);
    for (auto _ : state) {
        bytes.clear();
        int error = 0;
        // The giflib handle and the colour map are made anew inside the loop, because each handle
        // writes one file; their cost is therefore part of the timing.
        GifFileType* gif = EGifOpen(&bytes, giflibOutput, &error);
        ColorMapObject* map = GifMakeMapObject(256, colors.data());
        // Screen with 8-bit colour resolution, background 0 and no global map, then one
        // non-interlaced image with the local map, like the frame on the other side.
        bool ok = gif && EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_OK &&
                  EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
        for (int y = 0; ok && y < height; ++y)
            ok = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * width, width) == GIF_OK;
        GifFreeMapObject(map);
        // Close runs even after a failed step so the handle is released; any failure stops the
        // benchmark with an error.
        if (EGifCloseFile(gif, &error) != GIF_OK || !ok) {
            state.SkipWithError("giflib failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    setCounters(state, width, height, bytes.size());
}

} // namespace

// A small frame and a full-HD frame for each encoder.
BENCHMARK(BM_LoopwrightWriter)->Args({128, 128})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Giflib)->Args({128, 128})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
