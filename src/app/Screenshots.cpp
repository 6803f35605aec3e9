/*
 * Drives a started program through a scripted session and saves each window's rendering as a PNG.
 * The events log is filled first, so its window has rows. The main window stays shown while the
 * About window, the error dialog and the events log are each shown, grabbed and hidden in turn.
 */
#include "Screenshots.h"

#include "AboutWindow.h"
#include "ErrorDialog.h"
#include "EventLog.h"
#include "EventsLogWindow.h"
#include "MainWindow.h"
#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace lw {

namespace {

bool shoot(QWidget& widget, const QString& file, bool hideAfter = true)
{
    widget.show();
    // Lets pending layout and paint events run, so grab captures the window as drawn.
    QApplication::processEvents();
    const bool ok = widget.grab().save(file);
    if (hideAfter)
        widget.hide();
    return ok;
}

} // namespace

bool writeScreenshots(Program& program, const QString& dir)
{
    // The result of mkpath is ignored; a missing folder shows up as failed saves and a false
    // return.
    QDir().mkpath(dir);
    program.start();
    // A short session, so the events log has something to show.
    EventLog& log = program.state().eventLog;
    log.logEvent(" ---> Open is clicked.");
    log.logEvent(" ---> Open file sample.mp4");
    log.logEvent(" ---> Start is clicked.");
    log.logEvent(" --->  Start recording: start time=00:00:01, end time=00:00:06");
    log.addDetail("       frame rate=10");
    log.addDetail("       avatar size=100*100");
    log.logEvent(" ---> Save is clicked.");
    bool ok = shoot(program.mainWindow(), dir + "/main-window.png", false);
    // The shot runs before && ok, so every window is still captured after an earlier failure.
    ok = shoot(program.aboutWindow(), dir + "/about.png") && ok;
    // The message is set before the dialog is shown, so the grab includes it.
    program.errorDialog().setMessage("Could not load Setting Started image");
    ok = shoot(program.errorDialog(), dir + "/error-dialog.png") && ok;
    ok = shoot(program.eventsLogWindow(), dir + "/events-log.png") && ok;
    return ok;
}

} // namespace lw
