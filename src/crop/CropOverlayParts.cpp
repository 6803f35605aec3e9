#include "CropOverlayParts.h"

#include <QMouseEvent>
#include <QPainter>

namespace lw {

// Every press on a part is taken, so none falls through to the picture
// below; only the left button drags.
void CropDragPart::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
}

void CropDragPart::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (event->buttons() & Qt::LeftButton)
        emit moved(event->position().toPoint());
}

void CropDragPart::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit released(event->position().toPoint());
}

CropHandleWidget::CropHandleWidget(QWidget* parent) : CropDragPart(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CropHandleWidget::paintEvent(QPaintEvent*)
{
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter p(this);
    // The raised bevel's light edges are as white as the face, so only its
    // shadow on the right and bottom shows.
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(right, 0, right, bottom);
    p.drawLine(0, bottom, right, bottom);
}

CropLineWidget::CropLineWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CropLineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const bool vertical = height() > width();
    const int length = vertical ? height() : width();
    for (int i = 0; i < length; i += 2)
        p.fillRect(vertical ? QRect(0, i, width(), 1) : QRect(i, 0, 1, height()), Qt::black);
}

} // namespace lw
