#pragma once

#include "CropState.h"
#include "VideoCommandState.h"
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

    // Opening, the transport and the clip commands.
    VideoSourceState source;
    TransportState transport;
    ClipState clip;
    CropState crop;

    FileDialogState dlgOpen;     // "Open file"; its chosen file is remembered on close
    FileDialogState dlgSave;     // "Save Avatar"; likewise
};

} // namespace lw
