#pragma once

#include "VideoCommandState.h"
#include "VideoControls.h"

#include <functional>

namespace lw {

// What the display timer needs from a running recording.
struct RecordingLink {
    std::function<bool()> running; // the capture timer Timer1 is enabled
    std::function<void()> stop;    // the recording's Stop with its assembly
};

// Play, Pause, the Control menu's Play/Pause/Stop, the four steps, the
// position slider and the display timer Timer3. Owns the PlayState.
class TransportController {
public:
    TransportController(VideoSeams seams, VideoControls controls, TransportState& state, ClipState& clip,
                        RecordingLink recording = {});

    void playButtonClick();
    void pauseButtonClick();
    void xPlayButtonClick();
    void xPauseButtonClick();
    void stopButtonClick();
    void spSkinButton1Click();
    void spSkinButton2Click();
    void spSkinButton3Click();
    void spSkinButton4Click();
    void videoTrackBarChange(int value);
    void timer3Timer();

    void playerStep(int step);
    void pausePlayer();

    // The Play/Pause pair: one of the two is shown at a time.
    void showPauseButton();
    void showPlayButton();

    TransportState& state() { return state_; }

private:
    void showPosition();
    void watchClipEnd();

    VideoSeams s_;
    VideoControls c_;
    TransportState& state_;
    ClipState& clip_;
    RecordingLink recording_;
};

} // namespace lw
