/*
 * Checks the crop field on its own: cropFieldText's rounding to whole numbers, and the widget's
 * split between the stored double value and the text it shows. Program writes through setValue
 * keep fractions and emit valueChanged every time. Typed keys accept whole numbers only and emit
 * only when the value changes, and arrow keys step by one from the number shown.
 */
#include "CropField.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lw {
namespace {

struct TextCase {
    double value;
    const char* shown;
};

class CropFieldText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CropFieldText, ShowsTheNearestWholeNumberHalvesToEven)
{
    // Halves go to the even neighbour (36.5 gives 36, -2.5 gives -2), and -0.4 shows as 0 with no
    // minus sign.
    EXPECT_EQ(cropFieldText(GetParam().value), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CropFieldText,
                         ::testing::Values(TextCase{37.5, "38"}, TextCase{36.5, "36"}, TextCase{638.5011, "639"},
                                           TextCase{478.1264, "478"}, TextCase{-0.4, "0"}, TextCase{-2.5, "-2"},
                                           TextCase{640, "640"}, TextCase{-17.98, "-18"}));

class CropFieldWidget : public ::testing::Test {
protected:
    // The spy is connected before any write, so it counts every valueChanged from the first
    // setValue on; show() gives the field a window that can take key clicks.
    CropFieldWidget() : spy(&field, &CropField::valueChanged) { field.show(); }

    QString shown() const { return field.text(); }
    void type(const QString& keys) { QTest::keyClicks(&field, keys); }

    CropField field;
    QSignalSpy spy;
};

TEST_F(CropFieldWidget, ProgramWriteKeepsTheFractionAndShowsItRounded)
{
    field.setValue(37.5);
    EXPECT_EQ(field.value(), 37.5);
    EXPECT_EQ(shown(), "38");
    field.setValue(36.5);
    EXPECT_EQ(field.value(), 36.5);
    EXPECT_EQ(shown(), "36");
}

TEST_F(CropFieldWidget, EveryProgramWriteNotifiesOnceEvenWithoutChange)
{
    field.setValue(120);
    field.setValue(120);
    field.setValue(120.25);
    ASSERT_EQ(spy.count(), 3);
    // The repeated 120 still notifies, so spy entry 1 is the second write.
    EXPECT_EQ(spy.at(1).at(0).toDouble(), 120);
    EXPECT_EQ(spy.at(2).at(0).toDouble(), 120.25);
}

TEST_F(CropFieldWidget, EachKeystrokeThatChangesTheValueNotifies)
{
    field.setValue(638.5);
    spy.clear();
    field.selectAll();
    type("300");
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 3);
    EXPECT_EQ(spy.at(1).at(0).toDouble(), 30);
    EXPECT_EQ(spy.at(2).at(0).toDouble(), 300);
    EXPECT_EQ(field.value(), 300);
}

TEST_F(CropFieldWidget, KeystrokesThatLeaveTheValueDoNotNotify)
{
    field.selectAll();
    type("0");     // 0 -> 0
    // Text "00" parses to the unchanged 0 and the letter is rejected, so the text stays "00" and
    // nothing is emitted.
    type("0");     // "00" is still 0
    type("x");     // refused
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(shown(), "00");
}

TEST_F(CropFieldWidget, NegativeAndLargeWholeNumbersAreTaken)
{
    field.selectAll();
    type("-5000");
    EXPECT_EQ(field.value(), -5000);
    field.selectAll();
    type("123456789");
    EXPECT_EQ(field.value(), 123456789);
    field.selectAll();
    type("1.5");  // the point is refused: whole numbers only
    // Only the digits of "1.5" get through, giving 15.
    EXPECT_EQ(field.value(), 15);
}

TEST_F(CropFieldWidget, UnfinishedTextShowsTheValueAgainWhenEditingEnds)
{
    field.setValue(42);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    type("-");
    // A lone minus is kept as text but is not a number, so the value stays 42 until Return puts
    // its text back.
    EXPECT_EQ(shown(), "-");
    EXPECT_EQ(field.value(), 42);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(shown(), "42");
    EXPECT_EQ(spy.count(), 1) << "only the program's write";
}

TEST_F(CropFieldWidget, ArrowsStepByOneFromTheNumberShownWithoutLimits)
{
    // The step starts from the shown 638, not from 638.5, giving 639; going down, it passes zero
    // with no floor.
    field.setValue(638.5);  // shows 638
    spy.clear();
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.value(), 639);
    field.setValue(0);
    spy.clear();
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.value(), -2);
    EXPECT_EQ(shown(), "-2");
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
} // namespace lw
