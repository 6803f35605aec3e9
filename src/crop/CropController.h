#pragma once

#include "CropContext.h"
#include "CropGeometry.h"
#include "CropHandle.h"
#include "CropState.h"

#include <QObject>

class QWidget;

namespace lw {

class CropField;
class CropOverlay;

// The four crop fields, created by the window's layout.
struct CropFieldSet {
    CropField* edLeft = nullptr;
    CropField* edTop = nullptr;
    CropField* edWidth = nullptr;
    CropField* edHeight = nullptr;
};

// The crop editor: keeps the four crop fields and the overlay on the video
// area in step, and runs the overlay's drags. It creates the overlay on
// `videoArea` and connects itself to the fields and the overlay's parts; the
// owner of the picture connects its mouse signals to the mediaPlayer1Mouse*
// handlers, in area coordinates.
class CropController : public QObject {
    Q_OBJECT
public:
    CropController(CropState& state, CropContext context, CropFieldSet fields, QWidget* videoArea,
                   QObject* parent = nullptr);

    void editValuesToArea();
    void filloutEdits(bool isReset);
    void edLeftChange();
    void setCropAreaVisible(bool isvisible);

    void szRightBottomMouseDown(int x, int y);
    void szRightBottomMouseUp(int x, int y);

    void cropImageMouseDown(int x, int y);
    void cropImageMouseMove(int x, int y);
    void cropImageMouseUp(int x, int y);

    void mediaPlayer1MouseDown(int x, int y);
    void mediaPlayer1MouseMove(int x, int y);
    void mediaPlayer1MouseUp(int x, int y);

    CropValues fieldValues() const;
    const CropOverlayModel& overlayModel() const { return model_; }
    CropOverlay& overlay() const { return *overlay_; }

private:
    void connectParts();
    void resizeBy(CropHandle handle, int x, int y);
    void moveTo(int left, int top);
    void endDrag();
    void writeField(CropField* field, double value);
    QString bitmapSizeText() const;

    CropState& state_;
    CropContext context_;
    CropFieldSet fields_;
    CropOverlay* overlay_;
    CropOverlayModel model_;
};

} // namespace lw
