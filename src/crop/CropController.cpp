/*
 * Keeps the four crop fields and the overlay model in step both ways, and runs the overlay's
 * resize and move drags. Field edits go through edLeftChange to editValuesToArea, which converts
 * the values to area positions and places the overlay. Drags change the model through
 * resizeCropOverlay or moveCropOverlay, and filloutEdits writes the converted values back. The
 * shared CropState carries the drag flags, the press points and the cropEditsUpdating guard, which
 * stops the program's own field writes from placing the overlay again. A press pauses the player,
 * and the release resumes it only when the transport last played.
 */
#include "CropController.h"

#include "CropField.h"
#include "CropOverlay.h"

#include <QWidget>

#include <exception>

namespace lw {

CropController::CropController(CropState& state, CropContext context, CropFieldSet fields,
                               QWidget* videoArea, QObject* parent)
    : QObject(parent),
      state_(state),
      context_(std::move(context)),
      fields_(fields),
      overlay_(new CropOverlay(videoArea))
{
    // All four fields share one handler, because a change in any of them means placing the whole
    // overlay from all four values.
    for (CropField* field : {fields_.edLeft, fields_.edTop, fields_.edWidth, fields_.edHeight})
        connect(field, &CropField::valueChanged, this, &CropController::edLeftChange);
    connectParts();
}

void CropController::connectParts()
{
    connect(overlay_, &CropOverlay::handlePressed, this,
            [this](CropHandle, QPoint p) { szRightBottomMouseDown(p.x(), p.y()); });
    connect(overlay_, &CropOverlay::handleMoved, this,
            [this](CropHandle handle, QPoint p) { resizeBy(handle, p.x(), p.y()); });
    connect(overlay_, &CropOverlay::handleReleased, this,
            [this](CropHandle, QPoint p) { szRightBottomMouseUp(p.x(), p.y()); });
    connect(overlay_, &CropOverlay::surfacePressed, this, [this](QPoint p) { cropImageMouseDown(p.x(), p.y()); });
    connect(overlay_, &CropOverlay::surfaceMoved, this, [this](QPoint p) { cropImageMouseMove(p.x(), p.y()); });
    connect(overlay_, &CropOverlay::surfaceReleased, this, [this](QPoint p) { cropImageMouseUp(p.x(), p.y()); });
}

CropValues CropController::fieldValues() const
{
    return {fields_.edLeft->value(), fields_.edTop->value(), fields_.edWidth->value(), fields_.edHeight->value()};
}

QString CropController::bitmapSizeText() const
{
    const QSize size = context_.grabBitmapSize();
    return QStringLiteral("BitmapWidth=%1; BitmapHeight=%2").arg(size.width()).arg(size.height());
}

// --- fields and overlay ------------------------------------------------------

void CropController::editValuesToArea()
{
    bool failed = false;
    try {
        lw::editValuesToArea(fieldValues(), context_.videoGeometry(), model_);
    } catch (const std::exception&) {
        failed = true;
    }
    // Whatever was placed before a failure stays placed.
    overlay_->place(model_);
    // The report goes out only after the overlay is placed, with the grab bitmap size appended.
    if (failed)
        context_.reportError(QStringLiteral("Error painting Selection Area with edited values. ") + bitmapSizeText(),
                             QStringLiteral("CLM_ValuesToCropArea"));
}

void CropController::filloutEdits(bool isReset)
{
    try {
        const VideoGeometry geometry = context_.videoGeometry();
        const CropValues values = overlayToValues(model_, geometry);
        writeField(fields_.edLeft, values.left);
        writeField(fields_.edTop, values.top);
        writeField(fields_.edWidth, values.width);
        writeField(fields_.edHeight, values.height);
        // A reset first writes the overlay's values, then overwrites all four with the whole
        // picture and places the overlay once from them. The guard swallows every write, so only
        // the final call places the overlay.
        if (isReset) {
            const CropValues whole = defaultCropValues(geometry);
            writeField(fields_.edLeft, whole.left);
            writeField(fields_.edTop, whole.top);
            writeField(fields_.edWidth, whole.width);
            writeField(fields_.edHeight, whole.height);
            editValuesToArea();
        }
    } catch (const std::exception&) {
        context_.reportError(QStringLiteral("Error painting Selection Area. ") + bitmapSizeText(),
                             QStringLiteral("CLM_PaintCropArea"));
    }
}

// Each write raises exactly one change notification, which consumes the guard
// set here, so the program's own writes never place the overlay back.
void CropController::writeField(CropField* field, double value)
{
    state_.cropEditsUpdating = true;
    field->setValue(value);
}

void CropController::edLeftChange()
{
    if (state_.cropEditsUpdating) {
        if (context_.videoOpen())
            state_.cropEditsUpdating = false;
        return;
    }
    context_.logEvent(QStringLiteral(" ---> Crop Area Value Changed (Input Settings)."));
    // Without a video there is no scale to place the overlay with; the typed
    // value simply waits in the field.
    if (!context_.videoOpen())
        return;
    editValuesToArea();
}

void CropController::setCropAreaVisible(bool isvisible)
{
    overlay_->setCropAreaVisible(isvisible);
}

// --- resizing ----------------------------------------------------------------

void CropController::szRightBottomMouseDown(int x, int y)
{
    // A resize cannot start while a move drag is in progress.
    if (state_.cropMoving)
        return;
    context_.logEvent(QStringLiteral(" ---> Resizing Crop Area."));
    state_.resizeStartX = x;
    state_.resizeStartY = y;
    state_.cropResizing = true;
    // Every drag pauses the player at its press.
    context_.pausePlayer();
}

void CropController::szRightBottomMouseUp(int, int)
{
    if (!state_.cropResizing)
        return;
    state_.cropResizing = false;
    endDrag();
}

void CropController::resizeBy(CropHandle handle, int x, int y)
{
    if (!state_.cropResizing)
        return;
    // The offset is measured from the press point. A step that would cross the opposite handle is
    // dropped and leaves the overlay and the fields as they were.
    if (!resizeCropOverlay(model_, handle, x - state_.resizeStartX, y - state_.resizeStartY))
        return;
    overlay_->place(model_);
    filloutEdits(false);
}

// --- moving ------------------------------------------------------------------

void CropController::cropImageMouseDown(int x, int y)
{
    context_.logEvent(QStringLiteral(" ---> Moving Crop Area."));
    state_.moveStartX = x;
    state_.moveStartY = y;
    state_.cropMoving = true;
    context_.pausePlayer();
}

void CropController::cropImageMouseMove(int x, int y)
{
    if (!state_.cropMoving)
        return;
    // Moves by the offset from the press point, added to the surface's current place.
    moveTo(model_.cropImage.left + x - state_.moveStartX, model_.cropImage.top + y - state_.moveStartY);
}

void CropController::cropImageMouseUp(int, int)
{
    if (!state_.cropMoving)
        return;
    state_.cropMoving = false;
    endDrag();
}

void CropController::mediaPlayer1MouseDown(int x, int y)
{
    // A hidden overlay (before the first video, during a recording) is not
    // there to be dragged.
    if (!overlay_->isShown() || state_.cropResizing)
        return;
    const AreaRect& s = model_.cropImage;
    // The bounds are strict: with left 10 and width 100, only x from 11 to 109 counts, so a press
    // on a border line starts no move.
    const bool inside = s.left < x && x < s.left + s.width && s.top < y && y < s.top + s.height;
    if (!inside)
        return;
    // The surface's place at the press is kept, because moves from the video area are measured
    // against it rather than against the moving surface.
    state_.moveStartLeft = s.left;
    state_.moveStartTop = s.top;
    cropImageMouseDown(x, y);
}

void CropController::mediaPlayer1MouseMove(int x, int y)
{
    if (!state_.cropMoving)
        return;
    moveTo(state_.moveStartLeft + x - state_.moveStartX, state_.moveStartTop + y - state_.moveStartY);
}

// Only the release of a move that a press here started resumes the player:
// a click beside the rectangle must not start a stopped video.
void CropController::mediaPlayer1MouseUp(int x, int y)
{
    cropImageMouseUp(x, y);
}

void CropController::moveTo(int left, int top)
{
    moveCropOverlay(model_, left, top);
    overlay_->place(model_);
    // Every move step writes the converted values back to the fields.
    filloutEdits(false);
}

void CropController::endDrag()
{
    // State 1 means the transport last played, so a drag that paused a playing video resumes it; a
    // video paused or never started stays still.
    if (context_.playState() == 1)
        context_.play();
}

} // namespace lw
