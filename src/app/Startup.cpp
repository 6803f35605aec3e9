/*
 * Runs the main window's start-up steps, then the work done just before the window is first shown.
 * formCreate calls each step in a fixed order, and each step catches its own exceptions and
 * reports them, so one failure never stops the rest. The steps fill the shared program state: the
 * GIF document, the open and save dialog settings, the report folder and the restored settings.
 * formShow later builds the open dialog's filter from the known video formats, replacing the fixed
 * design filter set during creation.
 */
#include "Startup.h"

#include "AppContext.h"
#include "AppFolders.h"
#include "ErrorReporter.h"
#include "MainWindowUi.h"
#include "ProgramState.h"
#include "Settings.h"
#include "SpecialFolders.h"
#include "VideoFileFilter.h"

#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include <exception>

namespace lw {

namespace {

void createAvatarGif(AppContext& app)
{
    try {
        app.state.avatarGif = std::make_unique<GifDocument>();
    } catch (const std::exception&) {
        app.reporter.reportError("Could not create images", "CLM_Img");
    }
}

void setDialogDesignValues(ProgramState& state)
{
    state.dlgOpen.title = "Open file";
    state.dlgOpen.filters = qtFiltersFromPipeList(kDesignVideoFileFilter);
    state.dlgSave.title = "Save Avatar";
    state.dlgSave.filters = qtFiltersFromPipeList("GIF files|*.gif");
    state.dlgSave.defaultSuffix = "gif";
}

void setDialogFolders(AppContext& app)
{
    app.state.dlgSave.initialDir = getSpecialFolder(SpecialFolder::Pictures, app.reporter);
    app.state.dlgOpen.initialDir = getSpecialFolder(SpecialFolder::Videos, app.reporter);
}

void restoreSettings(AppContext& app)
{
    try {
        readSettings(app);
    } catch (const std::exception&) {
        app.reporter.reportError("Could not read data from Registry images", "CLM_ReadRegistry");
    }
}

} // namespace

void applyThirdMenuRule(AppContext& app, MainWindowUi& ui, const ThirdMenuActions& actions)
{
    // An argument list whose first entry is an empty string counts as having no argument.
    const bool hasArgument = !app.arguments.isEmpty() && !app.arguments.first().isEmpty();
    if (!hasArgument) {
        ui.converting1->setTitle("Tools");
        ui.switchconverter->setText("Events Log");
    }
    // The lambda captures a copy of the chosen function, so it keeps working after `actions` is
    // gone; an empty function makes the menu item do nothing.
    const auto& action = hasArgument ? actions.switchConverter : actions.eventsLog;
    QObject::connect(ui.switchconverter, &QAction::triggered, ui.switchconverter, [action] {
        if (action)
            action();
    });
}

namespace {

// The maker's and the product's folders under Documents; gives Documents.
QString ensureProductFolders(AppContext& app)
{
    const QString documents = getSpecialFolder(SpecialFolder::Documents, app.reporter);
    ensureFolder(makerFolder(documents));
    ensureFolder(productFolder(documents));
    return documents;
}

} // namespace

void createStartupFolders(AppContext& app)
{
    try {
        const QString documents = ensureProductFolders(app);
        app.state.reportDataDir = reportDataFolder(documents);
        ensureFolder(app.state.reportDataDir);
    } catch (const std::exception&) {
        app.reporter.reportError("Could not create standard output directory.", "CLM_CreateDirs");
    }
}

void loadGettingStartedPicture(AppContext& app, MainWindowUi& ui)
{
    // The picture is read from the program's data folder; if it fails to load, the panel keeps
    // whatever it showed before.
    QImageReader reader(app.dataDir + "/gs.bmp");
    const QImage picture = reader.read();
    if (picture.isNull()) {
        app.reporter.reportError("Could not load Setting Started image", "CLM_GSLoad");
        return;
    }
    ui.gettingStartedPanel->setPixmap(QPixmap::fromImage(picture));
}

void formCreate(AppContext& app, MainWindowUi& ui, const ThirdMenuActions& actions)
{
    applyThirdMenuRule(app, ui, actions);
    createAvatarGif(app);
    setDialogDesignValues(app.state);
    // Either folder can be empty when the desktop names none, and the dialog then opens without a
    // preset folder.
    setDialogFolders(app);
    // The event log already exists: it was made with the program state, so
    // failures before this point keep their lines.
    createStartupFolders(app);
    // Settings are read after the folders and dialog values are set, so stored values can replace
    // those defaults.
    restoreSettings(app);
    loadGettingStartedPicture(app, ui);
}

void formShow(AppContext& app)
{
    try {
        ensureProductFolders(app);
        // This replaces the design-time AVI filter from setDialogDesignValues with one built from
        // every format in the state.
        const QString filter = buildVideoFileFilter(app.state.videoFormats);
        app.state.videoFileFilter = filter;
        app.state.dlgOpen.filters = qtFiltersFromPipeList(filter);
    } catch (const std::exception&) {
        app.reporter.reportError("Could not create standard folders.", "CLM_StandardFoldersCreate");
    }
}

} // namespace lw
