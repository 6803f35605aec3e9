// The crop editor on the real video view and player with a generated video
// open, wired as the main window wires them.

#include "CropController.h"
#include "CropField.h"
#include "CropOverlay.h"
#include "FfmpegMediaPlayer.h"
#include "PlayerWait.h"
#include "TempDir.h"
#include "VideoFixtures.h"
#include "VideoView.h"

#include <memory>

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace lw {
namespace {

using testvideo::waitUntil;

// Runs the controller against FfmpegMediaPlayer and VideoView rather than fakes. It checks that a
// real 640 x 480 video puts the overlay where the fake geometry does, and that drags pause and
// resume the player by playState.
class CropOnPlayer : public ::testing::Test {
protected:
    // One 640 x 480 clip for all tests: writing it is the slow part.
    static void SetUpTestSuite()
    {
        // Written once for the whole suite into a temporary directory; TearDownTestSuite removes
        // it after the last test.
        dir = std::make_unique<testvideo::TempDir>();
        testvideo::writeLosslessVideo(dir->file("clip.mkv"),
                                      testvideo::silentRecipe(640, 480, 3000, testvideo::Pattern::Moving));
    }
    static void TearDownTestSuite()
    {
        dir.reset();
    }

    // view is declared before player, so it exists when the player is given it.
    CropOnPlayer() : player(&view)
    {
        view.resize(480, 320);
        auto* layout = new QVBoxLayout(&fieldsHost);
        for (CropField* field : {edLeft, edTop, edWidth, edHeight})
            layout->addWidget(field);

        CropContext context;
        context.logEvent = [this](const QString& text) { events.push_back(text); };
        context.reportError = [this](const QString& message, const QString&) { errors.push_back(message); };
        // A video counts as open once the player has a file name or URL.
        context.videoOpen = [this] { return !player.filenameOrUrl().isEmpty(); };
        context.pausePlayer = [this] { player.pause(); };
        context.play = [this] { player.play(); };
        // The controller gets the play state only from this member, which the tests set by hand: 1
        // after playButton, 2 after a pause.
        context.playState = [this] { return playState; };
        // Read fresh at each call from the video size and where the view has fitted it, so it
        // follows setVideoSize.
        context.videoGeometry = [this] {
            const ViewPlacement p = view.placement();
            return VideoGeometry{player.videoWidth(), player.videoHeight(), p.viewWidth,
                                 p.viewHeight,        p.viewOffsetX,        p.viewOffsetY};
        };
        // Quoted in failure messages; here it is the video's own size.
        context.grabBitmapSize = [this] { return QSize(player.videoWidth(), player.videoHeight()); };
        crop = std::make_unique<CropController>(state, context, CropFieldSet{edLeft, edTop, edWidth, edHeight},
                                                &view);

        // Press and release reach the crop handlers only for the left button; moves pass whatever
        // the buttons.
        QObject::connect(&view, &VideoView::mouseDown, crop.get(), [this](Qt::MouseButton b, int x, int y) {
            if (b == Qt::LeftButton)
                crop->mediaPlayer1MouseDown(x, y);
        });
        QObject::connect(&view, &VideoView::mouseMove, crop.get(),
                         [this](int x, int y) { crop->mediaPlayer1MouseMove(x, y); });
        QObject::connect(&view, &VideoView::mouseUp, crop.get(), [this](Qt::MouseButton b, int x, int y) {
            if (b == Qt::LeftButton)
                crop->mediaPlayer1MouseUp(x, y);
        });
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The crop part of opening a video.
    void open()
    {
        QString error;
        ASSERT_TRUE(player.open(QString::fromStdString(dir->file("clip.mkv")), &error)) << error.toStdString();
        // The view must know the video size before the overlay is placed, since the geometry
        // callback reads its placement.
        view.setVideoSize(player.videoWidth(), player.videoHeight());
        crop->setCropAreaVisible(true);
        crop->filloutEdits(true);
    }

    void playButton()
    {
        player.play();
        // Starting the player alone is not enough; the controller also needs playState 1.
        playState = 1;
    }

    QWidget* part(const char* name) const { return view.findChild<QWidget*>(QString::fromLatin1(name)); }
    void press(QPoint p) { QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, p); }
    void moveMouse(QPoint p) { QTest::mouseMove(view.windowHandle(), p); }
    void release(QPoint p) { QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, p); }

    static inline std::unique_ptr<testvideo::TempDir> dir;
    QWidget fieldsHost;
    CropField* edLeft = new CropField(&fieldsHost);
    CropField* edTop = new CropField(&fieldsHost);
    CropField* edWidth = new CropField(&fieldsHost);
    CropField* edHeight = new CropField(&fieldsHost);
    VideoView view;
    FfmpegMediaPlayer player;
    CropState state;
    std::uint8_t playState = 0;
    std::vector<QString> events;
    std::vector<QString> errors;
    std::unique_ptr<CropController> crop;
};

TEST_F(CropOnPlayer, OpenedVideoIsCroppedWhole)
{
    open();
    EXPECT_EQ(crop->fieldValues().width, 640);
    EXPECT_EQ(crop->fieldValues().height, 480);
    EXPECT_EQ(part("szLeftTop")->pos(), QPoint(22, -4));
    EXPECT_EQ(part("szRightBottom")->pos(), QPoint(448, 315));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CropOnPlayer, DragWhilePlayingPausesAndPlaysOnAfterwards)
{
    open();
    playButton();
    // Waits for playback to advance, so a later hold is seen as an unchanged position.
    ASSERT_TRUE(waitUntil([&] { return player.positionGetTime() > 200; }));

    // (200, 150) is inside the crop image, so the press starts a move and pauses.
    press({200, 150});
    EXPECT_FALSE(player.isPlaying());
    const int heldAt = player.positionGetTime();
    moveMouse({205, 152});
    // Lets events run between the moves, during which a playing player would advance.
    testvideo::runEvents(150);
    moveMouse({210, 155});
    EXPECT_EQ(player.positionGetTime(), heldAt) << "the picture holds while the mouse is down";
    release({210, 155});

    EXPECT_TRUE(player.isPlaying());
    // The drag of (10, 5) shifts the 426 x 319 image from (26, 0) to (36, 5).
    EXPECT_EQ(part("CropImage")->geometry(), QRect(36, 5, 426, 319));
    EXPECT_EQ(events, std::vector<QString>{" ---> Moving Crop Area."});
    EXPECT_TRUE(waitUntil([&] { return player.positionGetTime() > heldAt; }));
}

TEST_F(CropOnPlayer, DragWhilePausedStaysPaused)
{
    open();
    playButton();
    player.pause();
    playState = 2;

    // The middle of the right-middle handle, so the press takes that handle rather than the image.
    const QPoint handle = part("szRightMiddle")->geometry().center();
    press(handle);
    moveMouse(handle + QPoint(-40, 0));
    release(handle + QPoint(-40, 0));

    EXPECT_FALSE(player.isPlaying());
    // The right line follows the handle by -40: 452 - 40 = 412.
    EXPECT_EQ(part("lnright")->x(), 412);
    EXPECT_EQ(events, std::vector<QString>{" ---> Resizing Crop Area."});
}

TEST_F(CropOnPlayer, PressBesideTheCropLeavesThePlayerAlone)
{
    open();
    playButton();
    // x 10 is left of both the left line at 26 and its handles at 22.
    press({10, 160});
    EXPECT_TRUE(player.isPlaying());
    release({10, 160});
    EXPECT_TRUE(events.empty());
}

// The overlay on a frame of the video, for a person to look at.
TEST_F(CropOnPlayer, OverlaySitsOnTheVideoPicture)
{
    open();
    player.positionSetTime(1000);
    ASSERT_TRUE(waitUntil([&] { return !player.frameGetCurrent().isNull(); }));
    edLeft->setValue(160);
    edTop->setValue(60);
    edWidth->setValue(300);
    edHeight->setValue(300);
    // Lets the repaints from the four writes happen before the grab.
    testvideo::runEvents(50);
    const QImage shot = view.grab().toImage();
    shot.save(QDir(QStringLiteral(LW_CROP_SCREENSHOT_DIR)).filePath(QStringLiteral("crop-overlay-video.png")));

    const CropOverlayModel& m = crop->overlayModel();
    EXPECT_EQ(m.x0(), 26 + 107);  // round(160 / r)
    EXPECT_EQ(m.x1(), 26 + 306);  // round(460 / r) - 1
    // Sides alternate from the line's start: offset 20 is black, offset 21 white.
    EXPECT_EQ(shot.pixelColor(m.x0(), m.y0() + 20), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(m.x0(), m.y0() + 21), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(m.szRightBottom.left + 3, m.szRightBottom.top + 4), QColor(Qt::white));
}

} // namespace
} // namespace lw
