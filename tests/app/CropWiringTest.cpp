// The crop editor inside the window: its fields in the layout, its overlay
// on the video area, its lines in the program's event log.

#include "AppFixture.h"
#include "CropController.h"
#include "CropField.h"

#include <QTest>

namespace lw::test {
namespace {

// What opening a 640 x 480 video leaves behind for the crop editor.
struct CropWiring : AppFixture {
    // Fills in what an open would leave behind: a 640 x 480 source size, a fitted view placement
    // and a matching grab bitmap. It then shows the crop area and fills its fields, without
    // opening a real file.
    void openVgaVideo()
    {
        ProgramState& s = state();
        s.source.videoWidth = 640;
        s.source.videoHeight = 480;
        s.source.view = {427, 320, 26, 0};
        s.source.grabBitmap = QImage(640, 480, QImage::Format_RGB32);
        // Makes filenameOrUrl report a name, as if a file were open.
        player.file = "clip.mkv";
        program->crop().setCropAreaVisible(true);
        program->crop().filloutEdits(true);
    }
    QWidget* overlayPart(const char* name)
    {
        return window().ui().mediaPlayer1->findChild<QWidget*>(name);
    }
};

TEST_F(CropWiring, OpenedVideoIsCroppedWholeInTheWindow)
{
    startProgram();
    openVgaVideo();
    const MainWindowUi& ui = window().ui();
    EXPECT_EQ(ui.edWidth->text(), "640");
    EXPECT_EQ(ui.edHeight->text(), "480");
    ASSERT_NE(overlayPart("szLeftTop"), nullptr);
    EXPECT_EQ(overlayPart("szLeftTop")->pos(), QPoint(22, -4));
    EXPECT_EQ(overlayPart("szRightBottom")->pos(), QPoint(448, 315));
    EXPECT_TRUE(overlayPart("CropImage")->isVisibleTo(ui.mediaPlayer1));
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(CropWiring, TypedWidthIsLoggedAndMovesTheRightLine)
{
    startProgram();
    openVgaVideo();
    const qsizetype linesBefore = logLines().size();
    CropField* edWidth = window().ui().edWidth;
    edWidth->selectAll();
    QTest::keyClicks(edWidth, "300");

    EXPECT_EQ(overlayPart("lnright")->x(), 225);
    const QStringList added = logLines().mid(linesBefore);
    // keyClicks types 3, 0 and 0 one key at a time, so each keystroke writes its own identical
    // event line.
    EXPECT_EQ(added, QStringList(3, eventLine(" ---> Crop Area Value Changed (Input Settings).")));
}

TEST_F(CropWiring, DragPausesThePlayerAndResumesItWhenPlaying)
{
    startProgram();
    openVgaVideo();
    // playState 1 means the transport last started playing, so the drag must resume the player
    // after pausing it.
    state().transport.playState = 1;
    // Calls made before the drag are cleared, so only the drag's calls remain.
    player.calls.clear();
    QWidget* surface = overlayPart("CropImage");
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(surface, QPoint(110, 105));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(110, 105));

    // One pause at the press and one play at the release, with no player call during the move.
    EXPECT_EQ(player.calls, (QStringList{"pause", "play"}));
    EXPECT_EQ(logLines().last(), eventLine(" ---> Moving Crop Area."));
}

TEST_F(CropWiring, TypedValueBeforeAnyVideoOnlyWritesTheEventLine)
{
    // No video has been opened here: the typed value only logs its line and reports no error.
    startProgram();
    CropField* edLeft = window().ui().edLeft;
    edLeft->selectAll();
    QTest::keyClicks(edLeft, "5");
    EXPECT_EQ(logLines().last(), eventLine(" ---> Crop Area Value Changed (Input Settings)."));
    EXPECT_TRUE(errorLines().isEmpty());
}

} // namespace
} // namespace lw::test
