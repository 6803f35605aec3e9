/*
 * Paints the main window's custom look and sets the application-wide font and style sheet.
 * paintMainWindowSkin draws the background in layers: the body colour, then the header band and
 * its accent line, then the rounded cards, then a one-pixel outer border on top. The brand mark is
 * drawn from the size of its rectangle alone, so it scales to any square. The style sheet picks
 * out most custom-styled controls by their objectName, so renaming one drops its styling.
 */
#include "Skin.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace lw {

namespace {

// Height of the dark header band; the two-pixel accent line sits directly below it, at rows 104
// and 105.
constexpr int kHeaderHeight = 104;

// Sets the brush and a 1 px border pen, then draws, leaving both set on the painter for whatever
// is drawn next.
void fillRounded(QPainter& p, const QRectF& r, qreal radius, const QBrush& brush, const QColor& border)
{
    p.setBrush(brush);
    p.setPen(QPen(border, 1));
    p.drawRoundedRect(r, radius, radius);
}

void paintHeader(QPainter& p, int width)
{
    // Vertical gradient from the top edge to the header's bottom edge.
    QLinearGradient header(0, 0, 0, kHeaderHeight);
    header.setColorAt(0, skin::kHeaderTop);
    header.setColorAt(1, skin::kHeaderBottom);
    p.fillRect(0, 0, width, kHeaderHeight, header);

    // Horizontal gradient across the whole width, used for the 2 px line under the header.
    QLinearGradient line(0, 0, width, 0);
    line.setColorAt(0, skin::kAccent);
    line.setColorAt(1, skin::kAccentDeep);
    p.fillRect(0, kHeaderHeight, width, 2, line);

    // A 17 x 17 mark placed at (11, 5), inside the top caption strip.
    paintBrandMark(p, QRectF(11, 5, 17, 17));
}

void paintCards(QPainter& p)
{
    const QColor border(0xd9, 0xdf, 0xe8);
    // Soft shadow under the video frame, then the frame itself.
    fillRounded(p, QRectF(18.5, 110.5, 489, 329), 9, QColor(0, 0, 0, 28), Qt::transparent);
    // The shadow is drawn first and sits 1 px right and 3 px lower; the frame covers it except one
    // row below, since the shadow ends at 439.5 and the frame at 438.5.
    fillRounded(p, QRectF(17.5, 107.5, 491, 331), 9, QColor(0x0d, 0x11, 0x17), QColor(0x0a, 0x0d, 0x12));
    // Settings card and the card under slider and transport row.
    fillRounded(p, QRectF(518.5, 104.5, 195, 353), 10, Qt::white, border);
    // Coordinates end in .5 so that 1 px borders fall on pixel centres and stay sharp under
    // antialiasing.
    fillRounded(p, QRectF(12.5, 443.5, 501, 75), 10, Qt::white, border);
    // Hairline between the two setting groups.
    p.fillRect(QRectF(533, 314, 167, 1), QColor(0xe6, 0xea, 0xf0));
}

} // namespace

