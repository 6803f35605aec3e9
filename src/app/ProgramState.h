#pragma once

#include "CropState.h"
#include "EventLog.h"
#include "FileDialogState.h"
#include "GifDocument.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace lw {

struct VideoFormat {
    const char* name;
    const char* mask; // ";"-separated patterns, used as they stand
};

// The video types the open dialog offers, in the order it lists them.
inline constexpr std::array<VideoFormat, 6> kVideoFormats{{
    {"AVI files", "*.avi"},
    {"MPEG-4 files", "*.mp4; *.m4v"},
    {"MPEG files", "*.mpg; *.mpeg"},
    {"Windows Media Video", "*.wmv"},
    {"QuickTime", "*.mov"},
    {"3GP", "*.3gp"},
}};

// The running program's working values: one instance for the life of the
// process. Each subsystem keeps its own fields here as plain members.
struct ProgramState {
    std::int32_t userId = 0;     // anonymous per-user number, kept in the settings
    bool closingFlag = false;    // the closing sequence has run
    QString reportDataDir;       // made at start-up, read by nothing else
    std::array<VideoFormat, 6> videoFormats = kVideoFormats;
    QString videoFileFilter;     // "label|patterns|..." built when the window is first shown
    std::unique_ptr<GifDocument> avatarGif; // the animation being built; empty at start-up
    EventLog eventLog;
    QString workDir;             // receives out.gif and out.html

    // The opened video and where its picture lies in the 480 x 320 video area;
    // set when a video is opened, read by the crop editor and the recording.
    std::int32_t videoWidth = 0;
    std::int32_t videoHeight = 0;
    std::int32_t viewWidth = 0;
    std::int32_t viewHeight = 0;
    std::int32_t viewOffsetX = 0;
    std::int32_t viewOffsetY = 0;
    // What the transport commands last did: 0 nothing yet, 1 playing, 2 paused or stopped.
    std::uint8_t playState = 0;
    CropState crop;

    FileDialogState dlgOpen;     // "Open file"; its chosen file is remembered on close
    FileDialogState dlgSave;     // "Save Avatar"; likewise
};

} // namespace lw
