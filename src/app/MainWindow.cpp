/*
 * Implements the frameless main window. The constructor builds all controls through
 * buildMainWindowUi and wires the caption's minimise and close buttons. Closing defers to a query
 * that the program can set, the first show runs a one-time callback, and painting is left to the
 * skin. A left press in the caption strip starts a drag, which prefers the window system's move
 * and otherwise moves the window by hand on each mouse move until release.
 */
#include "MainWindow.h"

#include "MainWindowLayout.h"
#include "Skin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace lw {

MainWindow::MainWindow(const MainWindowParts& parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("MainWindow");
    setWindowTitle("Loopwright");
    setFixedSize(kMainWindowWidth, kMainWindowHeight);
    // Assigned after construction; its pointers refer to children of this window.
    ui_ = buildMainWindowUi(this, parts);
    connect(ui_.minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    // close() sends a closeEvent, so the caption button goes through the close query like any
    // other close.
    connect(ui_.closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The available area excludes task bars. Subtracting the window's own centre from the area's
    // centre puts the window's middle on the area's middle.
    move(area.center() - rect().center());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // With no query set, every close is accepted.
    if (closeQuery_ && !closeQuery_())
        event->ignore();
    else
        event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        // shownOnce_ is set before firstShow_ runs, so a show triggered inside the callback does
        // not run it again.
        if (firstShow_)
            firstShow_();
    }
    QWidget::showEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMainWindowSkin(painter, size());
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Only a left press above kCaptionHeight starts a drag; any other press gets the normal
    // handling.
    if (event->button() != Qt::LeftButton || event->position().y() >= kCaptionHeight) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The window manager moves the window when it can; otherwise we follow
    // the mouse ourselves.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Keeping the offset from the frame's top-left corner keeps the grab point under the cursor as
    // the window moves.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // With no offset stored, as when the system move took over, the move gets the normal handling.
    if (dragOffset_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *dragOffset_);
    else
        QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace lw
