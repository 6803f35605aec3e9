/*
 * Maps the program's folder choices onto Qt's standard locations and gives the writable path,
 * creating it on disk first. Callers get an empty string when the path is unknown or cannot be
 * made, and an error report only when Qt throws.
 */
#include "SpecialFolders.h"

#include "ErrorReporter.h"

#include <QDir>
#include <QStandardPaths>

#include <exception>

namespace lw {

namespace {

QStandardPaths::StandardLocation locationOf(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Documents: return QStandardPaths::DocumentsLocation;
    case SpecialFolder::Pictures: return QStandardPaths::PicturesLocation;
    case SpecialFolder::Videos: return QStandardPaths::MoviesLocation;
    case SpecialFolder::AppData: return QStandardPaths::GenericDataLocation;
    }
    // Reached only for a value outside the four listed enumerators, which then falls back to
    // Documents.
    return QStandardPaths::DocumentsLocation;
}

} // namespace

QString getSpecialFolder(SpecialFolder folder, ErrorReporter& reporter)
{
    try {
        const QString path = QStandardPaths::writableLocation(locationOf(folder));
        // An empty path or a failed mkpath gives an empty result without any report; only thrown
        // exceptions are reported.
        if (path.isEmpty() || !QDir().mkpath(path))
            return {};
        return path;
    } catch (const std::exception&) {
        reporter.reportError("Could not get standard path", "CLM_GetSpecialPath");
        return {};
    }
}

} // namespace lw
