/*
 * Drives the crop overlay through `CropFixture`: it opens a video, then presses, moves and
 * releases the mouse on the handles, the drag surface or the player's picture. After each drag it
 * checks the geometry of the thirteen named parts, the overlay model, the four edit fields, the
 * logged event lines, and the counts of pause and play calls. The edit fields hold screen pixels
 * multiplied by `kR`. After opening, the drag surface is (26, 0, 426, 319), and the tests'
 * expected numbers start from that.
 */
#include "crop_fixture.h"

#include <QTest>

#include <array>
#include <ostream>

namespace lw::test {
namespace {

// The line logged once when a handle drag starts.
const QString kResizing = QStringLiteral(" ---> Resizing Crop Area.");
// The line logged once when a drag of the whole area starts.
const QString kMoving = QStringLiteral(" ---> Moving Crop Area.");
// Factor from overlay pixels to edit-field values: 20 pixels show as 20 * 640 / 427, about 29.98.
constexpr double kR = 640.0 / 427.0;

// Eight handles, four edge lines and the drag surface, compared as a set when the whole area
// moves.
const std::array<const char*, 13> kParts = {
    "szLeftTop", "szTopMiddle", "szRightTop", "szRightMiddle", "szRightBottom", "szBottomMiddle", "szLeftBottom",
    "szLeftMiddle", "lnleft", "lntop", "lnright", "lnBottom", "CropImage"};

using CropDrag = CropFixture;

TEST_F(CropDrag, LeftTopDraggedPastRightBottomStopsOnePixelLeftOfIt)
{
    openVideo();
    const QPoint start = centreOf("szLeftTop");
    press(start);
    // Moves in one-pixel steps, as a real drag would, so the handle passes the opposite corner
    // gradually instead of jumping over it.
    for (int x = start.x(); x <= 470; ++x)
        moveMouse({x, start.y()});
    EXPECT_EQ(part("szLeftTop")->x(), part("szRightBottom")->x() - 1);
    EXPECT_EQ(part("szLeftTop")->y(), -4);

    // Further right and down: the crossing on x holds it on y as well.
    moveMouse({475, start.y() + 10});
    // Once x has hit its limit, moving further right and down changes neither x nor y.
    EXPECT_EQ(part("szLeftTop")->pos(), QPoint(447, -4));
    release({475, start.y() + 10});

    // The left line moved from 26 to 451, so the left field is 425 * kR and the width field is 1 *
    // kR.
    EXPECT_EQ(part("lnleft")->x(), 451);
    EXPECT_EQ(partGeometry("CropImage").width(), 1);
    EXPECT_NEAR(edLeft->value(), 425 * kR, 1e-9);
    EXPECT_NEAR(edWidth->value(), 1 * kR, 1e-9);
    EXPECT_EQ(program.events, std::vector<QString>{kResizing});
}

TEST_F(CropDrag, TopMiddleDraggedDiagonallyChangesOnlyTheTop)
{
    openVideo();
    const QRect handleBefore = partGeometry("szTopMiddle");
    // A diagonal drag of (30, 20) on the top handle must shift only the top edge, by 20; the
    // sideways part is ignored.
    drag(handleBefore.center(), handleBefore.center() + QPoint(30, 20));

    EXPECT_EQ(partGeometry("szTopMiddle"), handleBefore.translated(0, 20));
    EXPECT_EQ(partGeometry("lntop").y(), 20);
    // The left line keeps x = 26 and shrinks from 319 to 299 tall.
    EXPECT_EQ(partGeometry("lnleft"), QRect(26, 20, 1, 299));
    EXPECT_EQ(partGeometry("lnright").x(), 452);
    EXPECT_EQ(partGeometry("lnBottom").y(), 319);
    // The left edge is still at the picture's left edge, 26, so the left field is 0.
    EXPECT_EQ(edLeft->value(), 0);
    EXPECT_NEAR(edTop->value(), 20 * kR, 1e-9);
    EXPECT_NEAR(edWidth->value(), 426 * kR, 1e-9);
    EXPECT_NEAR(edHeight->value(), 299 * kR, 1e-9);
    EXPECT_EQ(program.events, std::vector<QString>{kResizing});
}

TEST_F(CropDrag, EveryHandleOnlyMovesItsOwnSides)
{
    struct Case {
        const char* handle;
        // For example, `szLeftTop` moves the left edge from 26 to 20 and the top from 0 to -8, so
        // the width grows to 432 and the height to 327; a middle handle changes only its own side.
        QRect expected;  // the drag surface after a drag by (-6, -8)
    };
    // After opening, the surface is (26, 0, 426, 319).
    const Case cases[] = {
        {"szLeftTop", QRect(20, -8, 432, 327)},  {"szTopMiddle", QRect(26, -8, 426, 327)},
        {"szRightTop", QRect(26, -8, 420, 327)}, {"szRightMiddle", QRect(26, 0, 420, 319)},
        {"szRightBottom", QRect(26, 0, 420, 311)}, {"szBottomMiddle", QRect(26, 0, 426, 311)},
        {"szLeftBottom", QRect(20, 0, 432, 311)}, {"szLeftMiddle", QRect(20, 0, 432, 319)},
    };
    for (const Case& c : cases) {
        // Reopened for each case, so every handle starts from the same surface.
        openVideo();
        // Grab the handle by a pixel inside the area: corner handles stick out.
        const QRect h = partGeometry(c.handle).intersected(area.rect());
        const QPoint from = h.center();
        drag(from, from + QPoint(-6, -8));
        EXPECT_EQ(crop->overlayModel().cropImage, (AreaRect{c.expected.x(), c.expected.y(), c.expected.width(),
                                                           c.expected.height()}))
            << c.handle;
    }
}

struct MoveCase {
    const char* name;
    bool viaPicture;  // the player's mouse events instead of the drag surface's
    friend std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << c.name; }
};

class CropMove : public CropFixture, public ::testing::WithParamInterface<MoveCase> {};

// The area is moved by (10, 5) in two steps through either path. Every part must shift by the
// total, the left and top fields must become 10 * kR and 5 * kR with the size unchanged, one move
// event must be logged, and the moving flag must be cleared on release.
TEST_P(CropMove, ShiftsEveryPartAndTheFieldsByTheDrag)
{
    openVideo();
    std::vector<QRect> before;
    for (const char* name : kParts)
        before.push_back(partGeometry(name));

    const QPoint from(200, 150);
    if (GetParam().viaPicture) {
        crop->mediaPlayer1MouseDown(from.x(), from.y());
        crop->mediaPlayer1MouseMove(from.x() + 4, from.y() + 1);
        crop->mediaPlayer1MouseMove(from.x() + 10, from.y() + 5);
        crop->mediaPlayer1MouseUp(from.x() + 10, from.y() + 5);
    } else {
        press(from);
        moveMouse(from + QPoint(4, 1));
        moveMouse(from + QPoint(10, 5));
        release(from + QPoint(10, 5));
    }

    for (std::size_t i = 0; i < kParts.size(); ++i)
        EXPECT_EQ(partGeometry(kParts[i]), before[i].translated(10, 5)) << kParts[i];
    EXPECT_NEAR(edLeft->value(), 10 * kR, 1e-9);
    EXPECT_NEAR(edTop->value(), 5 * kR, 1e-9);
    EXPECT_NEAR(edWidth->value(), 426 * kR, 1e-9);
    EXPECT_NEAR(edHeight->value(), 319 * kR, 1e-9);
    EXPECT_EQ(program.events, std::vector<QString>{kMoving});
    EXPECT_FALSE(state.cropMoving);
}

INSTANTIATE_TEST_SUITE_P(Paths, CropMove,
                         ::testing::Values(MoveCase{"DragSurface", false}, MoveCase{"Picture", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Set to playing, so a wrong pause or resume from these presses would be counted.
TEST_F(CropDrag, PressOnThePictureOutsideTheRectangleDoesNothing)
{
    openVideo();
    program.playState = 1;
    const CropOverlayModel before = crop->overlayModel();

    drag({5, 150}, {40, 170});          // on the black margin, through the area widget
    // x = 26 is the left line itself; only presses strictly inside the rectangle start a move.
    crop->mediaPlayer1MouseDown(26, 150);  // on the left line: not strictly inside
    crop->mediaPlayer1MouseMove(60, 150);
    crop->mediaPlayer1MouseUp(60, 150);

    EXPECT_EQ(crop->overlayModel(), before);
    EXPECT_TRUE(program.events.empty());
    EXPECT_EQ(program.pauseCalls, 0);
    EXPECT_EQ(program.playCalls, 0) << "a click beside the crop must not start the player";
    EXPECT_FALSE(state.cropMoving);
}

// With the overlay hidden, presses on the picture must neither move the area nor pause the player.
TEST_F(CropDrag, PictureIsIgnoredWhileTheOverlayIsHidden)
{
    openVideo();
    crop->setCropAreaVisible(false);
    const CropOverlayModel before = crop->overlayModel();

    crop->mediaPlayer1MouseDown(200, 150);
    crop->mediaPlayer1MouseMove(230, 160);
    crop->mediaPlayer1MouseUp(230, 160);

    EXPECT_EQ(crop->overlayModel(), before);
    EXPECT_TRUE(program.events.empty());
    EXPECT_EQ(program.pauseCalls, 0);
}

// While one drag is under way, a press that would start the other kind is ignored; the log shows
// exactly one move and then one resize.
TEST_F(CropDrag, OneDragAtATime)
{
    openVideo();
    crop->cropImageMouseDown(50, 50);
    crop->szRightBottomMouseDown(4, 4);  // a handle press while moving
    EXPECT_FALSE(state.cropResizing);
    crop->cropImageMouseUp(50, 50);

    crop->szRightBottomMouseDown(4, 4);
    crop->mediaPlayer1MouseDown(200, 150);  // a press inside while resizing
    EXPECT_FALSE(state.cropMoving);
    crop->szRightBottomMouseUp(4, 4);

    EXPECT_EQ(program.events, (std::vector<QString>{kMoving, kResizing}));
}

// `playState` is 1 for playing, 2 for paused and 0 for never played, as the instantiation names
// them; `playCallsAfterRelease` is how many times the release should resume the player.
struct PlayerCase {
    const char* name;
    std::uint8_t playState;
    int playCallsAfterRelease;
    friend std::ostream& operator<<(std::ostream& os, const PlayerCase& c) { return os << c.name; }
};

class CropDragPlayer : public CropFixture, public ::testing::WithParamInterface<PlayerCase> {};

// For both a handle and the surface: the first move pauses once, and the release plays again only
// if the player was playing; the counters are reset before each grab.
TEST_P(CropDragPlayer, PausesForTheDragAndPlaysOnOnlyIfItWasPlaying)
{
    openVideo();
    program.playState = GetParam().playState;
    for (const char* grabbed : {"szRightMiddle", "CropImage"}) {
        program.pauseCalls = 0;
        program.playCalls = 0;
        const QPoint from = centreOf(grabbed);
        press(from);
        moveMouse(from + QPoint(-12, 3));
        EXPECT_EQ(program.pauseCalls, 1) << grabbed;
        EXPECT_EQ(program.playCalls, 0) << grabbed;
        release(from + QPoint(-12, 3));
        EXPECT_EQ(program.pauseCalls, 1) << grabbed;
        EXPECT_EQ(program.playCalls, GetParam().playCallsAfterRelease) << grabbed;
    }
    EXPECT_EQ(program.playState, GetParam().playState) << "the drag leaves the play state alone";
}

// The case names become the test names.
INSTANTIATE_TEST_SUITE_P(States, CropDragPlayer,
                         ::testing::Values(PlayerCase{"Playing", 1, 1}, PlayerCase{"Paused", 2, 0},
                                           PlayerCase{"NeverPlayed", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lw::test
