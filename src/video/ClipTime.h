#pragma once

// Time texts and roundings of the clip fields, the slider and the position
// display. Plain functions so the rules can be checked without widgets.

#include <QString>

#include <cstdint>
#include <optional>

namespace lw {

// "hh:mm:ss" of the whole seconds of ms (milliseconds dropped, not rounded);
// hours take more than two digits from 100 on: 360000000 -> "100:00:00".
QString intToTimeStr(std::int32_t ms);

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

std::int32_t getTimeInMilliseconds(const TimeOfDay& t);

// A time field's text as "h:mm:ss" or "hh:mm:ss" with hours 0 to 23 and
// minutes and seconds 0 to 59; nothing for anything else, a blank included.
std::optional<TimeOfDay> parseTimeOfDay(const QString& text);

// What the user is told about a text parseTimeOfDay refused.
QString invalidTimeMessage(const QString& text);

// ms / 1000 to the nearest whole number, halves to the even neighbour:
// 1500 -> 2, 2500 -> 2, 3500 -> 4.
std::int32_t roundMsToSeconds(std::int64_t ms);

} // namespace lw
