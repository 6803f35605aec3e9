/*
 * Gives GoogleTest PrintTo overloads for QString, QRect, QSize and QStringList, so failed
 * comparisons show quoted text and field values.
 */
#pragma once

// Readable GoogleTest failure messages for the Qt values tests compare.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << ", " << s.height() << ")"; }
// Each string goes on its own indented line, quoted by the QString overload.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{";
    for (const QString& s : list) {
        *os << "\n  ";
        PrintTo(s, os);
    }
    *os << "}";
}
