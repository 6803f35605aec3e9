// Playback and seeking on a full-HD H.264 clip: whether the player keeps up
// in real time (frames shown and dropped, processor time) and how long an
// exact seek takes (median and worst).

#include "BenchVideo.h"
#include "FfmpegMediaPlayer.h"
#include "FrameConverter.h"
#include "FrameSampler.h"
#include "VideoDecoder.h"
#include "VideoView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace lw::bench {
namespace {

void runEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void reportLatencies(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

std::vector<int> seekTimes(size_t count)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> anywhere(0, 9999);
    std::vector<int> times(count);
    for (int& t : times) t = anywhere(random);
    return times;
}

// Ten seconds of playback into a 480x320 view, as the window plays.
void BM_Playback1080p30(benchmark::State& state)
{
    const QString path = QString::fromStdString(fullHdClip());
    for (auto _ : state) {
        VideoView view;
        view.resize(480, 320);
        FfmpegMediaPlayer player(&view);
        QString error;
        if (!player.open(path, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        player.frameGetCurrent();
        const double cpu = processCpuSeconds();
        player.play();
        runEvents(10000);
        player.pause();
        const FfmpegMediaPlayer::Counters counters = player.counters();
        state.counters["shown"] = counters.framesShown;
        state.counters["dropped"] = counters.framesDropped;
        state.counters["cpu_s"] = processCpuSeconds() - cpu;
        state.counters["position_ms"] = player.positionGetTime();
    }
}
BENCHMARK(BM_Playback1080p30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Decoding alone, every frame forward: the headroom over 30 frames a second.
void BM_DecodeForward1080p(benchmark::State& state)
{
    for (auto _ : state) {
        const double cpu = processCpuSeconds();
        VideoDecoder decoder(fullHdClip());
        int frames = 0;
        while (decoder.next()) ++frames;
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        // Independent of other load on the machine: processor time per frame.
        state.counters["cpu_ms_per_frame"] = (processCpuSeconds() - cpu) * 1000 / frames;
    }
}
BENCHMARK(BM_DecodeForward1080p)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The decoder's exact seek to random times, to the decoded frame.
void BM_ExactSeekDecoder(benchmark::State& state)
{
    VideoDecoder decoder(fullHdClip());
    const std::vector<int> times = seekTimes(size_t(state.max_iterations));
    std::vector<double> latencies;
    const double cpu = processCpuSeconds();
    for (auto _ : state) {
        const int t = times[latencies.size()];
        const auto start = std::chrono::steady_clock::now();
        DecodedFrame frame = decoder.seekExact(t);
        benchmark::DoNotOptimize(frame.ms);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        latencies.push_back(took.count() * 1000);
    }
    reportLatencies(state, latencies);
    state.counters["cpu_ms_per_seek"] = (processCpuSeconds() - cpu) * 1000 / double(latencies.size());
}
BENCHMARK(BM_ExactSeekDecoder)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The player's seek while paused, until the picture at the video's size is
// in hand (what a frame grab after setting the position costs).
void BM_ExactSeekPlayer(benchmark::State& state)
{
    VideoView view;
    view.resize(480, 320);
    FfmpegMediaPlayer player(&view);
    QString error;
    if (!player.open(QString::fromStdString(fullHdClip()), &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    player.frameGetCurrent();
    const std::vector<int> times = seekTimes(size_t(state.max_iterations));
    std::vector<double> latencies;
    const double cpu = processCpuSeconds();
    for (auto _ : state) {
        const int t = times[latencies.size()];
        const auto start = std::chrono::steady_clock::now();
        player.positionSetTime(t);
        benchmark::DoNotOptimize(player.frameGetCurrent().constBits());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        latencies.push_back(took.count() * 1000);
    }
    reportLatencies(state, latencies);
    state.counters["cpu_ms_per_seek"] = (processCpuSeconds() - cpu) * 1000 / double(latencies.size());
}
BENCHMARK(BM_ExactSeekPlayer)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten samples a second from the 30 fps clip, each cut to a centred square
// and shrunk to 100x100, as the command line reads a clip. Arg 1: through
// the sampler, which leaves undecoded the pictures no sample needs; arg 0:
// every picture decoded, the same samples picked.
void BM_SampleForward10fps(benchmark::State& state)
{
    std::vector<int> times;
    for (int t = 0; t < 10000; t += 100) times.push_back(t);
    const PixelRect square{420, 0, 1080, 1080};
    for (auto _ : state) {
        VideoDecoder decoder(fullHdClip());
        FrameConverter converter;
        int converted = 0;
        if (state.range(0)) {
            FrameSampler sampler(decoder, times);
            FrameSampler::Sample sample;
            while (sampler.next(sample)) {
                benchmark::DoNotOptimize(converter.toRgb(*sample.frame->picture, 0, square, 100, 100).pixels.data());
                ++converted;
            }
        } else {
            DecodedFrame shown = decoder.next();
            for (int t : times) {
                while (decoder.nextFrameMs() >= 0 && decoder.nextFrameMs() <= t) shown = decoder.next();
                benchmark::DoNotOptimize(converter.toRgb(*shown.picture, 0, square, 100, 100).pixels.data());
                ++converted;
            }
        }
        state.counters["samples"] = converted;
    }
}
BENCHMARK(BM_SampleForward10fps)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace lw::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    lw::bench::fullHdClip(); // made before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
