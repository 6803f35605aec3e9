/*
 * Tests the transport and clip commands on the shared window fixture. The commands are play and
 * pause, the control play, pause and stop, the four step buttons, the slider, and the periodic
 * timer3 tick. Every command writes its log line and acts on the player only when a video is open.
 * playState, the step guard and the clip end watch live in shared state that the tests set and
 * read directly. Failures inside the guarded blocks are logged and must leave the guards clear.
 */
#include "VideoCommandsFixture.h"

#include <functional>

namespace lw::test {
namespace {

using Transport = VideoCommandsFixture;

// The Pause button is shown before each row, so Unchanged and PauseShown both expect it still
// shown.
enum class Buttons { Unchanged, PlayShown, PauseShown };

// One command with its expected player calls, playState after, button shown and clip end watch.
struct Row {
    const char* name;
    std::uint8_t stateBefore;
    std::function<void(VideoCommandsFixture&)> command;
    QStringList playerCalls;
    std::uint8_t stateAfter;
    Buttons buttons;
    bool watchAfter;
};

// Each row of the transport's state table, from a state with the watch set
// and the Pause button shown, so that every change shows.
TEST_F(Transport, StateTable)
{
    // Each row starts at 5000 ms with clip 1000 to 9000. A step right seeks to 5000 + 100 = 5100,
    // and while playing it also pauses, giving state 2. Control Play from state 1 makes no call,
    // and Control Pause from 0 pauses but keeps state 0.
    const std::vector<Row> rows = {
        {"Play button", 2, [](auto& f) { f.transport.playButtonClick(); }, {"play"}, 1, Buttons::PauseShown, false},
        {"Pause button", 1, [](auto& f) { f.transport.pauseButtonClick(); }, {"pause"}, 2, Buttons::PlayShown, true},
        {"Control Play from 2", 2, [](auto& f) { f.transport.xPlayButtonClick(); }, {"play"}, 1, Buttons::Unchanged, false},
        {"Control Play from 1", 1, [](auto& f) { f.transport.xPlayButtonClick(); }, {}, 1, Buttons::Unchanged, false},
        {"Control Play from 0", 0, [](auto& f) { f.transport.xPlayButtonClick(); }, {"play"}, 1, Buttons::Unchanged, false},
        {"Control Pause from 1", 1, [](auto& f) { f.transport.xPauseButtonClick(); }, {"pause"}, 2, Buttons::Unchanged, true},
        {"Control Pause from 0", 0, [](auto& f) { f.transport.xPauseButtonClick(); }, {"pause"}, 0, Buttons::Unchanged, true},
        {"Control Stop", 1, [](auto& f) { f.transport.stopButtonClick(); }, {"stop", "positionSetTime(0)"}, 2,
         Buttons::PlayShown, true},
        {"step while playing", 1, [](auto& f) { f.transport.spSkinButton3Click(); },
         {"positionSetTime(5100)", "pause"}, 2, Buttons::PlayShown, true},
        {"step while paused", 2, [](auto& f) { f.transport.spSkinButton3Click(); }, {"positionSetTime(5100)"}, 2,
         Buttons::PlayShown, true},
        {"Play Clip from 2", 2, [](auto& f) { f.clipCommands.playtrimmedbuttonClick(); },
         {"play", "positionSetTime(1000)"}, 1, Buttons::PauseShown, true},
        {"Play Clip while playing", 1, [](auto& f) { f.clipCommands.playtrimmedbuttonClick(); },
         {"positionSetTime(1000)"}, 1, Buttons::PauseShown, true},
    };
    for (const Row& row : rows) {
        player.pretendOpen();
        player.position = 5000;
        // The clip and its end watch are set afresh, so any row that clears the watch shows it.
        clip = {1000, 9000, true};
        transportState.playState = row.stateBefore;
        controls.playButton->hide();
        controls.pauseButton->show();
        player.calls.clear();

        row.command(*this);

        EXPECT_EQ(player.calls, row.playerCalls) << row.name;
        EXPECT_EQ(transportState.playState, row.stateAfter) << row.name;
        EXPECT_EQ(clip.clipEndWatch, row.watchAfter) << row.name;
        switch (row.buttons) {
        case Buttons::Unchanged: EXPECT_TRUE(pauseShown()) << row.name; break;
        case Buttons::PlayShown: EXPECT_TRUE(playShown()) << row.name; break;
        case Buttons::PauseShown: EXPECT_TRUE(pauseShown()) << row.name; break;
        }
    }
}

TEST_F(Transport, WithoutAVideoEachCommandOnlyLogs)
{
    const std::vector<std::pair<std::function<void()>, const char*>> commands = {
        {[&] { transport.playButtonClick(); }, " ---> Play clicked."},
        {[&] { transport.pauseButtonClick(); }, " ---> Pause clicked."},
        {[&] { transport.xPlayButtonClick(); }, " ---> Play is clicked."},
        {[&] { transport.xPauseButtonClick(); }, " ---> Pause is clicked."},
        {[&] { transport.stopButtonClick(); }, " ---> Stop is clicked."},
        {[&] { transport.spSkinButton1Click(); }, " ---> 1 sec. left clicked."},
        {[&] { transport.spSkinButton2Click(); }, " ---> 0.1 sec. left clicked."},
        {[&] { transport.spSkinButton3Click(); }, " ---> 0.1 sec. right clicked."},
        {[&] { transport.spSkinButton4Click(); }, " ---> 1 sec. right clicked."},
        {[&] { clipCommands.trimleftbuttonClick(); }, " ---> Set Start clicked."},
        {[&] { clipCommands.trimrightbuttonClick(); }, " ---> Set End is clicked."},
        {[&] { clipCommands.playtrimmedbuttonClick(); }, " ---> Play Clip is clicked."},
    };
    QStringList expected;
    for (const auto& [command, line] : commands) {
        command();
        expected << line;
        // A tick after each command checks that the timer also does nothing without a video.
        transport.timer3Timer();
    }
    EXPECT_EQ(events(), expected);
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_EQ(transportState.playState, 0);
    // Steps without a video must not leave the step guard set.
    EXPECT_FALSE(transportState.stepInProgress) << "a step without a video leaves the guard clear";
    EXPECT_TRUE(playShown());
    EXPECT_EQ(controls.labelStatus->text(), "Status: Awaiting Video");
}

TEST_F(Transport, StepsAskForTheirTargetsUnclamped)
{
    player.pretendOpen();
    const struct {
        std::function<void()> click;
        int target;
    } steps[] = {
        {[&] { transport.spSkinButton1Click(); }, -600},
        {[&] { transport.spSkinButton2Click(); }, 300},
        {[&] { transport.spSkinButton3Click(); }, 500},
        {[&] { transport.spSkinButton4Click(); }, 1400},
    };
    for (const auto& step : steps) {
        player.position = 400;
        player.calls.clear();
        step.click();
        // value(0) yields an empty string when no call was made, so a missing seek fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(player.calls.value(0), QString("positionSetTime(%1)").arg(step.target));
    }
}

TEST_F(Transport, StepGuardIsClearedAfterAFailure)
{
    player.pretendOpen();
    transportState.playState = 1;
    // While playing, a step seeks and then pauses. The seek to 1000 has happened before the pause
    // throws.
    player.failOn = "pause";
    transport.spSkinButton4Click();
    EXPECT_FALSE(transportState.stepInProgress);
    EXPECT_EQ(log.lines().last(), "12:00:00-> !!! ERROR: Error player step CODELINEMARK: CLM_PlayerStep");
    player.failOn.clear();
    transport.spSkinButton4Click();
    // The guard was cleared after the failure, so this step runs: 1000 + 1000 = 2000.
    EXPECT_EQ(player.position, 2000) << "the next step works";
}

TEST_F(Transport, StepInsideAStepDoesNothing)
{
    player.pretendOpen();
    // With the guard already set, playerStep returns before any player call and leaves the guard
    // set.
    transportState.stepInProgress = true;
    transport.playerStep(1000);
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_TRUE(transportState.stepInProgress);
}

TEST_F(Transport, SliderSeeksUnlessTheTimerMovesIt)
{
    player.pretendOpen();
    controls.videoTrackBar->setMaximum(60);
    // The slider is wired as in the window, so setting its value reaches the change handler.
    QObject::connect(controls.videoTrackBar, &QSlider::valueChanged,
                     [this](int value) { transport.videoTrackBarChange(value); });
    controls.videoTrackBar->setValue(42);
    // The slider is in seconds, so 42 seeks to 42000 ms.
    EXPECT_EQ(player.calls, QStringList{"positionSetTime(42000)"});

    player.calls.clear();
    transportState.playState = 1;
    player.position = 2500;
    // 2500 ms puts the slider at 2. timer3Tag marks the timer's own move, so the handler does not
    // seek, and it is 0 again after the tick.
    transport.timer3Timer();
    EXPECT_EQ(controls.videoTrackBar->value(), 2);
    EXPECT_TRUE(player.calls.isEmpty()) << "the timer's own move does not seek";
    EXPECT_EQ(transportState.timer3Tag, 0);
}

TEST_F(Transport, TimerShowsThePositionOnlyWhilePlaying)
{
    player.pretendOpen();
    controls.videoTrackBar->setMaximum(3725);
    player.position = 65000;
    transport.timer3Timer();
    // In playState 0 the tick leaves the slider and status as they were.
    EXPECT_EQ(controls.videoTrackBar->value(), 0) << "PlayState 0: the tick changes nothing";

    transportState.playState = 1;
    transport.timer3Timer();
    // 65000 ms gives 65, and the status pairs it with the 3725 s maximum.
    EXPECT_EQ(controls.videoTrackBar->value(), 65);
    EXPECT_EQ(controls.labelStatus->text(), "00:01:05/01:02:05");

    // A shown Stop Convert button marks a running recording, so the tick moves the slider but
    // keeps the status text.
    controls.stopConvertButton->show(); // a recording runs: the status is the recording's
    controls.labelStatus->setText("Status: Converting...");
    player.position = 66000;
    transport.timer3Timer();
    EXPECT_EQ(controls.labelStatus->text(), "Status: Converting...");
    EXPECT_EQ(controls.videoTrackBar->value(), 66);

    transportState.playState = 2;
    player.position = 70000;
    transport.timer3Timer();
    EXPECT_EQ(controls.videoTrackBar->value(), 66) << "the slider does not follow a paused player";
}

TEST_F(Transport, StopRewindsAndReadiesTheStatus)
{
    openVideo(60000);
    transport.playButtonClick();
    controls.videoTrackBar->setValue(30);
    // The Pause button is pressed down so the test can see that Stop releases it.
    controls.pauseButton->setDown(true);
    transport.stopButtonClick();
    EXPECT_EQ(player.position, 0);
    EXPECT_EQ(controls.videoTrackBar->value(), 0);
    EXPECT_EQ(controls.labelStatus->text(), "Status: Ready to convert");
    EXPECT_FALSE(controls.pauseButton->isDown());
    EXPECT_TRUE(playShown());

    player.calls.clear();
    transport.xPlayButtonClick();
    // After Stop, state 2 lets the control Play start the player again.
    EXPECT_EQ(player.calls, QStringList{"play"});
}

TEST_F(Transport, ControlPauseLeavesThePauseButtonShown)
{
    openVideo(60000);
    transport.playButtonClick();
    // The control Pause sets state 2 without swapping the buttons, so the Pause button still works
    // and then shows Play.
    transport.xPauseButtonClick();
    EXPECT_EQ(transportState.playState, 2);
    EXPECT_TRUE(pauseShown());
    player.calls.clear();
    transport.pauseButtonClick();
    EXPECT_EQ(player.calls, QStringList{"pause"});
    EXPECT_TRUE(playShown());
}

TEST_F(Transport, ClipEndLoopsOrEndsTheRecording)
{
    openVideo(60000);
    clip.clipStartMs = 1000;
    clip.clipEndMs = 4000;
    clipCommands.playtrimmedbuttonClick();
    player.calls.clear();

    player.position = 3990;
    transport.timer3Timer();
    // At 3990 ms the clip end of 4000 is not reached. At 4000 the loop seeks back to the clip
    // start 1000.
    EXPECT_TRUE(player.calls.isEmpty());
    player.position = 4000;
    transport.timer3Timer();
    EXPECT_EQ(player.calls, QStringList{"positionSetTime(1000)"});
    EXPECT_EQ(recordingStops, 0);

    // During a recording, reaching the clip end stops the recording instead of looping.
    recording = true;
    player.calls.clear();
    player.position = 4050;
    transport.timer3Timer();
    EXPECT_EQ(recordingStops, 1);
    EXPECT_TRUE(player.calls.isEmpty()) << "the recording's Stop rewinds, not the loop";
}

TEST_F(Transport, PlayButtonEndsTheLoop)
{
    openVideo(60000);
    clip.clipEndMs = 4000;
    clipCommands.playtrimmedbuttonClick();
    transport.playButtonClick();
    player.calls.clear();
    player.position = 5000;
    // The Play button cleared the end watch, so 5000 ms past the end makes no seek.
    transport.timer3Timer();
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(Transport, TimerFailureIsReportedAndTheTagCleared)
{
    openVideo(60000);
    clip.clipEndMs = 4000;
    clipCommands.playtrimmedbuttonClick();
    player.position = 5000;
    controls.stopConvertButton->show();
    // The recording's Stop is the only thing here that can throw.
    int throws = 0;
    // A second controller shares the fixture's seams, controls and state. Its recording link
    // reports a running recording, and its other function counts and throws.
    TransportController failing{seams, controls, transportState, clip,
                                RecordingLink{[] { return true; }, [&] {
                                                  ++throws;
                                                  throw std::runtime_error("assembly");
                                              }}};
    failing.timer3Timer();
    // The throw happens once, is caught and logged, and the timer tag is cleared.
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(transportState.timer3Tag, 0);
    EXPECT_EQ(log.lines().last(), "12:00:00-> !!! ERROR: Error on timer CODELINEMARK: CLM_Timer3Timer");
}

} // namespace
} // namespace lw::test
