/*
 * Handles Open Video. A file that the refusal link turns away leaves everything as it was.
 * Otherwise the player is reloaded, and the shared source state, the slider range, the clip and
 * the crop are reset from what the player reports.
 */
#include "OpenController.h"

#include "ClipController.h"
#include "ClipTime.h"
#include "Dialogs.h"
#include "EventLog.h"
#include "FileDialogState.h"
#include "MediaPlayer.h"

#include <QFileInfo>
#include <QLabel>
#include <QSlider>

namespace lw {

OpenController::OpenController(VideoSeams seams, VideoControls controls, VideoSourceState& source,
                               FileDialogState& dlgOpen, ClipController& clip, OpenLinks links)
    : s_(seams), c_(controls), source_(source), dlgOpen_(dlgOpen), clip_(clip), links_(std::move(links))
{
}

void OpenController::openButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Open is clicked."));
    // A cancelled dialog or an empty selection changes nothing; only the first chosen file is
    // opened.
    if (!s_.dialogs.openFile(dlgOpen_) || dlgOpen_.files.isEmpty())
        return;
    const QString path = dlgOpen_.files.front();
    if (refuse(path))
        return;
    c_.videoTrackBar->setEnabled(true);
    c_.gettingStartedPanel->hide();
    load(path);
}

// A file the player cannot show is turned away while the video that was
// open is still untouched.
bool OpenController::refuse(const QString& path)
{
    const QString reason = links_.refusal ? links_.refusal(path) : QString();
    if (reason.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    s_.log.logEvent(QStringLiteral(" ---> Cannot open file ") + name + QStringLiteral(": ") + reason);
    s_.dialogs.warning(QStringLiteral("Cannot open the video \"%1\".\n%2").arg(name, reason));
    return true;
}

void OpenController::load(const QString& path)
{
    // The old video is closed before opening, so a failed open below leaves no video open rather
    // than the previous one.
    s_.player.stop();
    s_.player.close();
    QString error;
    if (!s_.player.open(path, &error)) {
        // The file changed between the check and the load: nothing is open now.
        s_.dialogs.warning(QStringLiteral("Cannot open the video \"%1\".\n%2")
                               .arg(QFileInfo(path).fileName(), error));
    }
    // These also run after a failed open, so the source state, slider and clip take whatever the
    // player reports with no file.
    source_.fDuration = s_.player.durationMs();
    source_.videoWidth = s_.player.videoWidth();
    source_.videoHeight = s_.player.videoHeight();
    source_.grabBitmap = QImage(source_.videoWidth, source_.videoHeight, QImage::Format_RGB32);
    c_.videoTrackBar->setMaximum(roundMsToSeconds(source_.fDuration));
    // The view is fitted to panelB's current size, while the grab buffer keeps the video's own
    // size.
    source_.view = fitVideoToArea(source_.videoWidth, source_.videoHeight, c_.panelB->width(), c_.panelB->height());
    s_.log.logEvent(QStringLiteral(" ---> Open file ") + QFileInfo(path).fileName());
    c_.labelStatus->setText(QStringLiteral("Status: Ready to convert"));
    clip_.resetClip(source_.fDuration);
    if (links_.cropReset)
        links_.cropReset();
}

} // namespace lw
