/*
 * Maps the transport buttons, the step buttons, the slider and a periodic timer onto the
 * MediaPlayer. It keeps a play state in TransportState (1 playing, 2 paused or stopped, 0 opened
 * but not yet played) and swaps the Play and Pause buttons to match. Every command does nothing
 * while no file is open. During playback the timer moves the slider and watches for the clip's
 * end. timer3Tag marks the timer's own slider updates, so that videoTrackBarChange does not seek
 * on them.
 */
#include "TransportController.h"

#include "ClipTime.h"
#include "ErrorReporter.h"
#include "EventLog.h"
#include "MediaPlayer.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <exception>

namespace lw {

bool videoOpen(const MediaPlayer& player)
{
    // The player reports an empty name when no video is open.
    return !player.filenameOrUrl().isEmpty();
}

TransportController::TransportController(VideoSeams seams, VideoControls controls, TransportState& state,
                                         ClipState& clip, RecordingLink recording)
    : s_(seams), c_(controls), state_(state), clip_(clip), recording_(std::move(recording))
{
}

void TransportController::showPauseButton()
{
    c_.playButton->hide();
    c_.pauseButton->show();
}

void TransportController::showPlayButton()
{
    c_.playButton->show();
    c_.pauseButton->hide();
}

void TransportController::playButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Play clicked."));
    if (!videoOpen(s_.player))
        return;
    // Pressing Play turns off the clip-end watch, so playback runs on past the clip's end.
    clip_.clipEndWatch = false;
    s_.player.play();
    state_.playState = 1;
    showPauseButton();
}

void TransportController::pauseButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Pause clicked."));
    if (!videoOpen(s_.player))
        return;
    s_.player.pause();
    state_.playState = 2;
    showPlayButton();
}

// Also plays from PlayState 0 (opened, nothing played yet), as the Play
// button does: a Play command that silently does nothing would look broken.
void TransportController::xPlayButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Play is clicked."));
    if (!videoOpen(s_.player))
        return;
    clip_.clipEndWatch = false;
    // Play is called only when not already playing, so a repeated command makes no second call.
    if (state_.playState != 1)
        s_.player.play();
    state_.playState = 1;
}

void TransportController::xPauseButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Pause is clicked."));
    if (!videoOpen(s_.player))
        return;
    pausePlayer();
    // Pausing from state 0 leaves the state at 0; only playing becomes paused.
    if (state_.playState == 1)
        state_.playState = 2;
}

void TransportController::stopButtonClick()
{
    try {
        s_.log.logEvent(QStringLiteral(" ---> Stop is clicked."));
        if (!videoOpen(s_.player))
            return;
        // Releases any pressed look the buttons may still show.
        for (QPushButton* button : {c_.playtrimmedbutton, c_.playButton, c_.pauseButton})
            button->setDown(false);
        s_.player.stop();
        s_.player.positionSetTime(0);
        c_.videoTrackBar->setValue(0);
        c_.labelStatus->setText(QStringLiteral("Status: Ready to convert"));
        // A stop leaves state 2, as a pause does, with the position back at 0.
        state_.playState = 2;
        showPlayButton();
    } catch (const std::exception&) {
        s_.errors.reportError(QStringLiteral("Error stop playing"), QStringLiteral("CLM_StopButtonClick"));
    }
}

void TransportController::spSkinButton1Click()
{
    s_.log.logEvent(QStringLiteral(" ---> 1 sec. left clicked."));
    playerStep(-1000);
}

void TransportController::spSkinButton2Click()
{
    s_.log.logEvent(QStringLiteral(" ---> 0.1 sec. left clicked."));
    playerStep(-100);
}

void TransportController::spSkinButton3Click()
{
    s_.log.logEvent(QStringLiteral(" ---> 0.1 sec. right clicked."));
    playerStep(100);
}

void TransportController::spSkinButton4Click()
{
    s_.log.logEvent(QStringLiteral(" ---> 1 sec. right clicked."));
    playerStep(1000);
}

void TransportController::playerStep(int step)
{
    // A step asked for while another is still running is ignored; the flag is cleared again even
    // after an error.
    if (state_.stepInProgress)
        return;
    state_.stepInProgress = true;
    try {
        if (videoOpen(s_.player)) {
            // Targets before 0 or past the end are left to the player, which clamps them.
            const int position = s_.player.positionGetTime();
            s_.player.positionSetTime(position + step);
            // Pause is called whenever the state is not already 2, which includes state 0.
            if (state_.playState != 2)
                s_.player.pause();
            state_.playState = 2;
            showPlayButton();
        }
    } catch (const std::exception&) {
        s_.errors.reportError(QStringLiteral("Error player step"), QStringLiteral("CLM_PlayerStep"));
    }
    state_.stepInProgress = false;
}

void TransportController::pausePlayer()
{
    try {
        s_.player.pause();
    } catch (const std::exception&) {
        s_.errors.reportError(QStringLiteral("Error pause player"), QStringLiteral("CLM_PausePlayer"));
    }
}

void TransportController::videoTrackBarChange(int value)
{
    // Ignores slider changes made by timer3Timer itself; acting on them would seek to the slider's
    // whole second and pull the picture back.
    if (state_.timer3Tag != 0)
        return;
    // The slider works in seconds, so a value of 75 seeks to 75000 ms.
    s_.player.positionSetTime(value * 1000);
}

void TransportController::timer3Timer()
{
    state_.timer3Tag = 1;
    if (state_.playState == 1) {
        try {
            showPosition();
            watchClipEnd();
        } catch (const std::exception&) {
            s_.errors.reportError(QStringLiteral("Error on timer"), QStringLiteral("CLM_Timer3Timer"));
        }
    }
    state_.timer3Tag = 0;
}

void TransportController::showPosition()
{
    c_.videoTrackBar->setValue(roundMsToSeconds(s_.player.positionGetTime()));
    if (c_.stopConvertButton->isHidden())
        c_.labelStatus->setText(secondsToTimeFormatted(c_.videoTrackBar->value()) + QLatin1Char('/') +
                                secondsToTimeFormatted(c_.videoTrackBar->maximum()));
}

void TransportController::watchClipEnd()
{
    // Acts only when the watch is on and playback has reached clipEndMs.
    if (!clip_.clipEndWatch || s_.player.positionGetTime() < clip_.clipEndMs)
        return;
    // During a recording the clip end stops the recording; otherwise playback loops back to the
    // clip start.
    if (recording_.running && recording_.running())
        recording_.stop();
    else
        s_.player.positionSetTime(clip_.clipStartMs);
}

} // namespace lw
