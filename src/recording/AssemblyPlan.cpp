/*
 * Builds the ordered list of GIF frames to add from the captured frames, each paired with the
 * progress gauge value to show once that frame is added.
 */
#include "AssemblyPlan.h"

#include "Rounding.h"

namespace lw {

std::vector<AssemblyStep> assemblySteps(int frameCount, bool alternate)
{
    const int passes = alternate ? 2 : 1;
    std::vector<AssemblyStep> steps;
    if (frameCount <= 0)
        return steps;
    steps.reserve(static_cast<std::size_t>(frameCount) * passes);
    for (int p = 1; p <= passes; ++p) {
        for (int i = 1; i <= frameCount; ++i) {
            const int j = p == 1 ? i : frameCount - i + 1;
            // Example: 5 frames with alternation give gauges 10, 20, 30, 40, 50 on the forward
            // pass (frames 0 to 4), then 60 to 100 on the backward pass (frames 4 down to 0).
            const int gauge = roundHalfEven(i * 100.0 / (frameCount * passes)) + (p - 1) * 50;
            steps.push_back({j - 1, gauge});
        }
    }
    return steps;
}

} // namespace lw
