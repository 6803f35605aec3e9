#pragma once

#include <string>

namespace lw::bench {

// A 1920x1080, 30 fps, 10 s H.264 clip with a moving, detailed picture and
// a keyframe every second; written once into $LW_BENCH_DIR (default
// /tmp/loopwright-bench) and reused by later runs.
const std::string& fullHdClip();

// Processor time of this process so far, in seconds (all threads).
double processCpuSeconds();

} // namespace lw::bench
