#pragma once

#include "ProgramState.h"

#include <QString>

#include <span>

namespace lw {

// The open dialog's filter until the window has been shown.
inline const char* const kDesignVideoFileFilter = "Video files (AVI)|*.avi";

// "All Supported Video Formats |<every mask>;...|Any Other Video Format
// (Codec Required)|*.*" followed by one "|name (mask)|mask;" per format.
QString buildVideoFileFilter(std::span<const VideoFormat> formats);

} // namespace lw
