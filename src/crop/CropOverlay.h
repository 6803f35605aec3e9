#pragma once

#include "CropGeometry.h"
#include "CropHandle.h"

#include <QObject>
#include <QPoint>

#include <array>

class QWidget;

namespace lw {

class CropDragPart;
class CropHandleWidget;
class CropLineWidget;

// The widgets that show the crop overlay, created as children of the video
// area's widget and hidden at first. They lie directly on the area rather
// than inside a covering widget, so the picture below keeps every mouse
// event that does not hit a part.
class CropOverlay : public QObject {
    Q_OBJECT
public:
    explicit CropOverlay(QWidget* area);

    // Moves every part to where the model puts it.
    void place(const CropOverlayModel& model);

    // Shows or hides all parts, then lets pending events run until the change
    // has taken effect, so that it is on screen before the caller goes on.
    void setCropAreaVisible(bool isvisible);
    bool isShown() const;

    QWidget* handleWidget(CropHandle handle) const;

signals:
    void handlePressed(lw::CropHandle handle, QPoint pos);
    void handleMoved(lw::CropHandle handle, QPoint pos);
    void handleReleased(lw::CropHandle handle, QPoint pos);
    void surfacePressed(QPoint pos);
    void surfaceMoved(QPoint pos);
    void surfaceReleased(QPoint pos);

private:
    QWidget* area_;
    CropDragPart* cropImage_;
    CropLineWidget* lnleft_;
    CropLineWidget* lntop_;
    CropLineWidget* lnright_;
    CropLineWidget* lnBottom_;
    std::array<CropHandleWidget*, 8> handles_{};
};

} // namespace lw
