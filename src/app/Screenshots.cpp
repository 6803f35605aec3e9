#include "Screenshots.h"

#include "AboutWindow.h"
#include "ErrorDialog.h"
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
    QApplication::processEvents();
    const bool ok = widget.grab().save(file);
    if (hideAfter)
        widget.hide();
    return ok;
}

} // namespace

bool writeScreenshots(Program& program, const QString& dir)
{
    QDir().mkpath(dir);
    program.start();
    bool ok = shoot(program.mainWindow(), dir + "/main-window.png", false);
    ok = shoot(program.aboutWindow(), dir + "/about.png") && ok;
    program.errorDialog().setMessage("Could not load Setting Started image");
    ok = shoot(program.errorDialog(), dir + "/error-dialog.png") && ok;
    return ok;
}

} // namespace lw
