/*
 * Builds the program's folder paths under a given documents folder and makes single folders on
 * demand, refusing an empty base.
 */
#include "AppFolders.h"

#include <QDir>
#include <QFileInfo>

namespace lw {

namespace {

QString underDocuments(const QString& documents, const QString& rest)
{
    // An empty base gives an empty path, which ensureFolder then rejects rather than making a
    // folder at the root.
    if (documents.isEmpty())
        return {};
    return documents + rest;
}

} // namespace

QString makerFolder(const QString& documents)
{
    return underDocuments(documents, "/Quillmark");
}

QString productFolder(const QString& documents)
{
    return underDocuments(documents, "/Quillmark/Loopwright");
}

QString reportDataFolder(const QString& documents)
{
    return underDocuments(documents, "/Quillmark/ReportData");
}

void ensureFolder(const QString& path)
{
    if (path.isEmpty())
        throw FolderError("no special folder to start from");
    // An existing folder is accepted. A file with that name is not a folder, so mkdir is tried and
    // fails.
    if (QFileInfo(path).isDir())
        return;
    // mkdir makes one level only, so productFolder needs makerFolder made first.
    if (!QDir().mkdir(path))
        throw FolderError("cannot make " + path.toStdString());
}

} // namespace lw
