/*
 * Converts a pipe-separated list of labels and patterns into Qt name filters.
 */
#include "FileDialogState.h"

namespace lw {

namespace {

QString patternsForQt(const QString& patterns)
{
    QStringList parts;
    for (const QString& p : patterns.split(';')) {
        const QString trimmed = p.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(' ');
}

} // namespace

QStringList qtFiltersFromPipeList(const QString& pipeList)
{
    const QStringList fields = pipeList.split('|');
    QStringList filters;
    // Fields go in pairs; an unpaired trailing label is dropped, and "Images|*.gif; *.bmp" gives
    // "Images (*.gif *.bmp)".
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        filters << fields[i] + " (" + patternsForQt(fields[i + 1]) + ")";
    return filters;
}

} // namespace lw
