#pragma once

#include "MainWindowUi.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

namespace lw {

// The one main window: fixed size, no platform frame, its own caption strip
// (title, minimise, close) by which it can be dragged. It lays out and owns
// the controls; the program's objects give them their behaviour.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowParts& parts = {}, QWidget* parent = nullptr);

    MainWindowUi& ui() { return ui_; }

    // Asked on every close request; false keeps the window open.
    void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // Run once, just before the window is shown for the first time.
    void setFirstShow(std::function<void()> firstShow) { firstShow_ = std::move(firstShow); }

    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MainWindowUi ui_;
    std::function<bool()> closeQuery_;
    std::function<void()> firstShow_;
    bool shownOnce_ = false;
    std::optional<QPoint> dragOffset_; // press point relative to the window while dragging
};

} // namespace lw
