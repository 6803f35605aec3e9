/*
 * Builds the settings panel on the right. It has an input group with start and end time fields and
 * four crop fields, an output group for frame rate, GIF size and a back-and-forth option, and
 * several hidden options stacked at the panel's top. Each field is placed by fieldBeside from its
 * label's top, so labels and fields line up row by row. Most controls are stored in MainWindowUi;
 * the labels are not.
 */
#include "CropField.h"
#include "LayoutHelpers.h"
#include "MainWindowLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace lw {

namespace {

constexpr int kFieldLeft = 96;
constexpr int kFieldWidth = 73;
constexpr int kFieldHeight = 22;

// The field sits 4 pixels above its label. For example, a label at top 36 gives a field at (96,
// 32), 73 by 22.
QRect fieldBeside(int labelTop)
{
    return {kFieldLeft, labelTop - 4, kFieldWidth, kFieldHeight};
}

QLineEdit* timeField(QWidget* group, const char* name, int labelTop)
{
    auto* edit = layout::place(new QLineEdit(group), name, fieldBeside(labelTop));
    // Hours with one or two digits, then minutes and seconds; blanks for
    // missing digits, the colons stay in the text.
    edit->setInputMask("09:99:99; ");
    edit->setText("00:00:00");
    // Eight is the mask's full length: two hour, two minute and two second digits plus two colons.
    edit->setMaxLength(8);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

CropField* cropField(QWidget* group, const char* name, int labelTop)
{
    return layout::place(new CropField(group), name, fieldBeside(labelTop));
}

void buildInputGroup(QWidget* panel, MainWindowUi& ui)
{
    // A top of -1 puts the group one pixel above the panel's edge.
    auto* group = layout::place(new QGroupBox("Input Settings", panel), "spSkinGroupBox2", {0, -1, 179, 199});
    ui.spSkinGroupBox2 = group;
    layout::label(group, "lblTimeStart", "Movie start time:", 8, 36);
    layout::label(group, "lblTimeEnd", "Movie end time:", 8, 63);
    layout::label(group, "lblCropLeft", "Crop area left:", 8, 90);
    layout::label(group, "lblCropTop", "Crop area top:", 8, 118);
    layout::label(group, "lblCropWidth", "Crop area width:", 8, 146);
    layout::label(group, "lblCropHeight", "Crop area height:", 8, 173);
    // Rows are 27 or 28 pixels apart, and each field's top comes from the same number as its
    // label's top.
    ui.timeStart = timeField(group, "TimeStart", 36);
    ui.timeEnd = timeField(group, "TimeEnd", 63);
    ui.edLeft = cropField(group, "edLeft", 90);
    ui.edTop = cropField(group, "edTop", 118);
    ui.edWidth = cropField(group, "edWidth", 146);
    ui.edHeight = cropField(group, "edHeight", 173);
}

void buildOutputGroup(QWidget* panel, MainWindowUi& ui)
{
    auto* group = layout::place(new QGroupBox("Output GIF Settings", panel), "spSkinGroupBox1", {0, 208, 179, 120});
    ui.spSkinGroupBox1 = group;
    layout::label(group, "lblFrameRate", "Frame rate:", 8, 35);
    auto* rate = layout::place(new QSpinBox(group), "bsSkinSpinEdit1", {71, 31, 69, 20});
    // The frame rate accepts 1 to 30 and starts at 10.
    rate->setRange(1, 30);
    rate->setSingleStep(1);
    rate->setValue(10);
    ui.bsSkinSpinEdit1 = rate;
    layout::label(group, "lblFps", "fps", 146, 35);

    layout::label(group, "lblGifSize", "GIF size:", 8, 63);
    auto* size = layout::place(new QComboBox(group), "spSkinComboBox2", {71, 60, 98, 20});
    // Editable, so a size not in the list can be typed; index 2 preselects the third entry.
    size->setEditable(true);
    size->addItems({"64*64", "80*80", "100*100", "128*128"});
    size->setCurrentIndex(2);
    ui.spSkinComboBox2 = size;

    // The doubled ampersand shows a single & instead of marking a shortcut key.
    ui.spSkinCheckRadioBox3 = layout::place(new QCheckBox("Alternate direct && back anim.", group),
                                            "spSkinCheckRadioBox3", {5, 85, 169, 28});
}

// Every hidden check gets the same rectangle at the panel's top, over the input group, and is
// hidden at once; its checked state can still be read from code.
QCheckBox* hiddenCheck(QWidget* panel, const char* name, const char* caption, bool checked)
{
    auto* box = layout::place(new QCheckBox(caption, panel), name, {5, 0, 169, 20});
    box->setChecked(checked);
    box->hide();
    return box;
}

void buildHiddenOptions(QWidget* panel, MainWindowUi& ui)
{
    layout::label(panel, "lblDithering", "Dithering:", 8, 0)->hide();
    auto* dither = layout::place(new QComboBox(panel), "spSkinComboBox1", {71, 0, 98, 20});
    dither->addItems({"Nearest color", "Floyd Steinberg", "Stucki", "Sierra"});
    // Index 1 preselects the second dithering entry even though the box stays hidden.
    dither->setCurrentIndex(1);
    dither->hide();
    ui.spSkinComboBox1 = dither;
    // The loop and transparency options start checked, and the grayscale option starts unchecked.
    ui.bsSkinCheckRadioBox1 = hiddenCheck(panel, "bsSkinCheckRadioBox1", " Loop GIF Animation", true);
    ui.spSkinCheckRadioBox2 = hiddenCheck(panel, "spSkinCheckRadioBox2", "Transparent outside of frame", true);
    ui.spSkinCheckRadioBox1 = hiddenCheck(panel, "spSkinCheckRadioBox1", "256 shade grayscale palette", false);
}

} // namespace

void buildSettingsPanel(QWidget* window, MainWindowUi& ui)
{
    auto* panel = layout::place(new QWidget(window), "spSkinPanel2", {527, 111, 179, 340});
    ui.spSkinPanel2 = panel;
    buildInputGroup(panel, ui);
    buildOutputGroup(panel, ui);
    buildHiddenOptions(panel, ui);
}

} // namespace lw
