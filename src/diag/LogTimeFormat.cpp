/*
 * Builds the event log's time stamp from the locale. scanFormat finds the first hour letter and
 * the first AM/PM letter in the locale's long time format, skipping quoted literal text.
 * localeTimeFacts turns those positions into a 12- or 24-hour clock, the designator's side and the
 * hour's digit count, and formatLogTime applies the facts to a time. systemTimeStamp reads the
 * system locale afresh on every call.
 */
#include "LogTimeFormat.h"

#include <QLocale>
#include <QTime>

namespace lw {

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, '0');
}

// Positions of the first hour and designator letters of a Qt time format,
// ignoring quoted literal text; -1 when absent.
struct FormatLetters {
    qsizetype hour = -1;
    qsizetype designator = -1;
    bool twoDigitHour = false;
};

// A quote toggles literal mode. Example: for "h:mm:ss AP" the hour is at 0 and the designator at
// 8, so twoDigitHour is false.
FormatLetters scanFormat(const QString& format)
{
    FormatLetters found;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if ((c == 'h' || c == 'H') && found.hour < 0) {
            found.hour = i;
            // Only a repeat of the same letter counts, so "hH" reads as a one-digit hour.
            found.twoDigitHour = i + 1 < format.size() && format[i + 1] == c;
        }
        if ((c == 'a' || c == 'A') && found.designator < 0)
            found.designator = i;
    }
    return found;
}

} // namespace

QString formatLogTime(const LocaleTimeFacts& facts, const QTime& time)
{
    int hour = time.hour();
    QString designator;
    if (facts.twelveHour) {
        designator = hour < 12 ? facts.amText : facts.pmText;
        // Example: hour 0 gives "12 AM", and hour 13 gives "1 PM".
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    QString text = facts.leadingZero ? twoDigits(hour) : QString::number(hour);
    text += ':' + twoDigits(time.minute()) + ':' + twoDigits(time.second());
    if (!facts.twelveHour)
        return text;
    return facts.designatorFirst ? designator + ' ' + text : text + ' ' + designator;
}

LocaleTimeFacts localeTimeFacts(const QLocale& locale)
{
    const FormatLetters letters = scanFormat(locale.timeFormat(QLocale::LongFormat));
    LocaleTimeFacts facts;
    facts.twelveHour = letters.designator >= 0;
    // With no hour letter, hour stays -1 and the designator never counts as first.
    facts.designatorFirst = facts.twelveHour && letters.designator < letters.hour;
    // A format without an hour letter gives one-digit hours.
    facts.leadingZero = letters.twoDigitHour;
    facts.amText = locale.amText();
    facts.pmText = locale.pmText();
    return facts;
}

QString systemTimeStamp()
{
    return formatLogTime(localeTimeFacts(QLocale::system()), QTime::currentTime());
}

} // namespace lw
