// The real main window with the FFmpeg player: a generated video opened
// through the open dialog, refused files, the clip loop and a recording from
// Start to the written GIF. Screenshots of each stage go to the build folder.

#include "AppFixture.h"
#include "CropField.h"
#include "MediaPlayer.h"
#include "PlayerWait.h"
#include "GifDocument.h"
#include "TempDir.h"
#include "VideoFixtures.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace lw::test {
namespace {

using testvideo::waitUntil;

// Fixture for the real program. One set of generated media files is made per suite and shared by
// all of its tests.
class VideoWindow : public AppFixture {
protected:
    static void SetUpTestSuite()
    {
        dir = std::make_unique<testvideo::TempDir>();
        // A 640 by 480 moving-pattern video of 3000 ms is written losslessly as clip.mkv. The same
        // recipe shortened to 2000 ms gives short.mp4, from which the truncated and corrupt copies
        // are made.
        testvideo::VideoRecipe recipe = testvideo::silentRecipe(640, 480, 3000, testvideo::Pattern::Moving);
        testvideo::writeLosslessVideo(dir->file("clip.mkv"), recipe);
        recipe.durationMs = 2000;
        testvideo::writeH264Video(dir->file("short.mp4"), recipe);
        testvideo::writeTruncatedCopy(dir->file("short.mp4"), dir->file("truncated.mp4"), 3000);
        testvideo::writeCorruptCopy(dir->file("short.mp4"), dir->file("corrupt.mp4"));
        // The remaining files must be refused: text with a video extension, audio without a
        // picture, and an empty file.
        testvideo::writeTextFile(dir->file("notes.mp4"), "not a video\n");
        testvideo::writeAudioOnly(dir->file("sound.mkv"), 1000);
        testvideo::writeEmptyFile(dir->file("empty.mp4"));
    }
    static void TearDownTestSuite()
    {
        // Releases the temporary folder once every test in the suite has run.
        dir.reset();
    }

    static QString video(const char* name) { return QString::fromStdString(dir->file(name)); }

