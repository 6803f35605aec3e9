/*
 * Reads and writes the per-user INI store: the userid and the last folders of the Save and Open
 * dialogs. Reading fills the program state at start-up and replaces a stored folder that is no
 * longer a directory with the Documents folder. Writing draws a userid while it is still 0, and
 * leaves untouched any key it has nothing new for.
 */
#include "Settings.h"

#include "AppContext.h"
#include "ErrorReporter.h"
#include "ProgramState.h"
#include "SpecialFolders.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <random>

namespace lw {

namespace {

const char* const kUserId = "userid";
const char* const kOutputPath = "OutputPath";
const char* const kOpenDialogPath = "OpenDialogPath";

// The Save folder is kept with a trailing separator: "/home/a/out.gif" becomes "/home/a/", and a
// root path "/" stays "/".
QString folderWithSeparator(const QString& file)
{
    QString folder = QFileInfo(file).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

QString folderWithoutSeparator(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

void keepOrFallBack(QString& folder, AppContext& app)
{
    // Any value that is not an existing directory, including an empty one, falls back to
    // Documents.
    if (!QFileInfo(folder).isDir())
        folder = getSpecialFolder(SpecialFolder::Documents, app.reporter);
}

} // namespace

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + "/Quillmark/Flickerlane.conf";
}

void readSettings(AppContext& app)
{
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
        return;
    // A path that exists but is a directory or cannot be read throws instead of being skipped.
    if (!QFileInfo(path).isReadable() || !QFileInfo(path).isFile())
        throw SettingsError("the settings cannot be read");
    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        throw SettingsError("the settings cannot be read");

    ProgramState& state = app.state;
    if (store.contains(kUserId)) {
        bool ok = false;
        const int id = store.value(kUserId).toInt(&ok);
        if (!ok)
            throw SettingsError("userid is not a number");
        state.userId = id;
    }
    if (store.contains(kOutputPath))
        state.dlgSave.initialDir = store.value(kOutputPath).toString();
    // The Save folder is checked even when its key is absent, so it always ends up a directory;
    // the Open folder is checked only when the key was stored.
    keepOrFallBack(state.dlgSave.initialDir, app);
    if (store.contains(kOpenDialogPath)) {
        state.dlgOpen.initialDir = store.value(kOpenDialogPath).toString();
        keepOrFallBack(state.dlgOpen.initialDir, app);
    }
}

void writeSettings(AppContext& app)
{
    ProgramState& state = app.state;
    // 0 means no id yet; a drawn 0 also counts as none and is drawn again at the next write.
    if (state.userId == 0)
        state.userId = app.drawUserId ? app.drawUserId() : drawUserIdFromClock();

    QSettings store(settingsFilePath(), QSettings::IniFormat);
    store.setValue(kUserId, state.userId);
    // An empty first entry in the chosen files leaves the stored folder as it was.
    if (!state.dlgSave.files.isEmpty() && !state.dlgSave.files.first().isEmpty())
        store.setValue(kOutputPath, folderWithSeparator(state.dlgSave.files.first()));
    if (!state.dlgOpen.files.isEmpty())
        store.setValue(kOpenDialogPath, folderWithoutSeparator(state.dlgOpen.files.first()));
    // sync flushes to disk so that status reports the outcome of this write.
    store.sync();
    if (store.status() != QSettings::NoError)
        app.reporter.reportError("Error writing settings to Registry", "CLM_RegDataWrite");
}

int drawUserIdFromClock()
{
    // Seeded from the millisecond clock, so two draws in the same millisecond give the same
    // number.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    return std::uniform_int_distribution<int>(0, 9999999)(generator);
}

} // namespace lw
