/*
 * Tests the Open command on the shared window fixture with a fake player and queued dialog
 * answers. Each open goes through the file dialog, then stop, close and open on the player. It
 * then sets the slider, the clip end, the time labels, the view placement and the status. A
 * refusal, queued in the fixture, must leave the open video and every control as they were.
 */
#include "VideoCommandsFixture.h"

namespace lw::test {
namespace {

using OpenCommand = VideoCommandsFixture;

TEST_F(OpenCommand, OpensTheChosenFileInOrder)
{
    dlgOpen.title = "Open file";
    openVideo(2500, 640, 480);

    ASSERT_EQ(dialogs.fileDialogsSeen.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogsSeen[0].title, "Open file");
    // The old video is stopped and closed before the new one opens, and play is not called.
    EXPECT_EQ(player.calls, (QStringList{"stop", "close", "open"})) << "no playback starts";
    EXPECT_EQ(events(), (QStringList{" ---> Open is clicked.", " ---> Open file clip.mp4"}));
    EXPECT_TRUE(controls.videoTrackBar->isEnabled());
    EXPECT_TRUE(controls.gettingStartedPanel->isHidden());
    EXPECT_EQ(source.fDuration, 2500);
    EXPECT_EQ(source.grabBitmap.size(), QSize(640, 480));
    // These placements match fitVideoToArea's results for a 480x320 area.
    EXPECT_EQ(source.view, (ViewPlacement{427, 320, 26, 0}));
    EXPECT_EQ(controls.labelStatus->text(), "Status: Ready to convert");
    EXPECT_EQ(cropResets, 1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OpenCommand, SliderMaximumAndClipEndFollowTheDuration)
{
    const struct {
        int durationMs;
        int maximum;
        const char* endText;
    } cases[] = {{2500, 2, "00:00:02"}, {3500, 4, "00:00:03"}, {0, 0, "00:00:00"}, {3725400, 3725, "01:02:05"}};
    for (const auto& c : cases) {
        // The slider is reset before each open, so every case starts from the same value.
        controls.videoTrackBar->setValue(0);
        openVideo(c.durationMs);
        EXPECT_EQ(controls.videoTrackBar->maximum(), c.maximum) << c.durationMs;
        EXPECT_EQ(clip.clipEndMs, c.durationMs);
        EXPECT_EQ(controls.timeEnd->text(), QString::fromLatin1(c.endText));
    }
}

TEST_F(OpenCommand, PlacesThePictureByTheAreaSize)
{
    const struct {
        int width, height;
        ViewPlacement view;
    } cases[] = {
        {640, 480, {427, 320, 26, 0}},
        {1280, 720, {480, 270, 0, 25}},
        {720, 480, {480, 320, 0, 0}},
    };
    for (const auto& c : cases) {
        openVideo(1000, c.width, c.height);
        EXPECT_EQ(source.view, c.view) << c.width << "x" << c.height;
    }
}

TEST_F(OpenCommand, SecondOpenResetsTheClipAndEndsTheLoop)
{
    openVideo(60000);
    player.position = 5000;
    // A start at 5000 and a running clip loop set the end watch that the second open must clear.
    clipCommands.trimleftbuttonClick();
    clipCommands.playtrimmedbuttonClick();
    ASSERT_TRUE(clip.clipEndWatch);

    openVideo(30000);
    EXPECT_EQ(clip.clipStartMs, 0);
    EXPECT_EQ(controls.timeStart->text(), "00:00:00");
    EXPECT_EQ(controls.timeEnd->text(), "00:00:30");
    EXPECT_FALSE(clip.clipEndWatch);
    // Opening clears the loop but does not change playState.
    EXPECT_EQ(transportState.playState, 1) << "opening leaves the transport's state";
    EXPECT_TRUE(pauseShown());
}

TEST_F(OpenCommand, CancelWritesOnlyTheFirstLine)
{
    openVideo(60000);
    player.calls.clear();
    // With no dialog answer queued, the dialog reports a cancel, so only the click is logged.
    open.openButtonClick(); // nothing queued: cancelled
    EXPECT_EQ(events().last(), " ---> Open is clicked.");
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_EQ(player.file, "/videos/clip.mp4");
}

TEST_F(OpenCommand, RefusedFileLeavesTheOpenVideoAlone)
{
    openVideo(60000);
    player.position = 7000;
    clipCommands.trimleftbuttonClick();
    const ClipState clipBefore = clip;
    const ViewPlacement viewBefore = source.view;
    player.calls.clear();

    // The refusal is checked before the player is touched, so the player receives no stop or
    // close.
    refusal = "The file has no video stream.";
    dialogs.fileAnswers.push_back(QStringLiteral("/videos/sound.mp3"));
    open.openButtonClick();

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, BoxKind::Warning);
    EXPECT_EQ(dialogs.boxes[0].text, "Cannot open the video \"sound.mp3\".\nThe file has no video stream.");
    EXPECT_TRUE(player.calls.isEmpty()) << "the player is neither stopped nor closed";
    EXPECT_EQ(player.file, "/videos/clip.mp4");
    EXPECT_EQ(clip.clipStartMs, clipBefore.clipStartMs);
    EXPECT_EQ(clip.clipEndMs, clipBefore.clipEndMs);
    EXPECT_EQ(controls.timeStart->text(), "00:00:07");
    EXPECT_EQ(source.view, viewBefore);
    // The crop was reset once by the first open, and a refused open adds no reset.
    EXPECT_EQ(cropResets, 1);
}

TEST_F(OpenCommand, RefusedFirstFileKeepsTheGettingStartedPicture)
{
    // With no video open yet, a refused file must leave the awaiting state and the getting-started
    // panel.
    refusal = "The file is empty.";
    dialogs.fileAnswers.push_back(QStringLiteral("/videos/empty.mp4"));
    open.openButtonClick();
    EXPECT_FALSE(controls.gettingStartedPanel->isHidden());
    EXPECT_FALSE(controls.videoTrackBar->isEnabled());
    EXPECT_EQ(controls.labelStatus->text(), "Status: Awaiting Video");
    EXPECT_TRUE(player.calls.isEmpty());
}

} // namespace
} // namespace lw::test
