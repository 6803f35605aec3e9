/*
 * Tests the drag rules of the crop handles on an overlay model. resizeCropOverlay moves only the
 * sides tied to the handle and refuses any move that would bring a handle level with or past the
 * opposite one; moveCropOverlay shifts every part with no limit. box() builds a 100 x 70 rectangle
 * through placeCropOverlay. expectConsistent checks that after a change the model still equals
 * what its left-top and right-bottom corners alone would give.
 */
#include "CropHandle.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lw {
namespace {

// A rectangle from x 104 to 204 and y 54 to 124, away from everything.
CropOverlayModel box()
{
    CropOverlayModel o;
    o.szLeftTop = {100, 50};
    o.szRightBottom = {200, 120};
    o.szLeftBottom = {100, 120};
    o.szRightTop = {200, 50};
    placeCropOverlay(o);
    return o;
}

struct Sides {
    int x0, y0, x1, y1;
    // The defaulted comparison and the printer let gtest compare the four line positions and show
    // them on failure.
    friend bool operator==(const Sides&, const Sides&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Sides& s)
    {
        return os << "(" << s.x0 << ", " << s.y0 << ", " << s.x1 << ", " << s.y1 << ")";
    }
};

Sides sides(const CropOverlayModel& o)
{
    // These are the line positions, 4 in from the handles: 104, 54, 204 and 124 for box().
    return {o.x0(), o.y0(), o.x1(), o.y1()};
}

// After any change the model must be what the four corners alone give.
void expectConsistent(const CropOverlayModel& o)
{
    CropOverlayModel fromCorners = o;
    // The other two corners are rebuilt from left-top and right-bottom, so a mismatch in them also
    // shows.
    fromCorners.szLeftBottom = {o.szLeftTop.left, o.szRightBottom.top};
    fromCorners.szRightTop = {o.szRightBottom.left, o.szLeftTop.top};
    placeCropOverlay(fromCorners);
    EXPECT_EQ(o, fromCorners);
}

struct ResizeCase {
    CropHandle handle;
    Sides expected;  // after a drag by (7, 5)
};

class ResizeByHandle : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeByHandle, MovesOnlyTheSidesOfItsHandle)
{
    CropOverlayModel o = box();
    // A drag of (7, 5) from box() turns a left side 104 into 111, a top 54 into 59, a right 204
    // into 211 and a bottom 124 into 129; a middle handle ignores the other axis.
    ASSERT_TRUE(resizeCropOverlay(o, GetParam().handle, 7, 5));
    EXPECT_EQ(sides(o), GetParam().expected);
    expectConsistent(o);
}

INSTANTIATE_TEST_SUITE_P(
    AllHandles, ResizeByHandle,
    ::testing::Values(ResizeCase{CropHandle::szLeftTop, {111, 59, 204, 124}},
                      ResizeCase{CropHandle::szTopMiddle, {104, 59, 204, 124}},
                      ResizeCase{CropHandle::szRightTop, {104, 59, 211, 124}},
                      ResizeCase{CropHandle::szRightMiddle, {104, 54, 211, 124}},
                      ResizeCase{CropHandle::szRightBottom, {104, 54, 211, 129}},
                      ResizeCase{CropHandle::szBottomMiddle, {104, 54, 204, 129}},
                      ResizeCase{CropHandle::szLeftBottom, {111, 54, 204, 129}},
                      ResizeCase{CropHandle::szLeftMiddle, {111, 54, 204, 124}}),
    [](const auto& info) { return std::string(cropHandleName(info.param.handle)); });

struct LimitCase {
    CropHandle handle;
    int dx, dy;
    bool allowed;
};

class HandleLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HandleLimit, StopsOnePixelBeforeTheOppositeHandle)
{
    CropOverlayModel o = box();
    const CropOverlayModel before = o;
    const LimitCase& c = GetParam();
    // Limits are measured between handle positions: 99 of the 100 width is allowed, while 100
    // would make the sides meet.
    EXPECT_EQ(resizeCropOverlay(o, c.handle, c.dx, c.dy), c.allowed);
    if (!c.allowed) {
        EXPECT_EQ(o, before) << "a refused move changes nothing, on either axis";
    }
}

