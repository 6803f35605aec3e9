/*
 * Checks formatLogTime, which builds a log time stamp from LocaleTimeFacts: twelve-hour or not,
 * designator first or last, leading zero on the hour, and the AM and PM texts. It also checks
 * localeTimeFacts, which reads those facts from a QLocale. Parameterised cases cover noon,
 * midnight, hour padding and a designator placed first. Three tests with real locales tie the
 * facts to the output.
 */
#include "LogTimeFormat.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>

namespace lw {
namespace {

struct StampCase {
    const char* name;
    LocaleTimeFacts facts;
    QTime time;
    const char* expected;
};

// The flags are twelve-hour, designator-first and leading-zero, in that order, followed by the AM
// and PM texts; this order matches the field checks below.
LocaleTimeFacts twelveHourLast() { return {true, false, false, "AM", "PM"}; }
LocaleTimeFacts twentyFourHour() { return {false, false, true, "", ""}; }
LocaleTimeFacts designatorFirstPadded() { return {true, true, true, "오전", "오후"}; }

class LogTimeStamp : public ::testing::TestWithParam<StampCase> {};

TEST_P(LogTimeStamp, FollowsTheLocaleFacts)
{
    EXPECT_EQ(formatLogTime(GetParam().facts, GetParam().time), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LogTimeStamp,
    ::testing::Values(
        StampCase{"TwelveHourAfternoon", twelveHourLast(), QTime(15, 7, 45), "3:07:45 PM"},
        StampCase{"TwelveHourMidnight", twelveHourLast(), QTime(0, 5, 9), "12:05:09 AM"},
        StampCase{"TwelveHourNoon", twelveHourLast(), QTime(12, 0, 0), "12:00:00 PM"},
        StampCase{"TwentyFourHour", twentyFourHour(), QTime(15, 7, 45), "15:07:45"},
        StampCase{"TwentyFourHourEarly", twentyFourHour(), QTime(3, 7, 5), "03:07:05"},
        StampCase{"DesignatorFirst", designatorFirstPadded(), QTime(9, 30, 0), "오전 09:30:00"},
        StampCase{"DesignatorFirstPm", designatorFirstPadded(), QTime(21, 30, 0), "오후 09:30:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleTimeFacts, ReadFromAnAmericanLocale)
{
    const LocaleTimeFacts facts = localeTimeFacts(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(facts.twelveHour);
    EXPECT_FALSE(facts.designatorFirst);
    EXPECT_FALSE(facts.leadingZero);
    EXPECT_EQ(formatLogTime(facts, QTime(15, 7, 45)), "3:07:45 PM");
}

TEST(LocaleTimeFacts, ReadFromAGermanLocale)
{
    const LocaleTimeFacts facts = localeTimeFacts(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(facts.twelveHour);
    EXPECT_TRUE(facts.leadingZero);
    EXPECT_EQ(formatLogTime(facts, QTime(5, 7, 45)), "05:07:45");
}

TEST(LocaleTimeFacts, ReadFromALocaleThatPutsTheDesignatorFirst)
{
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const LocaleTimeFacts facts = localeTimeFacts(korean);
    EXPECT_TRUE(facts.twelveHour);
    EXPECT_TRUE(facts.designatorFirst);
    // Only the PM text and the blank after it are compared, so the test does not depend on how the
    // locale writes the rest of the stamp.
    EXPECT_EQ(formatLogTime(facts, QTime(15, 7, 45)).left(korean.pmText().size() + 1), korean.pmText() + ' ');
}

} // namespace
} // namespace lw
