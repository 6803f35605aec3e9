#pragma once

#include <QString>

class QLocale;
class QTime;

namespace lw {

// What the event log's time stamp takes from the user's locale.
struct LocaleTimeFacts {
    bool twelveHour = false;      // the locale shows an AM/PM designator
    bool designatorFirst = false; // ... in front of the hour
    bool leadingZero = true;      // hours always with two digits
    QString amText = "AM";
    QString pmText = "PM";
};

// The time of day as an event-log time stamp: [designator + " "] hour
// ":mm:ss" [" " + designator], the hour in one or two digits as the locale says.
QString formatLogTime(const LocaleTimeFacts& facts, const QTime& time);

// Reads the facts from the locale's long time format.
LocaleTimeFacts localeTimeFacts(const QLocale& locale);

// The current local time formatted for the system locale.
QString systemTimeStamp();

} // namespace lw
