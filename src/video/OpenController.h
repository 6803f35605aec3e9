#pragma once

#include "VideoCommandState.h"
#include "VideoControls.h"

#include <QString>

#include <functional>

namespace lw {

class ClipController;
struct FileDialogState;

struct OpenLinks {
    // Why a file cannot be shown (cannot be read, no video stream, no
    // picture size); empty when it can. Asked before anything changes.
    std::function<QString(const QString& path)> refusal;
    // The crop overlay around the whole new picture.
    std::function<void()> cropReset;
};

// Open Video: the open dialog, loading into the player, the fitted picture,
// the slider's range, the clip and crop resets. Owns the video's size and
// placement.
class OpenController {
public:
    OpenController(VideoSeams seams, VideoControls controls, VideoSourceState& source, FileDialogState& dlgOpen,
                   ClipController& clip, OpenLinks links);

    void openButtonClick();

private:
    bool refuse(const QString& path);
    void load(const QString& path);

    VideoSeams s_;
    VideoControls c_;
    VideoSourceState& source_;
    FileDialogState& dlgOpen_;
    ClipController& clip_;
    OpenLinks links_;
};

} // namespace lw
