#pragma once

#include <string>

namespace lw::bench {

// A 1920x1080, 30 fps H.264 clip of the given length with a moving,
// detailed picture and a keyframe every second; written once into
// $LW_BENCH_DIR (default /tmp/loopwright-bench) and reused by later runs.
std::string fullHdClip(int seconds = 10);

// Processor time of this process so far, in seconds (all threads).
double processCpuSeconds();

} // namespace lw::bench