// The box is 100 wide and 70 high between handle positions.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, HandleLimit,
    ::testing::Values(LimitCase{CropHandle::szLeftTop, 99, 69, true},
                      LimitCase{CropHandle::szLeftTop, 100, 0, false},
                      LimitCase{CropHandle::szLeftTop, 0, 70, false},
                      LimitCase{CropHandle::szLeftTop, 150, 10, false},  // crosses on one axis only
                      LimitCase{CropHandle::szRightBottom, -99, -69, true},
                      LimitCase{CropHandle::szRightBottom, -100, -10, false},
                      LimitCase{CropHandle::szLeftBottom, 99, -69, true},
                      LimitCase{CropHandle::szLeftBottom, 10, -70, false},
                      LimitCase{CropHandle::szRightTop, -99, 69, true},
                      LimitCase{CropHandle::szRightTop, -100, 10, false},
                      LimitCase{CropHandle::szTopMiddle, 500, 69, true},  // sideways part dropped
                      LimitCase{CropHandle::szTopMiddle, 0, 70, false},
                      LimitCase{CropHandle::szBottomMiddle, 0, -70, false},
                      LimitCase{CropHandle::szLeftMiddle, 99, 500, true},
                      LimitCase{CropHandle::szLeftMiddle, 100, 0, false},
                      LimitCase{CropHandle::szRightMiddle, -100, 0, false}));

TEST(HandleLimit, CornerAlongsideTheBoxStillMovesOnBothAxes)
{
    CropOverlayModel o = box();
    ASSERT_TRUE(resizeCropOverlay(o, CropHandle::szLeftTop, -30, 20));
    // Moving away from the opposite side has no limit: 100 - 30 = 70 and 50 + 20 = 70.
    EXPECT_EQ(o.szLeftTop, (AreaPoint{70, 70}));
}

TEST(HandleLimit, DraggingLeftTopStepwisePastTheRightEndsOnePixelLeft)
{
    CropOverlayModel o = box();
    // After 99 steps the handle is one short of the right one; each of the remaining 51 steps is
    // refused and changes nothing.
    for (int step = 0; step < 150; ++step)
        resizeCropOverlay(o, CropHandle::szLeftTop, 1, 0);
    EXPECT_EQ(o.szLeftTop.left, o.szRightBottom.left - 1);
    EXPECT_EQ(o.cropImage.width, 1);
    expectConsistent(o);
}

TEST(MoveCrop, ShiftsEveryPartByTheDragAndKeepsTheSize)
{
    CropOverlayModel o = box();
    const CropOverlayModel before = o;
    // The target is where the crop image's top-left goes, so its current place plus (10, 5) shifts
    // everything by (10, 5).
    moveCropOverlay(o, before.cropImage.left + 10, before.cropImage.top + 5);

    for (CropHandle h : kAllCropHandles) {
        EXPECT_EQ(handlePosition(o, h).left, handlePosition(before, h).left + 10) << cropHandleName(h);
        EXPECT_EQ(handlePosition(o, h).top, handlePosition(before, h).top + 5) << cropHandleName(h);
    }
    for (auto line : {&CropOverlayModel::lnleft, &CropOverlayModel::lntop, &CropOverlayModel::lnright,
                      &CropOverlayModel::lnBottom, &CropOverlayModel::cropImage}) {
        const AreaRect& b = before.*line;
        EXPECT_EQ(o.*line, (AreaRect{b.left + 10, b.top + 5, b.width, b.height}));
    }
}

TEST(MoveCrop, MayLeaveTheArea)
{
    CropOverlayModel o = box();
    // Any target is taken: the image goes to (-500, -300) and the handle 4 above and left of it,
    // to (-504, -304).
    moveCropOverlay(o, -500, -300);
    EXPECT_EQ(o.szLeftTop, (AreaPoint{-504, -304}));
    EXPECT_EQ(o.cropImage.width, 100);
}

} // namespace
} // namespace lw
