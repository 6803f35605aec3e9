/*
 * Shows a fixed-size modal error dialog whose icon, heading, message, footer and OK button sit at
 * fixed positions. setMessage only sets the text. The layout is settled at each show, when
 * fitHeightToMessage grows the message label to its wrapped height and pushes the footer, the
 * button and the dialog's bottom edge down by the same amount. OK and Escape both accept the
 * dialog.
 */
#include "ErrorDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace lw {

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 135;
constexpr int kTextLeft = 63;
// 375 - 63 - 12 = 300 pixels, the width every text label wraps within.
constexpr int kTextWidth = kWidth - kTextLeft - 12;
constexpr int kMessageTop = 26;
// Height of one text line: the height every label starts with and the base the extra height is
// measured from.
constexpr int kOneLine = 16;

// A red gradient disc with a white cross, drawn antialiased on a transparent 32 x 32 pixmap, so no
// image file is needed.
QPixmap errorIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, QColor(0xf0, 0x5a, 0x5a));
    fill.setColorAt(1, QColor(0xc0, 0x1f, 0x2e));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x9b, 0x17, 0x24), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
    return pixmap;
}

// Every label starts one line high at the common text width; only the message label is enlarged
// later.
QLabel* label(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(left, top, kTextWidth, kOneLine);
    return l;
}

} // namespace

ErrorDialog::ErrorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("ErrorDialog");
    setWindowTitle("Error!");
    setModal(true);
    setFixedSize(kWidth, kHeight);

    auto* icon = new QLabel(this);
    icon->setObjectName("ErrorIcon");
    icon->setGeometry(15, 11, 32, 32);
    icon->setPixmap(errorIcon());

    label(this, "The following error occured:", kTextLeft, 11)->setObjectName("lblErrorHeading");
    messageLabel_ = label(this, "...", kTextLeft, kMessageTop);
    messageLabel_->setObjectName("lblErrorText");
    messageLabel_->setWordWrap(true);
    footerLabel_ = label(this, "Error report is generated. Please send it to developers.", kTextLeft, 54);
    footerLabel_->setObjectName("lblErrorFooter");

    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("btnErrorOk");
    okButton_->setGeometry(275, 96, 92, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void ErrorDialog::setMessage(const QString& message)
{
    messageLabel_->setText(message);
}

QString ErrorDialog::message() const
{
    return messageLabel_->text();
}

void ErrorDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is a second way of pressing OK, not a cancel.
    if (event->key() == Qt::Key_Escape) {
        okButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ErrorDialog::showEvent(QShowEvent* event)
{
    // Runs before the base showEvent, so the dialog already has its final height when it appears.
    fitHeightToMessage();
    QDialog::showEvent(event);
}

// Example: if the message needs 48 pixels, extra is 32; the footer moves to 86, OK to 128, and the
// dialog becomes 167 high. A message shorter than one line keeps extra at 0.
void ErrorDialog::fitHeightToMessage()
{
    // Long messages (paths) wrap; the rest of the dialog moves down with them.
    const int textHeight = std::max(kOneLine, messageLabel_->heightForWidth(kTextWidth));
    const int extra = textHeight - kOneLine;
    messageLabel_->setGeometry(kTextLeft, kMessageTop, kTextWidth, textHeight);
    footerLabel_->move(kTextLeft, 54 + extra);
    okButton_->move(275, 96 + extra);
    setFixedSize(kWidth, kHeight + extra);
}

} // namespace lw