    // The program as users get it: no player handed in, so it plays on FFmpeg.
    void startRealProgram()
    {
        program = std::make_unique<Program>(options(), shell, dialogs);
        program->start();
        // Waits until the window is actually exposed, so grabs and mouse clicks reach a drawn
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    const MainWindowUi& ui() { return window().ui(); }

    void openThroughDialog(const QString& path)
    {
        // The fake dialogs answer the next open dialog with this path, and clicking Open then
        // opens it.
        dialogs.fileAnswers.push_back(path);
        QTest::mouseClick(ui().openButton, Qt::LeftButton);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A picture counts as shown once the player has a non-null current frame.
    bool pictureShown() { return !program->player().frameGetCurrent().isNull(); }

    void shoot(const char* name)
    {
        // Lets pending events run before grabbing, so the screenshot shows the latest repaint. A
        // failed save fails the test.
        testvideo::runEvents(60);
        ASSERT_TRUE(window().grab().save(QStringLiteral(LW_SCREENSHOT_DIR "/") + name));
    }

    static inline std::unique_ptr<testvideo::TempDir> dir;
};

TEST_F(VideoWindow, OpensAGeneratedVideo)
{
    startRealProgram();
    openThroughDialog(video("clip.mkv"));

    EXPECT_EQ(program->player().filenameOrUrl(), video("clip.mkv"));
    EXPECT_TRUE(ui().gettingStartedPanel->isHidden());
    EXPECT_TRUE(ui().videoTrackBar->isEnabled());
    // The 3000 ms clip gives a track bar maximum of 3 and an end time of 00:00:03.
    EXPECT_EQ(ui().videoTrackBar->maximum(), 3);
    EXPECT_EQ(ui().timeStart->text(), "00:00:00");
    EXPECT_EQ(ui().timeEnd->text(), "00:00:03");
    EXPECT_EQ(ui().labelStatus->text(), "Status: Ready to convert");
    EXPECT_EQ(state().source.view, (ViewPlacement{427, 320, 26, 0}));
    EXPECT_EQ(ui().edWidth->value(), 640);
    EXPECT_EQ(ui().edHeight->value(), 480);
    EXPECT_TRUE(logLines().contains(eventLine(" ---> Open file clip.mkv")));
    EXPECT_TRUE(dialogs.boxes.empty());

    // Stepping forward while paused must show a frame at exactly 1000 ms, giving the grab a
    // picture to check.
    click(ui().spSkinButton4); // 1 s forward: a picture while paused
    ASSERT_TRUE(waitUntil([&] { return pictureShown() && program->player().positionGetTime() == 1000; }));
    shoot("video-open.png");
    const QImage shot = window().grab().toImage();
    const QPoint panel = ui().panelB->pos();
    EXPECT_EQ(shot.pixelColor(panel + QPoint(10, 160)), QColor(Qt::black)) << "margin beside the picture";
    EXPECT_NE(shot.pixelColor(panel + QPoint(240, 200)), QColor(Qt::black)) << "the picture itself";
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(VideoWindow, RefusedFilesLeaveTheOpenVideoAsItWas)
{
    startRealProgram();
    openThroughDialog(video("clip.mkv"));
    click(ui().spSkinButton4);
    // Setting the start at the 1000 ms position gives the clip start that every refused open must
    // keep.
    click(ui().trimleftbutton);
    ASSERT_EQ(state().clip.clipStartMs, 1000);
    const int linesBefore = static_cast<int>(logLines().size());

    // Each bad file must raise exactly one warning that names it, and must change nothing about
    // the open video: not its position, its clip bounds, the time fields or the track bar.
    for (const char* name : {"notes.mp4", "empty.mp4", "sound.mkv", "truncated.mp4", "corrupt.mp4"}) {
        dialogs.boxes.clear();
        openThroughDialog(video(name));
        ASSERT_EQ(dialogs.boxes.size(), 1u) << name;
        EXPECT_EQ(dialogs.boxes[0].kind, BoxKind::Warning) << name;
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith(QStringLiteral("Cannot open the video \"%1\".\n").arg(name)))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(program->player().filenameOrUrl(), video("clip.mkv")) << name;
        EXPECT_EQ(program->player().positionGetTime(), 1000) << name;
        EXPECT_EQ(state().clip.clipStartMs, 1000) << name;
        EXPECT_EQ(state().clip.clipEndMs, 3000) << name;
        EXPECT_EQ(ui().timeStart->text(), "00:00:01") << name;
        EXPECT_EQ(ui().videoTrackBar->maximum(), 3) << name;
    }
    // Only the log lines written after the refused opens are searched.
    EXPECT_FALSE(logLines().mid(linesBefore).join('\n').contains("Open file ")) << "no open was logged";
    EXPECT_TRUE(errorLines().isEmpty());

    click(ui().playButton); // the kept video still plays
    // Playing from the kept 1000 ms position must pass 1300 ms.
    EXPECT_TRUE(waitUntil([&] { return program->player().positionGetTime() > 1300; }));
}

TEST_F(VideoWindow, PlayClipLoopsOnTheRealPlayer)
{
    startRealProgram();
    openThroughDialog(video("clip.mkv"));
    // Times are typed with a single-digit hour and confirmed with Return, and must be read as 1000
    // and 2000 ms.
    ui().timeStart->setText("0:00:01");
    QTest::keyClick(ui().timeStart, Qt::Key_Return);
    ui().timeEnd->setText("0:00:02");
    QTest::keyClick(ui().timeEnd, Qt::Key_Return);
    ASSERT_EQ(state().clip.clipStartMs, 1000);
    ASSERT_EQ(state().clip.clipEndMs, 2000);

    click(ui().playtrimmedbutton);
    // Play Clip hides the Play button while it runs.
    EXPECT_TRUE(ui().playButton->isHidden());
    int latest = 0;
    bool jumpedBack = false;
    // Round the one-second clip until it starts over.
    waitUntil([&] {
        const int position = program->player().positionGetTime();
        // A drop of more than 500 ms counts as the loop starting over, for example from 1950 back
        // to 1000; smaller drops do not count.
        jumpedBack = jumpedBack || position < latest - 500;
        latest = position;
        EXPECT_LT(position, 2000 + 200) << "at most a tick and a frame past the end";
        return jumpedBack;
    }, 8000);
    // The last position seen after the jump must lie inside the clip again, at or above its 1000
    // ms start.
    EXPECT_TRUE(jumpedBack);
    EXPECT_GE(latest, 1000);
}

TEST_F(VideoWindow, RecordsTheClipIntoAGif)
{
    startRealProgram();
    openThroughDialog(video("clip.mkv"));
    ui().timeEnd->setText("00:00:02");
    QTest::keyClick(ui().timeEnd, Qt::Key_Return);
    // Crops from x 160 with a width of 320, the middle half of the 640-pixel frame.
    ui().edLeft->setValue(160);
    ui().edWidth->setValue(320);

    click(ui().startConvertButton);
    // Start runs timer1, shows the Stop button and sets the converting status.
    ASSERT_TRUE(ui().timer1->isActive());
    EXPECT_FALSE(ui().stopConvertButton->isHidden());
    EXPECT_EQ(ui().labelStatus->text(), "Status: Converting...");
    // Waits until the recording passes 800 ms before taking the mid-recording screenshot.
    ASSERT_TRUE(waitUntil([&] { return program->player().positionGetTime() > 800; }));
    shoot("recording.png");

    // The display timer sees the clip end and runs the recording's Stop.
    ASSERT_TRUE(waitUntil([&] { return !ui().timer1->isActive(); }, 5000));
    // Writing the GIF ends by opening out.html through the shell; up to 10 seconds are allowed.
    ASSERT_TRUE(waitUntil([&] { return !shell.opened.isEmpty(); }, 10000));
    EXPECT_TRUE(shell.opened.front().endsWith("/out.html"));
    // The GIF is written to the program's work folder and must not be empty.
    EXPECT_TRUE(QFileInfo(state().workDir + "/out.gif").size() > 0);
    EXPECT_TRUE(ui().stopConvertButton->isHidden());
    EXPECT_EQ(ui().labelStatus->text(), "Status: Conversion done");
    EXPECT_EQ(state().transport.playState, 2);
    EXPECT_TRUE(ui().pauseButton->isHidden());
    EXPECT_GE(state().avatarGif->frameCount(), 8) << "about ten frames a second for one second";
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
    shoot("after-recording.png");
}

} // namespace
} // namespace lw::test
