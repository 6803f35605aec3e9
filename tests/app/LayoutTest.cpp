/*
 * Checks the main window as it stands right after startProgram. A parameterised suite compares
 * each named control's text, tooltip, geometry and hidden flag against a table. Further tests
 * cover the settings labels, control ranges and defaults, the fixed frameless window and its
 * centring, dragging by the caption strip, and the minimise and close buttons. Controls are found
 * either by object name with findChild or through the MainWindowUi pointers from window().ui().
 * Mouse drags are simulated with synthetic events delivered straight to the window with sendEvent.
 */
#include "AppFixture.h"
#include "CropField.h"
#include "QtPrinters.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace lw::test {
namespace {

// One row of the layout table. name is the object name used to find the control and is also the
// generated test name, so it must be unique and a valid gtest name.
struct ControlCase {
    const char* name;
    const char* text; // caption, text or title; nullptr when the control has none
    // Expected tooltip. It is always compared, so an empty string means the control must have no
    // tooltip at all.
    const char* hint;
    QRect rect;       // relative to the control's parent
    // Compared with isHidden, which reflects the widget's own hidden flag and not whether an
    // ancestor is hidden, so children of any panel can be checked.
    bool hidden;
};

// Reads the shown text of whichever supported kind w is, trying button, label, line edit, group
// box and combo box in that order; the first cast that matches wins. Any other type yields an
// empty string. For a combo box this is the current item, so spSkinComboBox2 must currently show
// 100*100.
QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

class MainWindowControl : public AppFixture, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowControl, SitsAtItsPlaceWithItsTexts)
{
    startProgram();
    const ControlCase& c = GetParam();
    // findChild searches recursively, so controls nested in panels and group boxes are found by
    // name alone. Geometry stays relative to the direct parent, which is why group-box children
    // have small rects such as {96, 32, 73, 22}.
    auto* w = window().findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    // Rows with nullptr text skip the text check; this covers panels, the player, spin edits, crop
    // fields, the menu bar and the icon-only caption buttons.
    if (c.text) {
        EXPECT_EQ(textOf(w), QString(c.text));
    }
    EXPECT_EQ(w->toolTip(), QString(c.hint));
    // Exact QRect equality, so moving or resizing any control by one pixel fails its row.
    EXPECT_EQ(w->geometry(), c.rect);
    EXPECT_EQ(w->isHidden(), c.hidden);
}