void paintBrandMark(QPainter& p, const QRectF& r)
{
    // save and restore keep the hints, pen and brush set here from leaking into the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, skin::kAccent);
    fill.setColorAt(1, skin::kAccentDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The corner radius is 26% of the width: about 4.4 px for a 17 px mark.
    p.drawRoundedRect(r, r.width() * 0.26, r.width() * 0.26);

    // A circular arrow: most of a ring and a head where it ends.
    const qreal w = r.width();
    // Inset by 24% on every side, so the ring is 52% of the width: for 17 px, about 8.8 px across.
    const QRectF ring = r.adjusted(w * 0.24, w * 0.24, -w * 0.24, -w * 0.24);
    // The stroke is 11% of the width (about 1.9 px at 17 px), with round caps at both ends of the
    // arc.
    p.setPen(QPen(Qt::white, w * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 100 degrees, just left of the top,
    // and runs 290 degrees counter-clockwise, leaving a 70 degree gap at the upper right.
    p.drawArc(ring, 100 * 16, 290 * 16);
    // The head's reference point sits on the ring's top edge, 17% of the ring width left of its
    // centre.
    const QPointF tip(ring.center().x() - ring.width() * 0.17, ring.top());
    QPainterPath head;
    // The triangle's two back corners lie to the right and its point slightly left of the tip, so
    // it points left, the way the arc runs at the top.
    head.moveTo(tip + QPointF(w * 0.16, -w * 0.12));
    head.lineTo(tip + QPointF(-w * 0.02, 0));
    head.lineTo(tip + QPointF(w * 0.16, w * 0.13));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(head);
    p.restore();
}

// Layer order matters: each step paints over the previous one, and the outer border comes last so
// nothing covers it.
void paintMainWindowSkin(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), skin::kBody);
    paintHeader(p, size.width());
    paintCards(p);
    p.setPen(QPen(QColor(0x0b, 0x10, 0x1a), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset and the size less 1 put the 1 px border on the outermost pixel rows
    // and columns: at 723 px wide, the right edge lies at 722.5.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

void applySkin(QApplication& app)
{
    QFont font = app.font();
    // Families are tried in this order; the first one installed is used.
    font.setFamilies({"Noto Sans", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    // A pixel size keeps text the same height in pixels, matching the fixed pixel layout of the
    // window.
    font.setPixelSize(12);
    app.setFont(font);
    // Font sizes in the style sheet override this font for the widgets they match.
    app.setStyleSheet(applicationStyleSheet());
}

QString applicationStyleSheet()
{
    // Rules starting with # match objectName; lw--CropField is how a Qt style sheet names the
    // namespaced class lw::CropField. The 15 px right padding on spin fields leaves room for their
    // 15 px step buttons, and QPushButton[link="true"] matches buttons whose dynamic property link
    // is true.
    return QStringLiteral(R"(
QWidget { color: #1d2433; }
QDialog, QMessageBox, QFileDialog { background: #f6f8fb; }
QToolTip { background: #1d2433; color: #ffffff; border: none; padding: 4px 7px; }

#CaptionTitle { color: #eef2f9; font-weight: 600; font-size: 13px; padding-left: 23px; background: transparent; }
#MinimizeButton, #CloseButton { background: transparent; color: #c3cbdb; border: none; border-radius: 18px; font-size: 17px; }
#MinimizeButton:hover { background: rgba(255,255,255,0.12); color: #ffffff; }
#CloseButton:hover { background: #e5484d; color: #ffffff; }

QMenuBar#spSkinMainMenuBar1 { background: transparent; color: #cdd5e4; }
QMenuBar#spSkinMainMenuBar1::item { padding: 3px 11px; background: transparent; border-radius: 5px; }
QMenuBar#spSkinMainMenuBar1::item:selected { background: rgba(255,255,255,0.13); color: #ffffff; }
QMenu { background: #ffffff; border: 1px solid #d3d9e3; padding: 5px; }
QMenu::item { padding: 6px 26px 6px 14px; border-radius: 5px; }
QMenu::item:selected { background: #e3f6f3; color: #0a7d71; }
QMenu::separator { height: 1px; background: #e4e8ef; margin: 4px 8px; }

QPushButton { background: #ffffff; border: 1px solid #cbd3df; border-radius: 6px; padding: 2px 4px; color: #1d2433; }
QPushButton:hover { background: #f2fbfa; border-color: #14b8a6; }
QPushButton:pressed { background: #e2f3f1; }
QPushButton:disabled { color: #9aa4b4; background: #f1f3f7; }
QPushButton:default { border-color: #14b8a6; }

#OpenButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #19c6b3, stop:1 #0f9e90);
  color: #ffffff; border: none; border-radius: 9px; font-size: 14px; font-weight: 600; }
#OpenButton:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2bd6c3, stop:1 #12ad9e); }
#PreviewButton, #SaveButton, #SupportButton { background: rgba(255,255,255,0.06); color: #e6ebf4;
  border: 1px solid rgba(255,255,255,0.22); border-radius: 9px; font-size: 13px; }
#PreviewButton:hover, #SaveButton:hover, #SupportButton:hover { background: rgba(255,255,255,0.14); border-color: rgba(255,255,255,0.4); }
#SupportButton { border-radius: 16px; }

#StartConvertButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ff8a3d, stop:1 #f0437a);
  color: #ffffff; border: none; border-radius: 14px; font-size: 22px; font-weight: 700; }
#StartConvertButton:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ff9a55, stop:1 #f55a8b); }
#StopConvertButton { background: #e5484d; color: #ffffff; border: none; border-radius: 14px; font-size: 22px; font-weight: 700; }

#PanelB, #MediaPlayer1 { background: #0d1117; }

QGroupBox { border: none; font-weight: 700; font-size: 12px; color: #0a7d71; padding-top: 24px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; top: 9px; }
#spSkinPanel2 QLabel, #spSkinPanel2 QCheckBox { font-size: 11px; color: #4a5567; }
QCheckBox::indicator { width: 13px; height: 13px; border: 1px solid #aeb8c6; border-radius: 3px; background: #ffffff; }
QCheckBox::indicator:checked { background: #14b8a6; border-color: #0f9e90; }

QLineEdit, QSpinBox, lw--CropField, QComboBox { background: #ffffff; border: 1px solid #cbd3df; border-radius: 4px;
  padding: 0 3px; selection-background-color: #14b8a6; selection-color: #ffffff; }
QSpinBox, lw--CropField { padding-right: 15px; }
QSpinBox::up-button, lw--CropField::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 15px;
  border-left: 1px solid #dfe4ec; border-top-right-radius: 4px; background: #f5f7fa; }
QSpinBox::down-button, lw--CropField::down-button { subcontrol-origin: border; subcontrol-position: bottom right; width: 15px;
  border-left: 1px solid #dfe4ec; border-bottom-right-radius: 4px; background: #f5f7fa; }
QSpinBox::up-button:hover, lw--CropField::up-button:hover, QSpinBox::down-button:hover, lw--CropField::down-button:hover { background: #e2f3f1; }
QSpinBox::up-arrow, lw--CropField::up-arrow { image: url(:/skin/arrow-up.png); width: 8px; height: 5px; }
QSpinBox::down-arrow, lw--CropField::down-arrow { image: url(:/skin/arrow-down.png); width: 8px; height: 5px; }
QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: top right; width: 16px;
  border-left: 1px solid #dfe4ec; background: #f5f7fa; border-top-right-radius: 4px; border-bottom-right-radius: 4px; }
QComboBox::down-arrow { image: url(:/skin/arrow-down.png); width: 8px; height: 5px; }
QComboBox QAbstractItemView { background: #ffffff; border: 1px solid #cbd3df; selection-background-color: #e3f6f3; selection-color: #0a7d71; }
QLineEdit:focus, QSpinBox:focus, lw--CropField:focus, QComboBox:focus { border-color: #14b8a6; }
QPlainTextEdit { background: #ffffff; border: 1px solid #cbd3df; border-radius: 4px;
  font-family: "DejaVu Sans Mono", monospace; font-size: 11px; }

QSlider::groove:horizontal { height: 6px; background: #dde3eb; border-radius: 3px; }
QSlider::sub-page:horizontal { background: #14b8a6; border-radius: 3px; }
QSlider::sub-page:horizontal:disabled { background: #c6cdd8; }
QSlider::handle:horizontal { width: 14px; margin: -5px 0; border-radius: 8px; background: #ffffff; border: 2px solid #14b8a6; }
QSlider::handle:horizontal:disabled { border-color: #b3bcc9; }

QProgressBar { border: 1px solid #cbd3df; border-radius: 6px; background: #ffffff; height: 14px; }
QProgressBar::chunk { border-radius: 5px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #14b8a6, stop:1 #6d5df6); }

QPushButton[link="true"] { border: none; background: transparent; color: #0f8f82; text-align: left; padding: 0; text-decoration: underline; }
#NoticeFrame { background: #ffffff; border: 1px solid #d9dfe8; border-radius: 6px; }
#NoticeFrame QLabel { color: #4a5567; font-size: 11px; }
#VersionLabel { color: #4a5567; font-weight: 600; }
#AboutWindow QLabel { font-size: 11px; }
#lblErrorText { font-weight: 600; }
)");
}

} // namespace lw
