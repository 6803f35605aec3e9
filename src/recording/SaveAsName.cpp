/*
 * Appends ".gif" to a Save As name unless it ends in a dot and three characters.
 */
#include "SaveAsName.h"

namespace lw {

QString saveAsFileName(const QString& chosen)
{
    const auto n = chosen.size();
    if (n <= 4 || chosen.at(n - 4) != QLatin1Char('.'))
        return chosen + QStringLiteral(".gif");
    return chosen;
}

} // namespace lw
