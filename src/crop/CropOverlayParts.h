#pragma once

#include <QWidget>

namespace lw {

// A part of the overlay that can be dragged with the left mouse button. It
// reports press, movement and release in its own coordinates; while the
// button is held the toolkit keeps sending the drag here even when the mouse
// leaves the part.
class CropDragPart : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void pressed(QPoint pos);
    void moved(QPoint pos);
    void released(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A handle: a white 8 x 9 square with a raised one-pixel bevel.
class CropHandleWidget : public CropDragPart {
    Q_OBJECT
public:
    explicit CropHandleWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A side of the crop rectangle: a one-pixel white strip drawn dotted black,
// one pixel on, one off, counted from the strip's start.
class CropLineWidget : public QWidget {
    Q_OBJECT
public:
    explicit CropLineWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lw
