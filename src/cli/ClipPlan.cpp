/*
 * Checks a conversion request against the video's length and size and builds the list of sample
 * times. The start, end and crop are settled in that order, and each problem throws a bad-input
 * CliError whose message names the values involved.
 */
#include "ClipPlan.h"

#include <algorithm>
#include <string>

#include "ClipTime.h"
#include "CliError.h"

namespace lw {
namespace {

std::string cropText(const CropRect& c)
{
    return std::to_string(c.left) + "," + std::to_string(c.top) + "," + std::to_string(c.width) + "," +
           std::to_string(c.height);
}

int clipEnd(const ConvertRequest& request, int durationMs)
{
    // A duration of zero or less means the length is unknown, so the end must come from the
    // request and is used without clamping.
    if (durationMs <= 0) {
        if (!request.endMs)
            badInput("the video does not say how long it is; give the clip's end with --end");
        return *request.endMs;
    }
    // The end is clamped to the video; with a duration of 10000 ms and --end 15000, the clip ends
    // at 10000.
    return std::min(request.endMs.value_or(durationMs), durationMs);
}

} // namespace

std::vector<int> sampleTimes(int startMs, int endMs, int intervalMs)
{
    std::vector<int> times;
    // Counting in long long keeps t + interval from overflowing near INT_MAX. For example, start
    // 0, end 1000 and interval 250 give 0, 250, 500 and 750.
    for (long long t = startMs; t < endMs; t += intervalMs)
        times.push_back(static_cast<int>(t));
    return times;
}

ClipPlan planClip(const ConvertRequest& request, int durationMs, int videoWidth, int videoHeight)
{
    ClipPlan plan;
    plan.startMs = request.startMs.value_or(0);
    if (durationMs > 0 && plan.startMs >= durationMs)
        badInput("the start " + clipTimeText(plan.startMs) + " is past the end of the video (" +
                 clipTimeText(durationMs) + ")");
    plan.endMs = clipEnd(request, durationMs);
    const int interval = captureIntervalMs(request.framesPerSecond);
    if (plan.endMs - plan.startMs < interval)
        badInput("the clip from " + clipTimeText(plan.startMs) + " to " + clipTimeText(plan.endMs) +
                 " is shorter than one frame (" + std::to_string(interval) + " ms at " +
                 std::to_string(request.framesPerSecond) + " fps)");

    plan.crop = request.crop.value_or(CropRect{0, 0, videoWidth, videoHeight});
    const CropRect& c = plan.crop;
    // Adding in long long keeps a large left or width from wrapping around and passing the check.
    if (c.left + static_cast<long long>(c.width) > videoWidth ||
        c.top + static_cast<long long>(c.height) > videoHeight)
        badInput("the crop " + cropText(c) + " reaches outside the " + std::to_string(videoWidth) + "x" +
                 std::to_string(videoHeight) + " picture");
    plan.sampleMs = sampleTimes(plan.startMs, plan.endMs, interval);
    return plan;
}

} // namespace lw
