/*
 * Starts the GUI. It applies the skin, removes the screenshot option from the arguments, builds
 * the program with its shell and dialogs, and then either writes screenshots and exits or runs the
 * event loop.
 */
#include "MainWindow.h"
#include "Program.h"
#include "Screenshots.h"
#include "Shell.h"
#include "Dialogs.h"
#include "Skin.h"

#include <QApplication>

namespace {

// Removes "--screenshot DIR" from the arguments; the folder, or empty.
QString takeScreenshotOption(QStringList& arguments)
{
    const qsizetype at = arguments.indexOf("--screenshot");
    // When "--screenshot" is the last argument, it stays in the list and screenshot mode is not
    // used.
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const QString dir = arguments.at(at + 1);
    arguments.remove(at, 2);
    return dir;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lw::applySkin(app);

    // mid(1) drops the program's own path, so arguments.first() is the first user argument.
    QStringList arguments = app.arguments().mid(1);
    const QString screenshotDir = takeScreenshotOption(arguments);

    lw::QtShell shell;
    lw::QtDialogs dialogs;
    lw::ProgramOptions options;
    options.arguments = arguments;
    options.appDir = QCoreApplication::applicationDirPath();
    options.dataDir = options.appDir + "/loopwright-data";

    lw::Program program(options, shell, dialogs);
    dialogs.setParent(&program.mainWindow());
    // Screenshot mode never starts the event loop; it exits with 0 on success and 1 on failure.
    if (!screenshotDir.isEmpty())
        return lw::writeScreenshots(program, screenshotDir) ? 0 : 1;
    program.start();
    return app.exec();
}
