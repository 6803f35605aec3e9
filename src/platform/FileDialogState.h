#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// Everything a file dialog needs and what it leaves behind. The state lives
// with the program, so the chosen files survive the dialog and are what the
// settings store remembers on close.
struct FileDialogState {
    QString title;
    QString initialDir;
    QStringList filters;   // Qt form: "Label (*.a *.b)"
    QString defaultSuffix; // without the dot, e.g. "gif"
    QStringList files;     // chosen by the last accepted run; untouched by a cancel
};

// "label|patterns|label|patterns..." -> one Qt filter per pair. Patterns are
// separated by ";" (blanks around them allowed) and become blank-separated
// inside the parentheses Qt reads them from; the label is kept as it stands.
QStringList qtFiltersFromPipeList(const QString& pipeList);

} // namespace lw
