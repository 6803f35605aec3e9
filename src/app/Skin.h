#pragma once

#include <QColor>
#include <QString>

class QApplication;
class QPainter;
class QPixmap;
class QRectF;
class QSize;

namespace lw {

// The program's own look: colours, fonts, the stylesheet and the drawn
// background of the main window.
namespace skin {
inline const QColor kHeaderTop{0x17, 0x1d, 0x2b};
inline const QColor kHeaderBottom{0x22, 0x2b, 0x40};
inline const QColor kAccent{0x14, 0xb8, 0xa6};
inline const QColor kAccentDeep{0x6d, 0x5d, 0xf6};
inline const QColor kBody{0xee, 0xf1, 0xf6};
inline const QColor kInk{0x1d, 0x24, 0x33};
} // namespace skin

// Fonts and stylesheet for every window of the program.
void applySkin(QApplication& app);
QString applicationStyleSheet();

// Header band, cards behind the panels and the frame of the video area.
void paintMainWindowSkin(QPainter& painter, const QSize& size);

// The product mark: a rounded square with a looping arrow.
void paintBrandMark(QPainter& painter, const QRectF& rect);

} // namespace lw
