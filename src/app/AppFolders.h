#pragma once

#include <QString>

#include <stdexcept>

namespace lw {

struct FolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString makerFolder(const QString& documents);      // <Documents>/Quillmark
QString productFolder(const QString& documents);    // <Documents>/Quillmark/Loopwright
QString reportDataFolder(const QString& documents); // <Documents>/Quillmark/ReportData

// Makes the one folder `path` unless it is already there; its parent must
// exist. Throws FolderError when it cannot, or when `path` has no base (an
// empty special folder), so nothing lands at the file system's root.
void ensureFolder(const QString& path);

} // namespace lw
