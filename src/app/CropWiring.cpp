/*
 * Builds the crop editor and gives it callbacks instead of direct access to the program's objects:
 * logging, error reporting, player control, and reads of the transport and source state. Each
 * callback captures a reference to the AppContext or its ProgramState, so both must outlive the
 * returned controller. When the video area is a VideoView, its mouse signals are routed to the
 * editor, with presses and releases passed only for the left button.
 */
#include "CropWiring.h"

#include "AppContext.h"
#include "CropController.h"
#include "ErrorReporter.h"
#include "MainWindowUi.h"
#include "MediaPlayer.h"
#include "ProgramState.h"
#include "VideoView.h"

#include <exception>

namespace lw {
namespace {

CropContext cropContext(AppContext& app)
{
    ProgramState& state = app.state;
    CropContext c;
    c.logEvent = [&state](const QString& text) { state.eventLog.logEvent(text); };
    c.reportError = [&app](const QString& message, const QString& mark) { app.reporter.reportError(message, mark); };
    // A video counts as open when a player exists and reports a non-empty file name or URL.
    c.videoOpen = [&app] { return app.player && !app.player->filenameOrUrl().isEmpty(); };
    // A drag pauses whatever the player does; a failure is reported and the
    // drag goes on.
    c.pausePlayer = [&app] {
        try {
            if (app.player)
                app.player->pause();
        } catch (const std::exception&) {
            // Only exceptions derived from std::exception are caught here; any other kind leaves
            // the callback.
            app.reporter.reportError(QStringLiteral("Error pause player"), QStringLiteral("CLM_PausePlayer"));
        }
    };
    c.play = [&app] {
        if (app.player)
            app.player->play();
    };
    // Read on every call, so the editor sees the current play state rather than one taken at
    // construction.
    c.playState = [&state] { return state.transport.playState; };
    c.videoGeometry = [&state] {
        // Built fresh from the source state on each call: video width and height first, then the
        // view's size and its offset.
        return VideoGeometry{state.source.videoWidth, state.source.videoHeight, state.source.view.viewWidth,
                             state.source.view.viewHeight, state.source.view.viewOffsetX,
                             state.source.view.viewOffsetY};
    };
    // Grabs go into a bitmap of the video's size, made at every open.
    c.grabBitmapSize = [&state] { return state.source.grabBitmap.size(); };
    return c;
}

void connectPicture(VideoView* view, CropController* crop)
{
    // The editor is the context object, so these connections end when it is destroyed, and the raw
    // crop pointer is never used after that.
    QObject::connect(view, &VideoView::mouseDown, crop, [crop](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton)
            crop->mediaPlayer1MouseDown(x, y);
    });
    // Movements are passed on whichever buttons are held, including none.
    QObject::connect(view, &VideoView::mouseMove, crop, [crop](int x, int y) { crop->mediaPlayer1MouseMove(x, y); });
    QObject::connect(view, &VideoView::mouseUp, crop, [crop](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton)
            crop->mediaPlayer1MouseUp(x, y);
    });
}

} // namespace

std::unique_ptr<CropController> makeCropController(AppContext& app, MainWindowUi& ui)
{
    auto crop = std::make_unique<CropController>(app.state.crop, cropContext(app),
                                                 CropFieldSet{ui.edLeft, ui.edTop, ui.edWidth, ui.edHeight},
                                                 ui.mediaPlayer1);
    // qobject_cast yields null for a plain QWidget such as the default video area, and then no
    // mouse input reaches the editor.
    if (auto* view = qobject_cast<VideoView*>(ui.mediaPlayer1))
        connectPicture(view, crop.get());
    return crop;
}

} // namespace lw
