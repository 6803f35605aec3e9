/*
 * Tests the crop arithmetic without widgets. It covers defaultCropValues, editValuesToArea placing
 * an overlay model from crop values, overlayToValues reading it back, cropScale, and
 * placeCropOverlay deriving middles, lines and image from the corners. The scale r is videoWidth /
 * viewWidth, 640 / 427 for kVga; a value maps to round(v / r) plus the view offset, the far edge
 * less one, and handles sit 4 up and left of the line end they mark. Failures throw CropError, and
 * parts placed before a failure stay placed.
 */
#include "CropError.h"
#include "CropGeometry.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// A 640 x 480 video fitted into the 480 x 320 area: 427 wide, 26 from the left.
constexpr VideoGeometry kVga{640, 480, 427, 320, 26, 0};
// A 1280 x 720 video fitted into the same area: 270 high, 25 from the top.
constexpr VideoGeometry kHd{1280, 720, 480, 270, 0, 25};

// Starts from a default model, so only what editValuesToArea writes is checked.
CropOverlayModel placed(const CropValues& values, const VideoGeometry& geometry)
{
    CropOverlayModel overlay;
    editValuesToArea(values, geometry, overlay);
    return overlay;
}

TEST(CropGeometry, WholeVgaPictureSurroundsTheFittedPicture)
{
    const CropOverlayModel o = placed(defaultCropValues(kVga), kVga);

    // Handles sit 4 left of and above their line ends: 26 - 4 = 22, 0 - 4 = -4.
    EXPECT_EQ(o.szLeftTop, (AreaPoint{22, -4}));
    EXPECT_EQ(o.szRightBottom, (AreaPoint{448, 315}));
    EXPECT_EQ(o.szLeftBottom, (AreaPoint{22, 315}));
    EXPECT_EQ(o.szRightTop, (AreaPoint{448, -4}));
    // Middles on the middles of the sides, integer halves truncated.
    EXPECT_EQ(o.szLeftMiddle, (AreaPoint{22, 155}));
    EXPECT_EQ(o.szRightMiddle, (AreaPoint{448, 155}));
    EXPECT_EQ(o.szTopMiddle, (AreaPoint{235, -4}));
    EXPECT_EQ(o.szBottomMiddle, (AreaPoint{235, 315}));
    // Lines on x 26 and 452, y 0 and 319, one pixel thick.
    EXPECT_EQ(o.lnleft, (AreaRect{26, 0, 1, 319}));
    EXPECT_EQ(o.lnright, (AreaRect{452, 0, 1, 319}));
    EXPECT_EQ(o.lntop, (AreaRect{26, 0, 426, 1}));
    EXPECT_EQ(o.lnBottom, (AreaRect{26, 319, 426, 1}));
    EXPECT_EQ(o.cropImage, (AreaRect{26, 0, 426, 319}));
}

TEST(CropGeometry, DefaultCropIsTheWholeVideo)
{
    const CropValues v = defaultCropValues(kVga);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.width, 640);
    EXPECT_EQ(v.height, 480);
}

TEST(CropGeometry, WholeHdPictureHasItsBottomLineOnRoundedHeightLessOne)
{
    const CropOverlayModel o = placed(defaultCropValues(kHd), kHd);
    EXPECT_EQ(o.x0(), 0);
    // Here r = 1280 / 480 and 720 / r = 270, so the bottom line is 25 + 270 - 1 = 294 and the
    // right one 480 - 1 = 479.
    EXPECT_EQ(o.x1(), 479);
    EXPECT_EQ(o.y0(), 25);
    EXPECT_EQ(o.y1(), 294);
}

TEST(CropGeometry, ReadingTheOverlayBackLosesOneAreaPixel)
{
    const CropValues v = overlayToValues(placed(defaultCropValues(kVga), kVga), kVga);
    EXPECT_DOUBLE_EQ(v.left, 0);
    EXPECT_DOUBLE_EQ(v.top, 0);
    EXPECT_NEAR(v.width, 638.501, 0.001);
    EXPECT_NEAR(v.height, 478.126, 0.001);
    // 426 is the image width on screen; times r, it becomes a width in video pixels.
    EXPECT_DOUBLE_EQ(v.width, 426 * 640.0 / 427);
}

TEST(CropGeometry, ScaleComesFromTheWidthsOnly)
{
    // An area picture squeezed vertically would give another scale from the
    // heights; the widths' scale serves both axes.
    const VideoGeometry squeezed{640, 480, 427, 100, 26, 0};
    const CropOverlayModel o = placed({0, 240, 640, 240}, squeezed);
    // 240 / r = 160.1 rounds to 160; a height scale of 480 / 100 would have given 50.
    EXPECT_EQ(o.y0(), 160);
}

