/*
 * Exercises RecordingController against fake window, player, dialogs and shell, with a real
 * EventLog, ErrorReporter and QTimer and a temporary home folder. Start refuses a clip under one
 * second before it checks for an open video, and also refuses a bad GIF size, a crop without area
 * or an avatar too large for memory; otherwise it restarts the player at the clip start and arms
 * timer1. Each timer1Timer tick grabs the player's picture and keeps the crop scaled to the fitted
 * size. Stop assembles the kept frames into avatarGif, writes out.gif and out.html under the work
 * folder and opens the page; Preview and Save reuse that document, so most tests record and stop
 * first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "ErrorReporter.h"
#include "EventLog.h"
#include "FakeSeams.h"
#include "FileDialogState.h"
#include "GifDocument.h"
#include "LocalColorMap.h"
#include "RecordingController.h"
#include "RecordingFakes.h"

namespace lw {
namespace {

using test::FakeDialogs;
using test::FakePlayer;
using test::FakeShell;
using test::FakeWindow;
using test::PlainFrameAdder;

std::vector<std::string> asStrings(const QStringList& lines)
{
    std::vector<std::string> out;
    for (const QString& l : lines)
        out.push_back(l.toStdString());
    return out;
}

QImage greyPicture(int grey)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    return image;
}

struct ControllerTest : testing::Test {
    QTemporaryDir home;
    // The clock always reads T, so expected log lines can be compared whole.
    EventLog log{[] { return QString("T"); }};
    ErrorReporter errors{log};
    FakeDialogs dialogs;
    FakeShell shell;
    FakeWindow window;
    FakePlayer player;
    FileDialogState saveDialog;
    PlainFrameAdder adder;
    std::unique_ptr<GifDocument> avatarGif = std::make_unique<GifDocument>();
    QString workDirText;
    QTimer timer1;
    // The controller holds references to the fixture's members, declared above it so they are
    // built first; it writes avatarGif and workDirText back.
    RecordingController controller{{window, player, log, errors, dialogs, shell, saveDialog,
                                    [this] { return home.path(); }, adder.adder(), avatarGif,
                                    workDirText, timer1}};

    ControllerTest()
    {
        player.file = "/videos/clip.mkv";
        // A 640 x 480 picture gives the source size logged at Start.
        player.picture = greyPicture(50);
    }

    QString workDir() const { return home.path() + "/Quillmark/Loopwright"; }

    // A recording of `count` ticks, grey 10, 20, ... on screen.
    void record(int count)
    {
        // Start arms timer1; each direct timer1Timer call then captures the picture on screen,
        // grey 10 * k.
        controller.startConvertButtonClick();
        for (int k = 1; k <= count; ++k) {
            player.picture = greyPicture(10 * k);
            controller.timer1Timer();
        }
    }
    std::vector<std::string> linesFrom(int first) const
    {
        return asStrings(log.lines().mid(first));
    }
};

TEST_F(ControllerTest, ShortClipIsRefusedBeforeTheMissingVideoAndKeepsTheFrames)
{
    record(2);
    // 999 ms is one short of the second Start needs; a later test shows 1000 is accepted.
    window.clipEnd = window.clipStart + 999;
    player.file.clear();
    const auto before = log.lines().size();
    // The clip length is checked first, so the emptied file name is never reached and the recorded
    // frames survive.
    controller.startConvertButtonClick();
    EXPECT_EQ(linesFrom(before),
              (std::vector<std::string>{
                  "T ---> Start is clicked.",
                  "T ---> Trimmed part of the video is less than 1 second.\r\nPlease set larger interval.."}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.toStdString(),
              "Trimmed part of the video is less than 1 second.\r\nPlease set larger interval.");
    EXPECT_EQ(controller.frames().size(), 2u);
}

TEST_F(ControllerTest, MissingVideoEmptiesTheFramesAndWarnsThenLogs)
{
    record(2);
    player.file.clear();
    const auto before = log.lines().size();
    // Reset so that any call to enterRecording during the refused Start would show.
    window.entered = 0;
    controller.startConvertButtonClick();
    EXPECT_EQ(linesFrom(before),
              (std::vector<std::string>{"T ---> Start is clicked.",
                                        "T ---> File is not open: Open video file at first!"}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Open video file at first!");
    // Unlike the short-clip refusal, a missing video clears the kept frames.
    EXPECT_TRUE(controller.frames().empty());
    EXPECT_EQ(window.entered, 0);
}

TEST_F(ControllerTest, OneSecondIsEnoughAndAStepInProgressIgnoresStart)
{
    window.clipEnd = window.clipStart + 1000;
    // While a step is in progress, Start returns without arming the timer or showing a box.
    window.step = true;
    controller.startConvertButtonClick();
    EXPECT_FALSE(timer1.isActive());
    window.step = false;
    controller.startConvertButtonClick();
    EXPECT_TRUE(timer1.isActive());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ControllerTest, StartLogsSixLinesAndRestartsThePlayerAtTheClipStart)
{
    window.clipStart = 61500;
    window.clipEnd = 3723000;
    // The log expects left 40, top 60, width 200 and height 100, so 59.5 rounds up and 200.5 down,
    // as rounding halves to even gives.
    window.crop = {40.4, 59.5, 200.5, 99.6};
    window.fps = 16;
    window.size = "128*128";
    window.alternation = true;
    controller.startConvertButtonClick();
    // 61500 ms logs as 00:01:01 with the half second dropped and 3723000 as 01:02:03; a true
    // alternation logs as -1.
    EXPECT_EQ(asStrings(log.lines()),
              (std::vector<std::string>{
                  "T ---> Start is clicked.",
                  "T --->  Start recording: start time=00:01:01, end time=01:02:03",
                  "       source width=640, source heigh=480",
                  "       crop top=60, crop left=40, crop height=100, crop width=200",
                  "       frame rate=16",
                  "       avatar size=128*128",
                  "       alternation=-1"}));
    // The player is stopped, played and then sought to the clip start, in that order.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"stop", "play", "seek 61500"}));
    EXPECT_TRUE(timer1.isActive());
    EXPECT_EQ(window.play, 1);
    EXPECT_EQ(window.entered, 1);
    EXPECT_EQ(controller.avatarWidth(), 128);
    EXPECT_EQ(controller.crop().width, 200);
}

struct SizeRefusal {
    const char* text;
    std::vector<std::string> reports;
    bool refused;
};

class SizeRefusalTest : public ControllerTest, public testing::WithParamInterface<SizeRefusal> {};

TEST_P(SizeRefusalTest, ReportsParseFailuresAndRefusesWhatGivesNoAvatar)
{
    // Parse failures are queued in the error reporter, and a size that yields no avatar is refused
    // with a box before the player or window is touched.
    window.size = GetParam().text;
    controller.startConvertButtonClick();
    EXPECT_EQ(asStrings(errors.pending()), GetParam().reports);
    EXPECT_EQ(!timer1.isActive(), GetParam().refused);
    EXPECT_EQ(window.entered, GetParam().refused ? 0 : 1);
    EXPECT_EQ(player.calls.empty(), GetParam().refused);
    if (GetParam().refused) {
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_TRUE(dialogs.boxes[0].text.contains("GIF size"));
    }
}

// A space before the star spoils the width while a leading space is accepted; 70000 is refused,
// though 65535 gets through to the memory check in a later test.
INSTANTIATE_TEST_SUITE_P(
    Texts, SizeRefusalTest,
    testing::Values(SizeRefusal{"abc", {"Could not get height from resolution"}, true},
                    SizeRefusal{"0*0", {}, true},
                    SizeRefusal{"100*", {"Could not get height from resolution"}, true},
                    SizeRefusal{"100 *100", {"Could not get width from resolution"}, true},
                    SizeRefusal{" 100*100", {}, false}, SizeRefusal{"70000*100", {}, true}));

TEST_F(ControllerTest, CropWithoutAreaIsRefused)
{
    // A width of 0.4 rounds to nothing, so the crop has no area.
    window.crop = {10, 10, 0.4, 50};
    controller.startConvertButtonClick();
    EXPECT_FALSE(timer1.isActive());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("crop"));
}

TEST_F(ControllerTest, AvatarThatCannotFitInMemoryIsRefusedBeforeRecording)
{
    // The largest side for an hour at 30 fps needs far more memory than is free, so Start is
    // refused before the player or window is touched.
    window.size = "65535*65535";
    window.clipEnd = 3600000;
    window.fps = 30;
    controller.startConvertButtonClick();
    EXPECT_FALSE(timer1.isActive());
    EXPECT_EQ(window.entered, 0);
    EXPECT_TRUE(player.calls.empty());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("MB of memory for 107971 frames of 65535*65535 pixels"))
        << dialogs.boxes[0].text.toStdString();
    // The refusal text is logged as well as shown.
    EXPECT_TRUE(log.lines().last().endsWith(" ---> Start refused: " + dialogs.boxes[0].text));
}

TEST_F(ControllerTest, TickKeepsTheCropScaledToTheFittedSize)
{
    // The kept frame is the crop scaled to the fitted 100 x 50 size, grey 10 from the first tick.
    record(1);
    ASSERT_EQ(controller.frames().size(), 1u);
    EXPECT_EQ(controller.frames()[0].width(), 100);
    EXPECT_EQ(controller.frames()[0].height(), 50);
    EXPECT_EQ(controller.frames()[0].pixelColor(50, 25), (PaletteEntry{10, 10, 10}));
    EXPECT_DOUBLE_EQ(controller.fit().width, 100);
    EXPECT_DOUBLE_EQ(controller.fit().height, 50);
}

TEST_F(ControllerTest, TickArrivingDuringATickIsDropped)
{
    controller.startConvertButtonClick();
    int nested = 0;
    // The grab re-enters timer1Timer once; the inner tick must be dropped, not captured.
    player.onGrab = [&] {
        if (nested++ == 0)
            controller.timer1Timer();
    };
    controller.timer1Timer();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(controller.frames().size(), 1u);
    player.onGrab = nullptr;
    controller.timer1Timer();
    EXPECT_EQ(controller.frames().size(), 2u);
}

TEST_F(ControllerTest, FailedTickIsReportedAndKeepsNoFrame)
{
    record(2);
    // A null picture makes the tick fail: it is reported with its code-line mark, no frame is
    // kept, and the next tick captures again.
    player.picture = QImage();
    controller.timer1Timer();
    EXPECT_EQ(asStrings(errors.pending()),
              (std::vector<std::string>{"Error capturing Flash Player Frames (Bitmap # 1)"}));
    EXPECT_EQ(log.lines().last(),
              "T-> !!! ERROR: Error capturing Flash Player Frames (Bitmap # 1) CODELINEMARK: CLM_Timer1Timer");
    EXPECT_EQ(controller.frames().size(), 2u);
    player.picture = greyPicture(90);
    controller.timer1Timer();
    EXPECT_EQ(controller.frames().size(), 3u);
}

TEST_F(ControllerTest, FrameRateSetsTheCaptureInterval)
{
    window.fps = 16;
    controller.bsSkinSpinEdit1Change();
    // 1000 / 16 is 62.5, and the interval keeps 62.
    EXPECT_EQ(timer1.interval(), 62);
    EXPECT_EQ(log.lines().last(), "T ---> Frame Rate is changed (Output Settings).");
}

TEST_F(ControllerTest, StopAssemblesWritesAndOpensTheResult)
{
    window.alternation = true;
    record(3);
    const auto before = log.lines().size();
    controller.stopConvertButtonClick();
    EXPECT_EQ(window.transportStops, 1);
    EXPECT_FALSE(timer1.isActive());
    EXPECT_FALSE(window.recording);
    EXPECT_FALSE(window.progressShown);
    // 0 and 10 are set before assembly; 17 to 100 come from the six assembled frames.
    EXPECT_EQ(window.gauges, (std::vector<int>{0, 10, 17, 33, 50, 67, 83, 100}));
    // Three ticks of greys 10, 20 and 30, played forward and then back.
    EXPECT_EQ(adder.centreGreys, (std::vector<int>{10, 20, 30, 30, 20, 10}));
    EXPECT_EQ(avatarGif->frameCount(), 6);
    EXPECT_EQ(avatarGif->colorReduction(), ColorReduction::rmQuantizeWindows);
    // Stop clears the kept frames once they are in the document.
    EXPECT_TRUE(controller.frames().empty());
    EXPECT_EQ(linesFrom(before),
              (std::vector<std::string>{"T ---> Stop is clicked.",
                                        "Stop recording. Convert bitmaps to GIF",
                                        "Stop conversting. GIF complete."}));
    EXPECT_EQ(workDirText, workDir());
    EXPECT_TRUE(QFile::exists(workDir() + "/out.gif"));
    QFile page(workDir() + "/out.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The preview page has six CRLF line ends.
    EXPECT_EQ(page.readAll().count("\r\n"), 6);
    EXPECT_EQ(shell.opened, QStringList{workDir() + "/out.html"});
}

TEST_F(ControllerTest, FrameThatCannotBeAddedIsReportedAndTheRestWritten)
{
    // The second frame handed to the adder fails; its message is queued, and the other two are
    // written and the page is opened.
    adder.failOn = 1;
    record(3);
    controller.stopConvertButtonClick();
    EXPECT_EQ(asStrings(errors.pending()),
              (std::vector<std::string>{"GifAnimateAddImage function failed"}));
    EXPECT_EQ(avatarGif->frameCount(), 2);
    EXPECT_EQ(shell.opened.size(), 1);
}

TEST_F(ControllerTest, StopWithoutFramesWarnsAndClosesTheProgressWindow)
{
    controller.startConvertButtonClick();
    controller.stopConvertButtonClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // Stop with nothing recorded shows the preview warning and still closes the progress window.
    EXPECT_EQ(dialogs.boxes[0].text, "There is no avatar yet. Please convert before to preview!");
    EXPECT_FALSE(window.progressShown);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(ControllerTest, PreviewAndSaveBeforeAnyConversionOnlyWarn)
{
    controller.previewButtonClick();
    // Save with no avatar never opens the file dialog, so this queued answer stays unused.
    dialogs.fileAnswers.push_back(home.path() + "/clip");
    controller.saveButtonClick();
    EXPECT_EQ(asStrings(log.lines()),
              (std::vector<std::string>{
                  "T ---> Preview is clicked", "T ---> Save is clicked.",
                  "T ---> There is no avatar yet. Please convert before to save!"}));
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "There is no avatar yet. Please convert before to preview!");
    EXPECT_EQ(dialogs.boxes[1].text, "There is no avatar yet. Please convert before to save!");
    EXPECT_TRUE(dialogs.fileDialogsSeen.empty());
    // Nothing is written, not even the work folder.
    EXPECT_FALSE(QDir(workDir()).exists());
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(ControllerTest, PreviewRewritesTheFilesFromTheDocument)
{
    record(1);
    controller.stopConvertButtonClick();
    // Preview writes out.gif again from avatarGif rather than reusing the file on disk.
    QFile::remove(workDir() + "/out.gif");
    controller.previewButtonClick();
    EXPECT_TRUE(QFile::exists(workDir() + "/out.gif"));
    EXPECT_EQ(shell.opened.size(), 2);
}

TEST_F(ControllerTest, SaveAsAppliesTheNameRuleAndConfirms)
{
    record(1);
    controller.stopConvertButtonClick();
    dialogs.fileAnswers.push_back(home.path() + "/clip.jpeg");
    controller.saveButtonClick();
    // A name not ending in .gif gets .gif appended, even after another extension.
    const QString name = home.path() + "/clip.jpeg.gif";
    ASSERT_TRUE(QFile::exists(name));
    QFile saved(name), out(workDir() + "/out.gif");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
    // The saved file equals out.gif byte for byte.
    EXPECT_EQ(saved.readAll(), out.readAll());
    EXPECT_EQ(dialogs.boxes.back().kind, test::BoxKind::Information);
    EXPECT_EQ(dialogs.boxes.back().text, "GIF was successfully saved to " + name);
    EXPECT_EQ(log.lines().last(), "T ---> GIF is successfuly saved to " + name);
    EXPECT_EQ(dialogs.fileDialogsSeen.back().title, "Save Avatar");
    // The save dialog opens titled Save Avatar with an empty file list.
    EXPECT_TRUE(dialogs.fileDialogsSeen.back().files.isEmpty());
}

TEST_F(ControllerTest, SaveAsIntoAMissingFolderIsReported)
{
    record(1);
    controller.stopConvertButtonClick();
    // The folder does not exist, so writing fails and the error is queued with its code-line mark.
    const QString name = home.path() + "/missing/clip.gif";
    dialogs.fileAnswers.push_back(name);
    controller.saveButtonClick();
    EXPECT_EQ(asStrings(errors.pending()), (std::vector<std::string>{("Cannot save GIF to" + name).toStdString()}));
    EXPECT_EQ(log.lines().last(), "T-> !!! ERROR: Cannot save GIF to" + name + " CODELINEMARK: CLM_GIFSave2");
}

TEST_F(ControllerTest, SaveAsDuringARecordingStopsCaptureAndStopStillAssembles)
{
    record(1);
    controller.stopConvertButtonClick();
    record(2);
    // A cancelled dialog still stops timer1 but leaves the window in recording.
    dialogs.fileAnswers.push_back(std::nullopt);
    controller.saveButtonClick();
    EXPECT_FALSE(timer1.isActive());
    EXPECT_TRUE(window.recording);
    controller.timer1Timer(); // a tick already queued still captures
    // The document is rebuilt from the two recorded frames plus the one from the queued tick.
    controller.stopConvertButtonClick();
    EXPECT_EQ(avatarGif->frameCount(), 3);
}

TEST_F(ControllerTest, PreviewPageThatCannotBeWrittenIsReportedAndNotOpened)
{
    record(1);
    // A folder at the page's path makes writing out.html fail; out.gif is still written, the
    // progress window closes and the page is not opened.
    QDir().mkpath(workDir() + "/out.html/blocked");
    window.progressShown = true;
    controller.stopConvertButtonClick();
    EXPECT_EQ(asStrings(errors.pending()),
              (std::vector<std::string>{("Cannot save preview page to" + workDir() + "/out.html").toStdString()}));
    EXPECT_FALSE(window.progressShown);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(QFile::exists(workDir() + "/out.gif"));
}

TEST_F(ControllerTest, OutputSettingChangesAreLogged)
{
    window.alternation = true;
    // Each toggle logs the current alternation, -1 for true and 0 for false.
    controller.spSkinCheckRadioBox3Click();
    window.alternation = false;
    controller.spSkinCheckRadioBox3Click();
    controller.spSkinComboBox2Change();
    EXPECT_EQ(asStrings(log.lines()),
              (std::vector<std::string>{
                  "T ---> Alternate direct & back animation is changed: -1(Output Settings).",
                  "T ---> Alternate direct & back animation is changed: 0(Output Settings).",
                  "T ---> Avatar Size is changed (Output Settings)."}));
}

} // namespace
} // namespace lw
