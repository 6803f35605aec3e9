/*
 * Keeps the video size and the latest picture, and asks for a repaint after each change. Painting
 * fills the widget black, then draws the picture scaled into the rectangle that fitVideoToArea
 * gives for the current widget size. Mouse presses, releases, moves and resizes are sent on as
 * signals, with integer widget coordinates.
 */
#include "VideoView.h"

#include <QMouseEvent>
#include <QPainter>

namespace lw {

VideoView::VideoView(QWidget* parent) : QWidget(parent)
{
    setObjectName("MediaPlayer1");
    // Each paint fills the whole rect black before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void VideoView::setVideoSize(int width, int height)
{
    videoWidth_ = width;
    videoHeight_ = height;
    update();
}

void VideoView::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void VideoView::clear()
{
    videoWidth_ = videoHeight_ = 0;
    picture_ = QImage();
    update();
}

ViewPlacement VideoView::placement() const
{
    return fitVideoToArea(videoWidth_, videoHeight_, width(), height());
}

void VideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    const ViewPlacement p = placement();
    const QRect target(p.viewOffsetX, p.viewOffsetY, p.viewWidth, p.viewHeight);
    // Smooth scaling is switched on only when the picture does not already match the target size,
    // for example a 640 x 480 picture drawn into a 427 x 320 target.
    if (picture_.size() != target.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void VideoView::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mouseDown(e->button(), at.x(), at.y(), e->modifiers(), e->buttons());
}

void VideoView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mouseUp(e->button(), at.x(), at.y(), e->modifiers(), e->buttons());
}

void VideoView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mouseMove(at.x(), at.y(), e->modifiers(), e->buttons());
}

void VideoView::resizeEvent(QResizeEvent*)
{
    emit resized();
}

} // namespace lw
