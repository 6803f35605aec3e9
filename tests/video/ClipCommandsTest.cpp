/*
 * Drives the clip commands through VideoCommandsFixture and its recording player. The tests check
 * how setting or typing a start or end moves the other to keep start before end, and what the time
 * fields show. They also cover bold fields while a button is held, refused typed times and the
 * clip loop on timer ticks.
 */
#include "VideoCommandsFixture.h"

#include <QTest>

namespace lw::test {
namespace {

using ClipCommands = VideoCommandsFixture;

TEST_F(ClipCommands, SetStartAndSetEndKeepTheStartBeforeTheEnd)
{
    // Setting the start past the end pushes the end along, and setting the end before the start
    // pulls the start back; fields show whole seconds, so 5700 ms reads 00:00:05.
    const struct {
        const char* name;
        bool setStart;
        int position, startBefore, endBefore;
        int start, end;
        const char* startText;
        const char* endText;
    } cases[] = {
        {"start inside", true, 5700, 0, 30000, 5700, 30000, "00:00:05", "00:00:30"},
        {"start past the end", true, 40000, 0, 30000, 40000, 40000, "00:00:40", "00:00:40"},
        {"end before the start", false, 3000, 5000, 60000, 3000, 3000, "00:00:03", "00:00:03"},
        {"end inside", false, 45000, 5000, 60000, 5000, 45000, "00:00:05", "00:00:45"},
    };
    for (const auto& c : cases) {
        player.pretendOpen();
        clipCommands.setClipStart(c.startBefore);
        clipCommands.setClipEnd(c.endBefore);
        player.position = c.position;
        c.setStart ? clipCommands.trimleftbuttonClick() : clipCommands.trimrightbuttonClick();
        EXPECT_EQ(clip.clipStartMs, c.start) << c.name;
        EXPECT_EQ(clip.clipEndMs, c.end) << c.name;
        EXPECT_EQ(controls.timeStart->text(), QString::fromLatin1(c.startText)) << c.name;
        EXPECT_EQ(controls.timeEnd->text(), QString::fromLatin1(c.endText)) << c.name;
    }
    EXPECT_TRUE(player.calls.isEmpty()) << "the buttons leave playback alone";
}

TEST_F(ClipCommands, FieldIsBoldWhileTheButtonIsHeld)
{
    QPushButton setStart;
    // The button's pressed and released signals drive the handlers, so the start field goes
    // through real Qt mouse events.
    QObject::connect(&setStart, &QPushButton::pressed, [this] { clipCommands.trimleftbuttonMouseDown(); });
    QObject::connect(&setStart, &QPushButton::released, [this] { clipCommands.trimleftbuttonMouseUp(); });
    setStart.resize(60, 28);
    QTest::mousePress(&setStart, Qt::LeftButton);
    EXPECT_TRUE(controls.timeStart->font().bold());
    EXPECT_FALSE(controls.timeEnd->font().bold());
    QTest::mouseRelease(&setStart, Qt::LeftButton);
    EXPECT_FALSE(controls.timeStart->font().bold());

    clipCommands.trimrightbuttonMouseDown();
    EXPECT_TRUE(controls.timeEnd->font().bold());
    clipCommands.trimrightbuttonMouseUp();
    EXPECT_FALSE(controls.timeEnd->font().bold());
}

TEST_F(ClipCommands, EnterInTheStartFieldAppliesTheTypedTime)
{
    openVideo(60000);
    controls.timeStart->setFocus();
    controls.timeStart->selectAll();
    // The keys are digits only, yet the next assertion requires 00:01:30, so the colons come from
    // the field itself.
    QTest::keyClicks(controls.timeStart, "000130");
    ASSERT_EQ(controls.timeStart->text(), "00:01:30");
    clipCommands.timeStartKeyPress(ClipController::kEnter);
    // 90 s lies past the 60 s end, so applying the start pushes the end to 90000 and rewrites the
    // end field.
    EXPECT_EQ(clip.clipStartMs, 90000);
    EXPECT_EQ(clip.clipEndMs, 90000);
    EXPECT_EQ(controls.timeEnd->text(), "00:01:30");
    EXPECT_EQ(events().last(), " ---> Pressed Enter on Movie Start Time (Input Settings).");
}

TEST_F(ClipCommands, EnterInTheEndFieldMovesTheStartBack)
{
    openVideo(60000);
    clipCommands.setClipStart(20000);
    // A 10 s end before the 20 s start pulls the start back to 10 s; only the start field is
    // reformatted.
    controls.timeEnd->setText("0:00:10");
    clipCommands.timeEndKeyPress(ClipController::kEnter);
    EXPECT_EQ(clip.clipEndMs, 10000);
    EXPECT_EQ(clip.clipStartMs, 10000);
    EXPECT_EQ(controls.timeStart->text(), "00:00:10");
    EXPECT_EQ(controls.timeEnd->text(), "0:00:10") << "the field keeps the text as typed";
}

TEST_F(ClipCommands, OtherKeysAndNoVideoDoNothing)
{
    controls.timeStart->setText("00:00:30");
    // With no video open, Enter changes nothing and logs nothing.
    clipCommands.timeStartKeyPress(ClipController::kEnter);
    clipCommands.timeEndKeyPress(ClipController::kEnter);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(clip.clipStartMs, 0);

    openVideo(60000);
    controls.timeStart->setText("00:00:30");
    // Only Enter applies a typed time.
    clipCommands.timeStartKeyPress('5');
    EXPECT_EQ(clip.clipStartMs, 0);
}

TEST_F(ClipCommands, InvalidTimeIsShownAndChangesNothing)
{
    openVideo(60000);
    clipCommands.setClipStart(5000);
    controls.timeEnd->setText("25:61:00");
    const int linesBefore = static_cast<int>(log.lines().size());
    // Hour 25 and minute 61 are refused: one error box, clip and start field unchanged, one log
    // line added.
    clipCommands.timeEndKeyPress(ClipController::kEnter);

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(dialogs.boxes[0].text, "'25:61:00' is not a valid time");
    EXPECT_EQ(clip.clipStartMs, 5000);
    EXPECT_EQ(clip.clipEndMs, 60000);
    EXPECT_EQ(controls.timeStart->text(), "00:00:05");
    EXPECT_EQ(log.lines().size(), linesBefore + 1) << "only the event line";

    controls.timeEnd->setText("00:00:30");
    clipCommands.timeEndKeyPress(ClipController::kEnter);
    EXPECT_EQ(clip.clipEndMs, 30000) << "the program goes on";
}

TEST_F(ClipCommands, BlankInAFieldIsNoTime)
{
    openVideo(60000);
    // The blank inside the minutes makes the time unreadable, so it is refused.
    controls.timeStart->setText("00:1 :30");
    clipCommands.timeStartKeyPress(ClipController::kEnter);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(clip.clipStartMs, 0);
}

TEST_F(ClipCommands, PlayClipLoopsFromStartToEnd)
{
    openVideo(60000);
    clip.clipStartMs = 2000;
    clip.clipEndMs = 2000; // a clip of length 0 jumps back on every tick
    clipCommands.playtrimmedbuttonClick();
    // Looking from the first play skips calls made while opening: playback starts, then jumps to
    // the clip start.
    EXPECT_EQ(player.calls.mid(player.calls.indexOf("play")), (QStringList{"play", "positionSetTime(2000)"}));
    for (int tick = 0; tick < 3; ++tick) {
        player.calls.clear();
        player.position = 2000 + 40 * tick;
        // Each tick finds the position at or past the 2000 ms end and seeks back to the start.
        transport.timer3Timer();
        EXPECT_EQ(player.calls, QStringList{"positionSetTime(2000)"}) << tick;
    }
}

} // namespace
} // namespace lw::test
