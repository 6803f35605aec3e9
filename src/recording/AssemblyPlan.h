#pragma once

#include <vector>

namespace lw {

// One GIF frame to add: which captured frame (0-based) and the gauge value
// (0 to 100) to show once it is added.
struct AssemblyStep {
    int frame = 0;
    int gauge = 0;
    bool operator==(const AssemblyStep&) const = default;
};

// Forward through the captured frames, then, with alternation, backward
// (so the last frame appears twice at the turn). Each pass fills half the
// gauge when there are two.
std::vector<AssemblyStep> assemblySteps(int frameCount, bool alternate);

} // namespace lw
