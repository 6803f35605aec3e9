/*
 * Checks VideoView on its own and with FfmpegMediaPlayer drawing into it. A frame must be scaled
 * to fit and centred on black, and an empty view must be black and carry the object name
 * MediaPlayer1. Mouse presses, moves and releases must come out as signals with the button, view
 * coordinates and modifiers.
 */
#include "FfmpegMediaPlayer.h"
#include "PlayerWait.h"
#include "TempDir.h"
#include "VideoFixtures.h"
#include "VideoView.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lw::testvideo {
namespace {

TEST(VideoView, ShowsThePictureFittedOnBlack)
{
    TempDir dir;
    VideoRecipe recipe;
    recipe.durationMs = 1000;
    writeLosslessVideo(dir.file("v.mkv"), recipe);

    VideoView view;
    view.resize(480, 320);
    FfmpegMediaPlayer player(&view);
    QString error;
    ASSERT_TRUE(player.open(QString::fromStdString(dir.file("v.mkv")), &error));
    // Seeks to 520 ms; the checks below expect frameColour(13) there.
    player.positionSetTime(520);
    ASSERT_TRUE(waitUntil([&] { return player.frameGetCurrent().isNull() == false; }));
    // Lets queued events reach the view before its placement and pixels are read.
    QCoreApplication::processEvents();

    // 64x48 in 480x320: 427x320 at x 26.
    const ViewPlacement p = view.placement();
    // Height limits the scale at 320 / 48: the width 64 * 320 / 48 = 426.7 rounds to 427, and (480
    // - 427) / 2 = 26.5 gives x 26.
    EXPECT_EQ(p, (ViewPlacement{427, 320, 26, 0}));
    EXPECT_EQ(view.picture().size(), QSize(427, 320));
    const QImage shot = view.grab().toImage();
    // The grab is saved only when LW_SCREENSHOT_DIR is set.
    if (const char* out = std::getenv("LW_SCREENSHOT_DIR")) shot.save(QString(out) + "/video-view.png");
    const Rgb frame = frameColour(13);
    // The left edge, centre and bottom-right corner of the picture, whose last column is 26 + 427
    // - 1 = 452.
    for (QPoint at : {QPoint(26, 0), QPoint(240, 160), QPoint(452, 319)})
        EXPECT_EQ(shot.pixel(at), qRgb(frame.r, frame.g, frame.b)) << at.x() << "," << at.y();
    // One column on each side of the picture, and two window corners.
    for (QPoint at : {QPoint(25, 160), QPoint(453, 160), QPoint(0, 0), QPoint(479, 319)})
        EXPECT_EQ(shot.pixel(at), qRgb(0, 0, 0)) << at.x() << "," << at.y();
}

TEST(VideoView, IsBlackWithoutAVideo)
{
    VideoView view;
    view.resize(480, 320);
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(240, 160), qRgb(0, 0, 0));
    EXPECT_EQ(view.objectName(), "MediaPlayer1");
}

TEST(VideoView, PassesMouseEventsInAreaCoordinates)
{
    VideoView view;
    view.resize(480, 320);
    view.show();
    QSignalSpy down(&view, &VideoView::mouseDown);
    QSignalSpy move(&view, &VideoView::mouseMove);
    QSignalSpy up(&view, &VideoView::mouseUp);
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 50));
    QTest::mouseMove(&view, QPoint(120, 70));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 80));
    ASSERT_EQ(down.count(), 1);
    // mouseDown carries button, x, y and modifiers in that order.
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down[0][1].toInt(), 100);
    EXPECT_EQ(down[0][2].toInt(), 50);
    EXPECT_TRUE(down[0][3].value<Qt::KeyboardModifiers>() & Qt::ShiftModifier);
    // A move may be reported more than once, so only the last one is checked.
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(move.last()[0].toInt(), 120);
    EXPECT_EQ(move.last()[1].toInt(), 70);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][1].toInt(), 130);
    EXPECT_EQ(up[0][2].toInt(), 80);
}

} // namespace
} // namespace lw::testvideo
