#pragma once

#include <vector>

#include "AvatarGeometry.h"
#include "ConvertRequest.h"

namespace lw {

// The request checked against the video: the clip, the crop and the times
// at which frames are taken.
struct ClipPlan {
    int startMs = 0;
    int endMs = 0;
    CropRect crop;
    std::vector<int> sampleMs;
};

// start + k * interval for every k whose time lies before the end.
std::vector<int> sampleTimes(int startMs, int endMs, int intervalMs);

// Throws CliError (bad input) when the start lies at or past the end of the
// video, the clip is shorter than one frame interval, or the crop reaches
// outside the picture (it is refused, not clipped: a silently smaller crop
// would change the avatar's aspect). An end past the video is the video's end.
ClipPlan planClip(const ConvertRequest& request, int durationMs, int videoWidth, int videoHeight);

} // namespace lw