// Each row becomes its own test named after the control, for example
// Layout/MainWindowControl.SitsAtItsPlaceWithItsTexts/OpenButton. Some hidden controls share a
// place with visible ones: PauseButton has PlayButton's rect, and the four hidden output-settings
// rows all start at y 0. Texts are compared exactly, including trailing spaces such as in "Stop
// ", and the doubled && that a Qt button displays as a single ampersand.
INSTANTIATE_TEST_SUITE_P(
    Layout, MainWindowControl,
    ::testing::Values(
        ControlCase{"spSkinMainMenuBar1", nullptr, "", {12, 27, 592, 24}, false},
        ControlCase{"OpenButton", "Open Video", "", {32, 52, 119, 45}, false},
        ControlCase{"PreviewButton", "Preview", "", {166, 52, 90, 45}, false},
        ControlCase{"SaveButton", "Save As...", "", {271, 52, 96, 45}, false},
        ControlCase{"SupportButton", "Support   ", "", {624, 58, 84, 32}, false},
        ControlCase{"PanelB", nullptr, "", {23, 113, 480, 320}, false},
        ControlCase{"MediaPlayer1", nullptr, "", {0, 0, 480, 320}, false},
        ControlCase{"GettingStartedPanel", nullptr, "", {0, 0, 480, 320}, false},
        ControlCase{"spSkinPanel2", nullptr, "", {527, 111, 179, 340}, false},
        ControlCase{"VideoTrackBar", nullptr, "", {19, 449, 487, 22}, false},
        ControlCase{"StartConvertButton", "Start", "Start GIF avatar recording", {519, 453, 179, 53}, false},
        ControlCase{"StopConvertButton", "Stop  ", "", {524, 459, 179, 53}, true},
        ControlCase{"PlayButton", "Play", "Play Video", {19, 481, 60, 28}, false},
        ControlCase{"PauseButton", "Pause", "Pause Video", {19, 481, 60, 28}, true},
        ControlCase{"spSkinButton1", "|< 1 s", "1 second backward", {79, 481, 60, 28}, false},
        ControlCase{"spSkinButton2", "|< 0.1 s", "0.1 second backward", {139, 481, 60, 28}, false},
        ControlCase{"spSkinButton3", "0.1 s >|", "0.1 second forward", {199, 481, 60, 28}, false},
        ControlCase{"spSkinButton4", "1 s >|", "1 second forward", {259, 481, 60, 28}, false},
        ControlCase{"trimleftbutton", "Set Start", "Set start position of the video clip", {319, 481, 62, 28}, false},
        ControlCase{"trimrightbutton", "Set End", "Set end position of the video clip", {381, 481, 60, 28}, false},
        ControlCase{"playtrimmedbutton", "Play Clip", "Play clipped part", {441, 481, 60, 28}, false},
        ControlCase{"LabelStatus", "Status: Awaiting Video", "", {344, 489, 159, 22}, true},
        ControlCase{"spSkinGroupBox2", "Input Settings", "", {0, -1, 179, 199}, false},
        ControlCase{"TimeStart", "00:00:00", "", {96, 32, 73, 22}, false},
        ControlCase{"TimeEnd", "00:00:00", "", {96, 59, 73, 22}, false},
        ControlCase{"edLeft", nullptr, "", {96, 86, 73, 22}, false},
        ControlCase{"edTop", nullptr, "", {96, 114, 73, 22}, false},
        ControlCase{"edWidth", nullptr, "", {96, 142, 73, 22}, false},
        ControlCase{"edHeight", nullptr, "", {96, 169, 73, 22}, false},
        ControlCase{"spSkinGroupBox1", "Output GIF Settings", "", {0, 208, 179, 120}, false},
        ControlCase{"bsSkinSpinEdit1", nullptr, "", {71, 31, 69, 20}, false},
        ControlCase{"spSkinComboBox2", "100*100", "", {71, 60, 98, 20}, false},
        ControlCase{"spSkinCheckRadioBox3", "Alternate direct && back anim.", "", {5, 85, 169, 28}, false},
        ControlCase{"spSkinComboBox1", "Floyd Steinberg", "", {71, 0, 98, 20}, true},
        ControlCase{"bsSkinCheckRadioBox1", " Loop GIF Animation", "", {5, 0, 169, 20}, true},
        ControlCase{"spSkinCheckRadioBox2", "Transparent outside of frame", "", {5, 0, 169, 20}, true},
        ControlCase{"spSkinCheckRadioBox1", "256 shade grayscale palette", "", {5, 0, 169, 20}, true},
        ControlCase{"CaptionTitle", "Loopwright", "", {9, 1, 594, 24}, false},
        ControlCase{"MinimizeButton", nullptr, "Minimise", {635, 6, 36, 36}, false},
        ControlCase{"CloseButton", nullptr, "Close", {678, 7, 36, 36}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The dithering label sizes itself; only its corner is fixed.
TEST_F(AppFixture, DitheringLabelIsHiddenWithItsList)
{
    startProgram();
    // The label sizes itself, so only its corner at (8, 0) and its hidden state are checked,
    // matching the hidden dithering combo in the layout table.
    auto* label = window().findChild<QLabel*>("lblDithering");
    EXPECT_EQ(label->pos(), QPoint(8, 0));
    EXPECT_TRUE(label->isHidden());
}

// Labels are looked up by text rather than by name, so each text must be unique among the labels
// under spSkinPanel2.
struct LabelCase {
    const char* text;
    QPoint topLeft;
    int fieldLeft; // the label must end before this x
};

TEST_F(AppFixture, SettingLabelsSitAtTheirPlacesAndClearTheirFields)
{
    startProgram();
    // Positions are relative to each label's group box. The first six sit in the input box, whose
    // fields start at x 96. The last three sit in the output box, whose spin edit and combo start
    // at x 71; fps sits to the right of the spin edit and only has to end before the panel width
    // of 179.
    const std::vector<LabelCase> labels{
        {"Movie start time:", {8, 36}, 96}, {"Movie end time:", {8, 63}, 96},   {"Crop area left:", {8, 90}, 96},
        {"Crop area top:", {8, 118}, 96},   {"Crop area width:", {8, 146}, 96}, {"Crop area height:", {8, 173}, 96},
        {"Frame rate:", {8, 35}, 71},       {"fps", {146, 35}, 179},            {"GIF size:", {8, 63}, 71},
    };
    // findChildren is recursive, so this collects the labels of both group boxes inside the
    // settings panel.
    const auto all = window().ui().spSkinPanel2->findChildren<QLabel*>();
    for (const LabelCase& c : labels) {
        // Takes the first label whose text is exactly equal.
        auto it = std::find_if(all.begin(), all.end(), [&](QLabel* l) { return l->text() == c.text; });
        ASSERT_NE(it, all.end()) << c.text;
        EXPECT_EQ((*it)->pos(), c.topLeft) << c.text;
        EXPECT_FALSE((*it)->isHidden()) << c.text;
        // The text's right end is the label's left x plus the text's advance in the label's own
        // font. For example, a label at x 8 whose text is 90 pixels wide ends at 98 and fails
        // against a field at 96. Because it measures the text and not the label's geometry, the
        // check holds whatever size the label gives itself.
        const int textRight = c.topLeft.x() + (*it)->fontMetrics().horizontalAdvance((*it)->text());
        EXPECT_LT(textRight, c.fieldLeft) << c.text << " runs into its field";
    }
}

TEST_F(AppFixture, ControlsHoldTheirRangesAndDefaults)
{
    startProgram();
    MainWindowUi& ui = window().ui();
    EXPECT_EQ(ui.bsSkinSpinEdit1->minimum(), 1);
    EXPECT_EQ(ui.bsSkinSpinEdit1->maximum(), 30);
    EXPECT_EQ(ui.bsSkinSpinEdit1->singleStep(), 1);
    EXPECT_EQ(ui.bsSkinSpinEdit1->value(), 10);
    EXPECT_FALSE(ui.bsSkinSpinEdit1->isReadOnly());

    EXPECT_TRUE(ui.spSkinComboBox2->isEditable());
    QStringList sizes;
    for (int i = 0; i < ui.spSkinComboBox2->count(); ++i)
        sizes << ui.spSkinComboBox2->itemText(i);
    // The item list is compared as a whole, so reordering, dropping or adding a size fails.
    EXPECT_EQ(sizes, (QStringList{"64*64", "80*80", "100*100", "128*128"}));
    EXPECT_FALSE(ui.spSkinCheckRadioBox3->isChecked());

    QStringList dithers;
    for (int i = 0; i < ui.spSkinComboBox1->count(); ++i)
        dithers << ui.spSkinComboBox1->itemText(i);
    EXPECT_EQ(dithers, (QStringList{"Nearest color", "Floyd Steinberg", "Stucki", "Sierra"}));
    EXPECT_FALSE(ui.spSkinComboBox1->isEditable());
    // Index 1 is Floyd Steinberg, the same current text the layout table expects.
    EXPECT_EQ(ui.spSkinComboBox1->currentIndex(), 1);
    EXPECT_TRUE(ui.bsSkinCheckRadioBox1->isChecked());
    EXPECT_TRUE(ui.spSkinCheckRadioBox2->isChecked());
    EXPECT_FALSE(ui.spSkinCheckRadioBox1->isChecked());

    EXPECT_EQ(ui.videoTrackBar->minimum(), 0);
    EXPECT_EQ(ui.videoTrackBar->maximum(), 1000);
    EXPECT_EQ(ui.videoTrackBar->value(), 0);

    for (QLineEdit* time : {ui.timeStart, ui.timeEnd}) {
        // Qt leaves out the blank character when it is the default blank.
        EXPECT_EQ(time->inputMask(), "09:99:99");
        // Eight matches the eight positions of the mask, including the two colons.
        EXPECT_EQ(time->maxLength(), 8);
        // Masked to the horizontal bits so that a vertical alignment flag set alongside it does
        // not break the check.
        EXPECT_EQ(time->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    for (CropField* crop : {ui.edLeft, ui.edTop, ui.edWidth, ui.edHeight}) {
        EXPECT_EQ(crop->value(), 0.0);
        EXPECT_EQ(crop->text(), "0");
    }

    // timer1 is idle at startup, while timer3 is already running every 50 ms.
    EXPECT_FALSE(ui.timer1->isActive());
    EXPECT_EQ(ui.timer1->interval(), 100);
    EXPECT_TRUE(ui.timer3->isActive());
    EXPECT_EQ(ui.timer3->interval(), 50);
    // The getting-started picture is loaded and exactly fills its 480 by 320 place inside PanelB.
    EXPECT_FALSE(ui.gettingStartedPanel->pixmap().isNull());
    EXPECT_EQ(ui.gettingStartedPanel->pixmap().size(), QSize(480, 320));
}

TEST_F(AppFixture, WindowIsFixedFramelessAndCentred)
{
    startProgram();
    EXPECT_EQ(window().size(), QSize(723, 531));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_TRUE(window().windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = window().screen()->availableGeometry();
    // Centring allows one pixel in total, measured as the Manhattan distance between the window
    // and screen centres, to absorb integer rounding.
    EXPECT_LE((window().geometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Builds a mouse event at a point in w's coordinates, with the matching global point, and delivers
// it synchronously. A move reports no changed button but keeps the held ones; a press or release
// reports the left button as the one that changed. Callers pass NoButton as held buttons for a
// release, since nothing stays held after it.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST_F(AppFixture, CaptionStripDragsTheWindowAndTheBodyDoesNot)
{
    startProgram();
    const QPoint start = window().pos();
    // y 10 lies inside the caption strip, which CaptionTitle places at y 1 to 24. A drag of (40,
    // 30) must move the window by exactly that amount.
    sendMouse(&window(), QEvent::MouseButtonPress, {300, 10}, Qt::LeftButton);
    sendMouse(&window(), QEvent::MouseMove, {340, 40}, Qt::LeftButton);
    sendMouse(&window(), QEvent::MouseButtonRelease, {340, 40}, Qt::NoButton);
    EXPECT_EQ(window().pos(), start + QPoint(40, 30));

    const QPoint moved = window().pos();
    // y 120 falls inside PanelB's area below the caption, so the same drag must leave the window
    // where it is.
    sendMouse(&window(), QEvent::MouseButtonPress, {300, 120}, Qt::LeftButton);
    sendMouse(&window(), QEvent::MouseMove, {340, 160}, Qt::LeftButton);
    sendMouse(&window(), QEvent::MouseButtonRelease, {340, 160}, Qt::NoButton);
    EXPECT_EQ(window().pos(), moved);
}

TEST_F(AppFixture, CaptionButtonsMinimiseAndClose)
{
    startProgram();
    // click() fires the button's click directly, without any mouse event.
    window().ui().minimizeButton->click();
    EXPECT_TRUE(window().isMinimized());
    // Restores the window so the close button is tested on a normal, shown window.
    window().showNormal();
    window().ui().closeButton->click();
    EXPECT_FALSE(window().isVisible());
    // Closing writes the close line as the last entry in the log.
    EXPECT_EQ(logLines().last(), eventLine(" ---> Close the program."));
}

} // namespace
} // namespace lw::test
