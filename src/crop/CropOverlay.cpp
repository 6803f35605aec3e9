/*
 * Builds the crop overlay's widgets as hidden children of the area and turns their mouse drags
 * into the overlay's own signals. The constructor makes the drag surface, the four lines and one
 * handle per entry of kAllCropHandles, and stores each handle at its enum value cast to an index,
 * so handleWidget is valid once construction ends. Handle signals are re-emitted with the handle
 * they came from, and surface signals are forwarded as they are. place() lays every part out from
 * a CropOverlayModel. setCropAreaVisible switches all parts together and pumps events until the
 * change shows.
 */
#include "CropOverlay.h"

#include "CropOverlayParts.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace lw {
namespace {

// Corners on one diagonal share a cursor: dragging left-top or right-bottom moves along the same
// axis. The arrow is returned only for a value outside the listed enumerators.
Qt::CursorShape resizeCursor(CropHandle handle)
{
    switch (handle) {
    case CropHandle::szLeftTop:
    case CropHandle::szRightBottom: return Qt::SizeFDiagCursor;
    case CropHandle::szRightTop:
    case CropHandle::szLeftBottom: return Qt::SizeBDiagCursor;
    case CropHandle::szLeftMiddle:
    case CropHandle::szRightMiddle: return Qt::SizeHorCursor;
    case CropHandle::szTopMiddle:
    case CropHandle::szBottomMiddle: return Qt::SizeVerCursor;
    }
    return Qt::ArrowCursor;
}

// Being a child of area, the part is deleted along with it. It stays hidden until
// setCropAreaVisible shows it, and its object name lets it be found by name.
template <typename Part>
Part* makePart(QWidget* area, const char* name)
{
    auto* part = new Part(area);
    part->setObjectName(QString::fromLatin1(name));
    part->hide();
    return part;
}

// A degenerate crop can give a line or the surface a negative extent; the
// widget then simply has none.
void setPartGeometry(QWidget* part, const AreaRect& r)
{
    // For example, a width of -3 becomes 0.
    part->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

} // namespace

CropOverlay::CropOverlay(QWidget* area)
    : QObject(area),
      area_(area),
      // Stacking follows creation: the surface lowest, the handles on top,
      // so a press on a handle resizes even where it overlaps the surface.
      cropImage_(makePart<CropDragPart>(area, "CropImage")),
      lnleft_(makePart<CropLineWidget>(area, "lnleft")),
      lntop_(makePart<CropLineWidget>(area, "lntop")),
      lnright_(makePart<CropLineWidget>(area, "lnright")),
      lnBottom_(makePart<CropLineWidget>(area, "lnBottom"))
{
    cropImage_->setCursor(Qt::SizeAllCursor);
    connect(cropImage_, &CropDragPart::pressed, this, &CropOverlay::surfacePressed);
    connect(cropImage_, &CropDragPart::moved, this, &CropOverlay::surfaceMoved);
    connect(cropImage_, &CropDragPart::released, this, &CropOverlay::surfaceReleased);

    // The lambdas capture handle by value, so each widget's signals carry its own handle. The
    // widget is stored at the index given by that handle's value.
    for (CropHandle handle : kAllCropHandles) {
        auto* widget = makePart<CropHandleWidget>(area, cropHandleName(handle));
        widget->setCursor(resizeCursor(handle));
        // The size is set only here; place() later only moves handles and never resizes them.
        widget->resize(kHandleWidth, kHandleHeight);
        connect(widget, &CropDragPart::pressed, this, [this, handle](QPoint p) { emit handlePressed(handle, p); });
        connect(widget, &CropDragPart::moved, this, [this, handle](QPoint p) { emit handleMoved(handle, p); });
        connect(widget, &CropDragPart::released, this, [this, handle](QPoint p) { emit handleReleased(handle, p); });
        handles_[static_cast<std::size_t>(handle)] = widget;
    }
}

// Handles are moved to the top-left point handlePosition gives, while lines and surface take the
// model's whole rectangles.
void CropOverlay::place(const CropOverlayModel& model)
{
    for (CropHandle handle : kAllCropHandles) {
        const AreaPoint p = handlePosition(model, handle);
        handleWidget(handle)->move(p.left, p.top);
    }
    setPartGeometry(lnleft_, model.lnleft);
    setPartGeometry(lntop_, model.lntop);
    setPartGeometry(lnright_, model.lnright);
    setPartGeometry(lnBottom_, model.lnBottom);
    setPartGeometry(cropImage_, model.cropImage);
}

void CropOverlay::setCropAreaVisible(bool isvisible)
{
    using H = CropHandle;
    // All thirteen parts, eight handles, four lines and the surface, are switched in this order.
    QWidget* const order[] = {
        handleWidget(H::szLeftTop),     handleWidget(H::szLeftMiddle),  handleWidget(H::szLeftBottom),
        handleWidget(H::szBottomMiddle), handleWidget(H::szRightBottom), handleWidget(H::szRightMiddle),
        handleWidget(H::szRightTop),    handleWidget(H::szTopMiddle),   lnleft_,
        lntop_,                         lnBottom_,                      lnright_,
        cropImage_,
    };
    for (QWidget* part : order)
        part->setVisible(isvisible);
    // Asked relative to the area, so a window not (yet) on screen cannot keep
    // this loop waiting for a visibility it will never report.
    do {
        QCoreApplication::processEvents();
    } while (lnright_->isVisibleTo(area_) != isvisible);
}

bool CropOverlay::isShown() const
{
    // Measured relative to the area rather than the screen, so the answer holds even while the
    // window itself is hidden.
    return cropImage_->isVisibleTo(area_);
}

QWidget* CropOverlay::handleWidget(CropHandle handle) const
{
    return handles_[static_cast<std::size_t>(handle)];
}

} // namespace lw
