#pragma once

// The video area: the picture fitted into the widget as fitVideoToArea
// places it, black around it. Mouse presses, moves and releases are passed
// on in the widget's own pixel coordinates for the crop overlay.

#include "FitVideoToArea.h"

#include <QImage>
#include <QWidget>

namespace lw {

class VideoView : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);

    // The size of the video; the placement follows it and the widget's size.
    void setVideoSize(int width, int height);
    // The picture to show, ideally already at placement() size.
    void setPicture(const QImage& picture);
    void clear();

    ViewPlacement placement() const;
    const QImage& picture() const { return picture_; }

signals:
    void mouseDown(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers,
                   Qt::MouseButtons held);
    void mouseUp(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers,
                 Qt::MouseButtons held);
    void mouseMove(int x, int y, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int videoWidth_ = 0;
    int videoHeight_ = 0;
    QImage picture_;
};

} // namespace lw
