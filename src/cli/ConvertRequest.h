#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AvatarGeometry.h"

namespace lw {

// What `loopwright-cli convert` was asked to do, checked for form but not
// yet against the video.
struct ConvertRequest {
    std::string input;
    std::string output;
    std::optional<int> startMs;     // the start of the video when absent
    std::optional<int> endMs;       // the end of the video when absent
    std::optional<CropRect> crop;   // the whole picture when absent
    int framesPerSecond = 10;
    int avatarWidth = 100;
    int avatarHeight = 100;
    bool alternate = false;
    bool quiet = false;
    int threads = 0;                // reduction workers; 0 for one per core
    bool help = false;
};

constexpr int kMinFramesPerSecond = 1;
constexpr int kMaxFramesPerSecond = 30;
constexpr int kMaxThreads = 64;

// Reads the words after "convert". Throws CliError (bad usage) naming the
// first word it cannot take.
ConvertRequest parseConvertArguments(const std::vector<std::string>& args);

} // namespace lw
