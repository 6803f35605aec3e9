#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace lw {

namespace {

QUrl toUrl(const QString& pathOrUrl)
{
    // An absolute path has no scheme; anything with one is already an address.
    if (QFileInfo(pathOrUrl).isAbsolute())
        return QUrl::fromLocalFile(pathOrUrl);
    return QUrl(pathOrUrl);
}

} // namespace

bool QtShell::openDocument(const QString& pathOrUrl)
{
    return QDesktopServices::openUrl(toUrl(pathOrUrl));
}

bool QtShell::startProgram(const QString& path)
{
    if (!QFileInfo(path).isExecutable())
        return false;
    return QProcess::startDetached(path, {});
}

} // namespace lw
