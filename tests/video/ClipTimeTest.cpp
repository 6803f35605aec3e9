/*
 * Table tests for the clip time helpers: formatting milliseconds as hours, minutes and seconds,
 * rounding to seconds, parsing a typed time of day and adding up time parts.
 */
#include "ClipTime.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(IntToTimeStr, WholeSecondsAsHoursMinutesSeconds)
{
    // The largest int, 2147483647 ms, is 2147483 whole seconds: 596 hours, 31 minutes and 23
    // seconds.
    const struct {
        int ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},             // milliseconds dropped, not rounded
        {3725000, "01:02:05"},
        {3725999, "01:02:05"},
        {360000000, "100:00:00"},      // hours of 100 or more take more digits
        {2147483647, "596:31:23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intToTimeStr(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

TEST(RoundMsToSeconds, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even second: 500 gives 0, 1500 and 2500 give 2, and -1500 gives -2.
    const struct {
        long long ms;
        int seconds;
    } cases[] = {{1500, 2}, {2500, 2}, {3500, 4}, {2499, 2}, {2501, 3}, {0, 0}, {499, 0}, {500, 0}, {-1500, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(roundMsToSeconds(c.ms), c.seconds) << c.ms;
}

TEST(ParseTimeOfDay, AcceptsTimesOfDayOnly)
{
    // The hour may have one digit but minutes and seconds need two; hours stop at 23, minutes and
    // seconds at 59, and nothing may follow.
    const struct {
        const char* text;
        int ms; // -1: refused
    } cases[] = {
        {"00:01:30", 90000},
        {"0:01:30", 90000},
        {"23:59:59", 86399000},
        {"1:02:05", 3725000},
        {"25:61:00", -1},
        {"24:00:00", -1},
        {"00:60:00", -1},
        {"00:00:60", -1},
        {"1:2:05", -1},  // a blank dropped from the minutes
        {"::", -1},
        {"", -1},
        {"01:02:03\n", -1},                    // found by the parser fuzzer
        {"\xd9\xa1:\xd9\xa0\xd9\xa2:\xd9\xa0\xd9\xa3", -1}, // digits of another script
    };
    for (const auto& c : cases) {
        const auto time = parseTimeOfDay(QString::fromUtf8(c.text));
        if (c.ms < 0)
            EXPECT_FALSE(time) << c.text;
        else
            EXPECT_EQ(time ? getTimeInMilliseconds(*time) : -1, c.ms) << c.text;
    }
    EXPECT_EQ(invalidTimeMessage("25:61:00"), QString("'25:61:00' is not a valid time"));
}

TEST(GetTimeInMilliseconds, CountsEveryPart)
{
    // 1 h + 2 min + 3 s + 4 ms = 3600000 + 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ(getTimeInMilliseconds({1, 2, 3, 4}), 3723004);
}

} // namespace
} // namespace lw
