/*
 * Provides the benchmarks' shared full-HD H.264 test clip, generated on first use and reused from
 * disk afterwards, and a whole-process processor-time clock.
 */
#include "BenchVideo.h"

#include "VideoFixtures.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace lw::bench {

std::string fullHdClip(int seconds)
{
    const char* dir = std::getenv("LW_BENCH_DIR");
    const std::filesystem::path folder = dir ? dir : "/tmp/loopwright-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ("moving-1080p30-" + std::to_string(seconds) + "s-key30.mp4");
    if (!std::filesystem::exists(file)) {
        testvideo::VideoRecipe recipe;
        recipe.width = 1920;
        recipe.height = 1080;
        recipe.fps = 30;
        recipe.durationMs = seconds * 1000;
        recipe.keyframeInterval = 30;
        recipe.pattern = testvideo::Pattern::Moving;
        // Written under a temporary name and then renamed, so an interrupted run never leaves a
        // truncated file under the final name that later runs would reuse.
        const std::filesystem::path partial = file.string() + ".part.mp4";
        testvideo::writeH264Video(partial.string(), recipe);
        std::filesystem::rename(partial, file);
    }
    return file.string();
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace lw::bench
