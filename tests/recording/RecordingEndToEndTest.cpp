// A whole recording with the real player on a generated video: Start, the
// capture timer and a clip-end watch like the window's display timer, then
// the assembly and the result files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "ErrorReporter.h"
#include "EventLog.h"
#include "FakeSeams.h"
#include "FfmpegMediaPlayer.h"
#include "FileDialogState.h"
#include "GifDocument.h"
#include "GifRead.h"
#include "RecordingController.h"
#include "RecordingFakes.h"
#include "TempDir.h"
#include "VideoFixtures.h"

namespace lw {
namespace {

using testvideo::frameColour;
using testvideo::frameNumberOf;

// The window around the real player: its transport Stop stops and rewinds.
class PlayerWindow final : public RecordingWindow {
public:
    explicit PlayerWindow(MediaPlayer& player) : player_(player) {}

    bool stepInProgress() const override { return false; }
    int clipStartMs() const override { return 1000; }
    int clipEndMs() const override { return 3000; }
    CropFields cropFields() const override { return {20, 30, 120, 60}; }
    int frameRate() const override { return 10; }
    QString sizeText() const override { return "100*100"; }
    bool alternate() const override { return true; }
    int videoWidth() const override { return player_.videoWidth(); }
    int videoHeight() const override { return player_.videoHeight(); }
    int playState() const override { return play; }
    void setPlayState(int state) override { play = state; }
    void enterRecording() override {}
    void transportStop() override
    {
        player_.stop();
        player_.positionSetTime(0);
        play = 2;
    }
    void leaveRecording() override {}
    void showProgress() override {}
    void setGauge(int value) override { gauges.push_back(value); }
    void closeProgress() override {}

    int play = 0;
    std::vector<int> gauges;

private:
    MediaPlayer& player_;
};

// The frame number shown in the middle of each picture handed to the encoder.
struct NumberingAdder {
    std::vector<int> numbers;
    FrameAdder adder(FrameAdder inner)
    {
        return [this, inner](GifDocument& doc, const Bitmap& picture,
                             std::optional<ColorValue> transparent, int delayMs, bool loop) {
            const PaletteEntry c = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            numbers.push_back(frameNumberOf({c.red, c.green, c.blue}));
            inner(doc, picture, transparent, delayMs, loop);
        };
    }
};

// 100 x 100 frames with the 2:1 crop drawn 100 x 50 at top 25, transparent
// lime above and below, a tenth of a second each, looping for ever; the
// middle of each frame shows the number of the frame handed to the encoder.
void checkDecodedAvatar(const test::DecodedGif& gif, const std::vector<int>& numbers)
{
    EXPECT_EQ(gif.screenWidth, 100);
    EXPECT_EQ(gif.screenHeight, 100);
    EXPECT_EQ(gif.loopCount, std::optional<int>(0));
    ASSERT_EQ(gif.frames.size(), numbers.size());
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        const test::DecodedFrame& f = gif.frames[i];
        EXPECT_EQ(f.width, 100);
        EXPECT_EQ(f.delay, 10);
        ASSERT_TRUE(f.transparent) << i;
        EXPECT_EQ(f.indexAt(50, 10), f.transparentIndex);
        EXPECT_EQ(f.indexAt(50, 90), f.transparentIndex);
        // A frame painted pure lime is see-through like the margins.
        const testvideo::Rgb painted = frameColour(numbers[i]);
        const bool lime = painted == testvideo::Rgb{0, 255, 0};
        EXPECT_EQ(f.indexAt(50, 50) == f.transparentIndex, lime) << i;
        const test::Rgb c = f.colorAt(50, 50);
        EXPECT_EQ(frameNumberOf({c.r, c.g, c.b}), numbers[i]) << i;
    }
}

TEST(RecordingEndToEndTest, ClipOfTwoSecondsBecomesAnAlternatingAvatar)
{
    testvideo::TempDir videos;
    testvideo::VideoRecipe recipe;
    recipe.width = 160;
    recipe.height = 120;
    recipe.fps = 25;
    recipe.durationMs = 4000;
    const std::string path = videos.file("numbered.mkv");
    testvideo::writeLosslessVideo(path, recipe);

    FfmpegMediaPlayer player;
    QString error;
    ASSERT_TRUE(player.open(QString::fromStdString(path), &error)) << error.toStdString();
    QTemporaryDir home;
    EventLog log{[] { return QString("T"); }};
    ErrorReporter errors{log};
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    FileDialogState saveDialog;
    PlayerWindow window(player);
    NumberingAdder numbering;
    std::unique_ptr<GifDocument> avatarGif;
    QString workDir;
    QTimer timer1;
    RecordingController controller{{window, player, log, errors, dialogs, shell, saveDialog,
                                    [&] { return home.path(); }, numbering.adder(encoderFrameAdder()),
                                    avatarGif, workDir, timer1}};

    timer1.setInterval(100); // the window's design value, kept at 10 fps
    // The display timer's clip-end watch.
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window.play == 1 && player.positionGetTime() >= window.clipEndMs() &&
            timer1.isActive())
            controller.stopConvertButtonClick();
    });
    watch.start();
    controller.startConvertButtonClick();
    QElapsedTimer clock;
    clock.start();
    while (shell.opened.isEmpty() && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(shell.opened.size(), 1) << "no result after " << clock.elapsed() << " ms";
    EXPECT_TRUE(errors.pending().isEmpty()) << errors.pending().join('\n').toStdString();

    // About 20 frames forward, then the same backward.
    const std::vector<int>& n = numbering.numbers;
    ASSERT_EQ(n.size() % 2, 0u);
    const std::size_t half = n.size() / 2;
    // Ticks run in real time: a busy machine loses some.
    EXPECT_GE(half, 14u);
    EXPECT_LE(half, 22u);
    for (std::size_t i = 0; i < half; ++i)
        EXPECT_EQ(n[i], n[n.size() - 1 - i]) << i;
    for (std::size_t i = 1; i < half; ++i)
        EXPECT_GE(n[i], n[i - 1]) << i;
    // Frames of the clip: 1.0 s is frame 25, 3.0 s is frame 75 at 25 fps.
    // The first tick comes an interval after Start; the last one may land
    // just past the end before the clip-end watch sees it.
    EXPECT_GE(n.front(), 25);
    EXPECT_LE(n.front(), 32);
    EXPECT_GE(n[half - 1], 68);
    EXPECT_LE(n[half - 1], 80);

    EXPECT_EQ(workDir, home.path() + "/Quillmark/Loopwright");
    EXPECT_EQ(avatarGif->frameCount(), static_cast<int>(n.size()));
    QFile gif(workDir + "/out.gif"), page(workDir + "/out.html");
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly) && page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll().count("\r\n"), 6);
    const QByteArray gifBytes = gif.readAll();
    checkDecodedAvatar(test::decodeGif(std::string_view(gifBytes.constData(), gifBytes.size())), n);
    dialogs.fileAnswers.push_back(home.path() + "/avatar");
    controller.saveButtonClick();
    QFile saved(home.path() + "/avatar.gif");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), gifBytes);
}

} // namespace
} // namespace lw
