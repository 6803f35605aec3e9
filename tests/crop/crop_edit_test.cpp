/*
 * Drives the crop controller through the fixture's fields and checks where the overlay parts land,
 * what is logged and what is reported. Each test either opens the fake 640 x 480 video, fitted 427
 * wide from x 26 with scale r = 640 / 427, or leaves it closed. It then types into a field or
 * calls filloutEdits, and compares part positions, the fake program's event and error lists, and
 * the field values. Program writes log nothing, while typed keys that change a field log
 * kValueChanged and re-place the overlay.
 */
#include "crop_fixture.h"

#include <QTest>

namespace lw::test {
namespace {

// The log line expected once for each keystroke that changes a field; writes made by the
// controller itself add none.
const QString kValueChanged = QStringLiteral(" ---> Crop Area Value Changed (Input Settings).");

using CropEdit = CropFixture;

TEST_F(CropEdit, OpeningAVideoCropsTheWholePicture)
{
    openVideo();

    EXPECT_EQ(edLeft->value(), 0);
    EXPECT_EQ(edTop->value(), 0);
    EXPECT_EQ(edWidth->value(), 640);
    EXPECT_EQ(edHeight->value(), 480);
    EXPECT_EQ(part("szLeftTop")->pos(), QPoint(22, -4));
    // 640 / r rounds to 427 and 480 / r to 320. Less one, these give the last pixels, x 452 and y
    // 319, and each handle sits 4 left of and 4 above the line end it marks.
    EXPECT_EQ(part("szRightBottom")->pos(), QPoint(448, 315));
    EXPECT_EQ(partGeometry("lnleft"), QRect(26, 0, 1, 319));
    EXPECT_EQ(partGeometry("lnright"), QRect(452, 0, 1, 319));
    EXPECT_EQ(partGeometry("lntop"), QRect(26, 0, 426, 1));
    EXPECT_EQ(partGeometry("lnBottom"), QRect(26, 319, 426, 1));
    EXPECT_EQ(partGeometry("CropImage"), QRect(26, 0, 426, 319));
    EXPECT_TRUE(program.events.empty()) << "the program's own writes log nothing";
    EXPECT_TRUE(program.errors.empty());
    EXPECT_FALSE(state.cropEditsUpdating) << "each write's notification consumes the guard";
}

TEST_F(CropEdit, RefreshFromTheOverlayReadsBackOnePixelLess)
{
    openVideo();
    crop->filloutEdits(false);

    EXPECT_EQ(edLeft->value(), 0);
    EXPECT_EQ(edTop->value(), 0);
    // Read-back multiplies the 426 x 319 image by r: 426 * 640 / 427 = 638.501 and 319 * 640 / 427
    // = 478.126, so each size loses one area pixel's worth of video.
    EXPECT_NEAR(edWidth->value(), 638.501, 0.001);
    EXPECT_NEAR(edHeight->value(), 478.126, 0.001);
    EXPECT_EQ(edWidth->text(), "639");
    EXPECT_EQ(edHeight->text(), "478");
    EXPECT_EQ(part("szRightBottom")->pos(), QPoint(448, 315)) << "writes do not place the overlay back";
    EXPECT_TRUE(program.events.empty());
}

TEST_F(CropEdit, OverlayFollowsEveryKeystroke)
{
    openVideo();
    edWidth->setFocus();
    edWidth->selectAll();
    // round(w / r) - 1 + 26 for w = 3, 30, 300.
    const std::pair<char, int> steps[] = {{'3', 27}, {'0', 45}, {'0', 225}};
    // Worked through: 3 / r = 2.0 gives 27, 30 / r = 20.0 gives 45, 300 / r = 200.2 gives 225.
    for (auto [key, rightLine] : steps) {
        QTest::keyClick(edWidth, key);
        EXPECT_EQ(part("lnright")->x(), rightLine) << "after " << key;
    }
    EXPECT_EQ(program.events, std::vector<QString>(3, kValueChanged));
    EXPECT_EQ(part("lnleft")->x(), 26) << "only the width changed";
    EXPECT_TRUE(program.errors.empty());
}

TEST_F(CropEdit, ZeroWidthIsAccepted)
{
    openVideo();
    typeInto(edWidth, "0");
    // round(0 / r) - 1 = -1 puts the far handle one pixel left of the near one.
    EXPECT_EQ(part("szRightBottom")->x(), part("szLeftTop")->x() - 1);
    EXPECT_EQ(program.events, std::vector<QString>{kValueChanged});
    EXPECT_TRUE(program.errors.empty());
}

TEST_F(CropEdit, TypedValueBeforeAnyVideoIsLoggedAndPlacesNothing)
{
    // Closed video, zero geometry and empty grab size: the typed value must still be kept and
    // logged, with no scale to place anything by.
    program.videoOpen = false;
    program.geometry = {};
    program.grabBitmap = {};
    const QPoint before = part("szLeftTop")->pos();

    typeInto(edLeft, "5");

    EXPECT_EQ(edLeft->value(), 5);
    EXPECT_EQ(program.events, std::vector<QString>{kValueChanged});
    EXPECT_TRUE(program.errors.empty()) << "no failure report: it would end the program";
    EXPECT_EQ(part("szLeftTop")->pos(), before);
    EXPECT_FALSE(crop->overlay().isShown());
}

TEST_F(CropEdit, FailuresQuoteTheGrabBitmapSize)
{
    openVideo();
    program.grabBitmap = {320, 200};
    // With no scale, both the placement after the keystroke and the read-back fail, and their
    // messages quote grabBitmap rather than the geometry.
    program.geometry.viewWidth = 0;  // no scale any more

    typeInto(edLeft, "5");
    crop->filloutEdits(false);

    using Report = std::pair<QString, QString>;
    const std::vector<Report> expected = {
        {"Error painting Selection Area with edited values. BitmapWidth=320; BitmapHeight=200",
         "CLM_ValuesToCropArea"},
        {"Error painting Selection Area. BitmapWidth=320; BitmapHeight=200", "CLM_PaintCropArea"},
    };
    EXPECT_EQ(program.errors, expected);
    EXPECT_EQ(edLeft->value(), 5) << "a failed read-back writes no field";
}

TEST_F(CropEdit, FarCornerOutOfReachKeepsTheNearCornerPlaced)
{
    openVideo();
    // 1e300 / r cannot be placed, and this write itself notifies, giving the first of the three
    // reports.
    edWidth->setValue(1.0e300);  // the far corner cannot be placed any more
    typeInto(edLeft, "64");      // the near one still follows: round(64 / r) - 4 + 26

    // 64 / r = 42.7 rounds to 43, and 43 - 4 + 26 = 65.
    EXPECT_EQ(part("szLeftTop")->x(), 65);
    EXPECT_EQ(part("szRightBottom")->x(), 448);
    ASSERT_EQ(program.errors.size(), 3u) << "the write and both keystrokes";
    EXPECT_EQ(program.errors[2].second, "CLM_ValuesToCropArea");
}

} // namespace
} // namespace lw::test
