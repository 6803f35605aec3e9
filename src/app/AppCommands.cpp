/*
 * Connects the main window's menu items and Support button to handlers that write an event line
 * and then open a bundled page through the Shell, show the About dialog, or close the window. The
 * page paths come from pages_, which is built from the application's data folder at construction.
 * connectControls needs the window's UI to be built first, and it should run once, since each call
 * adds another set of connections.
 */
#include "AppCommands.h"

#include "AboutWindow.h"
#include "AppContext.h"
#include "MainWindow.h"
#include "ProgramState.h"
#include "Shell.h"

#include <QAction>
#include <QPushButton>

namespace lw {

AppCommands::AppCommands(AppContext& app, MainWindow& window, AboutWindow& about)
    : app_(app)
    , window_(window)
    , about_(about)
    , pages_{app.dataDir}
{
}

void AppCommands::connectControls()
{
    MainWindowUi& ui = window_.ui();
    // The window is the context object, so each connection is dropped when the window is
    // destroyed.
    QObject::connect(ui.exit1, &QAction::triggered, &window_, [this] { exit1Click(); });
    QObject::connect(ui.about1, &QAction::triggered, &window_, [this] { about1Click(); });
    QObject::connect(ui.productPage1, &QAction::triggered, &window_, [this] { productPage1Click(); });
    QObject::connect(ui.supportCenter1, &QAction::triggered, &window_, [this] { supportCenter1Click(); });
    QObject::connect(ui.onlineGuide1, &QAction::triggered, &window_, [this] { onlineGuide1Click(); });
    QObject::connect(ui.supportButton, &QPushButton::clicked, &window_, [this] { supportButtonClick(); });
}

void AppCommands::exit1Click()
{
    app_.state.eventLog.logEvent(" ---> Exit is clicked.");
    window_.close();
}

void AppCommands::about1Click()
{
    app_.state.eventLog.logEvent(" ---> About Program is clicked.");
    // exec blocks in a nested event loop until the About dialog is closed.
    about_.exec();
}

void AppCommands::productPage1Click()
{
    app_.state.eventLog.logEvent(" ---> Product Page is clicked.");
    app_.shell.openDocument(pages_.product());
}

void AppCommands::supportCenter1Click()
{
    app_.state.eventLog.logEvent(" ---> Support is clicked.");
    app_.shell.openDocument(pages_.support());
}

void AppCommands::supportButtonClick()
{
    app_.shell.openDocument(pages_.support());
}

void AppCommands::onlineGuide1Click()
{
    app_.state.eventLog.logEvent(" ---> Online Guide is clicked.");
    app_.shell.openDocument(pages_.guide());
}

void AppCommands::switchconverterClick()
{
    app_.state.eventLog.logEvent(" ---> Switch Converter is clicked.");
    // Whether the other converter starts or not, this one makes way for it.
    app_.shell.startProgram(app_.appDir + '/' + app_.arguments.value(0));
    // Closing asks the window's close query, if one is set, so the closing sequence runs whether
    // or not the other program started.
    window_.close();
}

} // namespace lw
