#pragma once

#include "VideoCommandState.h"
#include "VideoControls.h"

#include <cstdint>
#include <optional>

namespace lw {

class TransportController;

// Set Start, Set End, Enter in the two time fields and Play Clip. Owns the
// clip values; the loop itself is run by the display timer.
class ClipController {
public:
    ClipController(VideoSeams seams, VideoControls controls, ClipState& clip, TransportController& transport);

    void setClipStart(std::int32_t ms);
    void setClipEnd(std::int32_t ms);

    void trimleftbuttonClick();
    void trimrightbuttonClick();
    void trimleftbuttonMouseDown();
    void trimleftbuttonMouseUp();
    void trimrightbuttonMouseDown();
    void trimrightbuttonMouseUp();
    void playtrimmedbuttonClick();
    // key: the character typed; only Enter (13) does anything.
    void timeStartKeyPress(int key);
    void timeEndKeyPress(int key);

    // What opening a video does: the whole video, no loop.
    void resetClip(std::int32_t durationMs);

    static constexpr int kEnter = 13;

private:
    // The field's text as a time in ms; nothing (after telling the user)
    // when it is no time of day.
    std::optional<std::int32_t> typedTime(const QLineEdit* field);

    VideoSeams s_;
    VideoControls c_;
    ClipState& clip_;
    TransportController& transport_;
};

} // namespace lw
