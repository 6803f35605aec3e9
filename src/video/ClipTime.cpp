#include "ClipTime.h"

#include "TimeFormat.h"

#include <QRegularExpression>

namespace lw {

QString intToTimeStr(std::int32_t ms)
{
    return secondsToTimeFormatted(ms / 1000);
}

std::int32_t getTimeInMilliseconds(const TimeOfDay& t)
{
    return t.hours * 3600000 + t.minutes * 60000 + t.seconds * 1000 + t.milliseconds;
}

std::optional<TimeOfDay> parseTimeOfDay(const QString& text)
{
    // The field's mask drops blanks from the text, so a field with a blank
    // in it comes here with a digit missing and fails the pattern.
    // anchoredPattern, not ^...$: a dollar would let a trailing newline through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2}):([0-9]{2}):([0-9]{2})")));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const TimeOfDay t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 0};
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59)
        return std::nullopt;
    return t;
}

QString invalidTimeMessage(const QString& text)
{
    return QStringLiteral("'%1' is not a valid time").arg(text);
}

std::int32_t roundMsToSeconds(std::int64_t ms)
{
    std::int64_t whole = ms / 1000;
    std::int64_t rest = ms % 1000;
    if (rest < 0) {
        whole -= 1;
        rest += 1000;
    }
    if (rest > 500 || (rest == 500 && whole % 2 != 0))
        whole += 1;
    return static_cast<std::int32_t>(whole);
}

} // namespace lw
