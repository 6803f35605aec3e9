/*
 * Provides a resizable modal window that shows the event log read-only. The memo is refilled from
 * the log at each show, and OK writes a closing event to the log before accepting. placeChildren
 * keeps the memo and the button at fixed distances from the right and bottom edges, both at
 * construction and after every resize.
 */
#include "EventsLogWindow.h"

#include "EventLog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lw {

namespace {

constexpr int kWidth = 412;
constexpr int kHeight = 358;
// Distances kept to the right and bottom edges while resizing.
constexpr int kLogRightGap = kWidth - 8 - 393;
constexpr int kLogBottomGap = kHeight - 38 - 271;
// 95 and 39, which put OK at (317, 319) at the design size.
constexpr int kOkRightGap = kWidth - 317;
constexpr int kOkBottomGap = kHeight - 319;

} // namespace

EventsLogWindow::EventsLogWindow(EventLog& log, QWidget* parent)
    : QDialog(parent)
    , log_(log)
{
    setObjectName("EventsLogWindow");
    setWindowTitle("Events Log");
    setModal(true);
    // resize rather than setFixedSize, so the user can enlarge the window and resizeEvent relays
    // out the children.
    resize(kWidth, kHeight);

    auto* heading = new QLabel("What happened in this session, oldest first:", this);
    heading->setObjectName("lblLogHeading");
    heading->setGeometry(8, 12, 393, 18);

    mmoLog_ = new QPlainTextEdit(this);
    mmoLog_->setObjectName("mmoLog");
    mmoLog_->setReadOnly(true);
    mmoLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmoLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("spSkinButton4");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] { spSkinButton4Click(); });
    // Lays out once here so the children have geometry before any resize event arrives.
    placeChildren();
}

void EventsLogWindow::menuClickEventsLog()
{
    // exec blocks until the window closes; showEvent fills the memo first.
    exec();
}

void EventsLogWindow::showEvent(QShowEvent* event)
{
    // The view is filled afresh at every visit, so it shows the log as it is now.
    mmoLog_->clear();
    for (const QString& line : log_.lines())
        mmoLog_->appendPlainText(line);
    QDialog::showEvent(event);
}

void EventsLogWindow::spSkinButton4Click()
{
    // Logged after the memo was filled, so this line first appears at the next visit.
    log_.logEvent(" ---> Log is closed.");
    accept();
}

void EventsLogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeChildren();
}

void EventsLogWindow::placeChildren()
{
    mmoLog_->setGeometry(8, 38, width() - 8 - kLogRightGap, height() - 38 - kLogBottomGap);
    okButton_->setGeometry(width() - kOkRightGap, height() - kOkBottomGap, 84, 25);
}

} // namespace lw