TEST(CropGeometry, TypedWidthPutsTheRightLineOnItsLastPixel)
{
    // 300 / r = 200.2 rounds to 200, and 200 - 1 + 26 = 225.
    EXPECT_EQ(placed({0, 0, 300, 480}, kVga).lnright.left, 225);
}

TEST(CropGeometry, ZeroWidthPutsTheRightHandleOnePixelLeftOfTheLeftOne)
{
    const CropOverlayModel o = placed({100, 50, 0, 100}, kVga);
    EXPECT_EQ(o.szRightBottom.left, o.szLeftTop.left - 1);
    // The top line's width is x1 - x0, which is -1 here.
    EXPECT_EQ(o.lntop.width, -1);
}

TEST(CropGeometry, ValuesOutsideThePictureAreTakenAsTheyAre)
{
    const CropOverlayModel o = placed({-64, -32, 1280, 960}, kVga);
    EXPECT_EQ(o.x0(), 26 - 43);  // round(-64 / r) = round(-42.7)
    EXPECT_EQ(o.y0(), -21);      // round(-32 / r) = round(-21.35)
    EXPECT_EQ(o.x1(), 26 + 810); // round(1216 / r) - 1 = round(811.3) - 1
}

TEST(CropGeometry, NoScaleWithoutAVideo)
{
    EXPECT_THROW(cropScale(VideoGeometry{}), CropError);
    // A zero view width leaves no scale even when the video size is known.
    EXPECT_THROW(cropScale(VideoGeometry{640, 480, 0, 0, 0, 0}), CropError);
    EXPECT_THROW(overlayToValues(CropOverlayModel{}, VideoGeometry{}), CropError);
}

TEST(CropGeometry, FailedPlacementLeavesEarlierPartsPlaced)
{
    CropOverlayModel o = placed(defaultCropValues(kVga), kVga);
    const CropOverlayModel before = o;
    // The far corner is out of reach; the near one is placed first.
    EXPECT_THROW(editValuesToArea({64, 48, 1.0e300, 100}, kVga, o), CropError);
    // 64 / r = 42.7 rounds to 43 and 48 / r = 32.0 to 32; each is less 4 for the handle, giving
    // (22 + 43, 28).
    EXPECT_EQ(o.szLeftTop, (AreaPoint{22 + 43, 28}));
    EXPECT_EQ(o.szRightBottom, before.szRightBottom);
    // lnleft keeps its old place, so the lines were not re-placed once the far corner failed.
    EXPECT_EQ(o.lnleft, before.lnleft);
}

TEST(CropGeometry, ZeroVideoWidthFailsAtTheFirstPart)
{
    CropOverlayModel o = placed(defaultCropValues(kVga), kVga);
    const CropOverlayModel before = o;
    // videoWidth 0 gives no scale, so nothing is written and the model equals its earlier state.
    EXPECT_THROW(editValuesToArea({0, 0, 10, 10}, {0, 480, 427, 320, 26, 0}, o), CropError);
    EXPECT_EQ(o, before);
}

TEST(CropGeometry, PlacementFollowsTheCorners)
{
    CropOverlayModel o;
    o.szLeftTop = {10, 20};
    o.szRightBottom = {31, 45};
    o.szLeftBottom = {10, 45};
    o.szRightTop = {31, 20};
    placeCropOverlay(o);
    // Middles add half the side with integer division: 20 + 25 / 2 = 32 and 10 + 21 / 2 = 20.
    EXPECT_EQ(o.szLeftMiddle, (AreaPoint{10, 32}));
    EXPECT_EQ(o.szTopMiddle, (AreaPoint{20, 20}));
    EXPECT_EQ(o.szBottomMiddle, (AreaPoint{20, 45}));
    EXPECT_EQ(o.szRightMiddle, (AreaPoint{31, 32}));
    // Lines and image start 4 right of and below the left-top handle, at (14, 24), and span the 21
    // x 25 between the handles.
    EXPECT_EQ(o.lnleft, (AreaRect{14, 24, 1, 25}));
    EXPECT_EQ(o.lnright, (AreaRect{35, 24, 1, 25}));
    EXPECT_EQ(o.lntop, (AreaRect{14, 24, 21, 1}));
    EXPECT_EQ(o.lnBottom, (AreaRect{14, 49, 21, 1}));
    EXPECT_EQ(o.cropImage, (AreaRect{14, 24, 21, 25}));
}

TEST(CropGeometry, MiddleOfAnInvertedSideTruncatesTowardZero)
{
    CropOverlayModel o;
    o.szLeftTop = {10, 10};
    o.szRightBottom = {7, 7};
    o.szLeftBottom = {10, 7};
    o.szRightTop = {7, 10};
    placeCropOverlay(o);
    EXPECT_EQ(o.szTopMiddle.left, 9);   // 10 + (-3 div 2) = 10 - 1
    EXPECT_EQ(o.szLeftMiddle.top, 9);
}

} // namespace
} // namespace lw
