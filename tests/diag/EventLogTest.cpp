/*
 * Checks EventLog line formats, using a clock that is passed in. Events get the stamp placed in
 * front, details are stored exactly as given, errors put "->" straight after the stamp, and lines
 * keep the order of the calls.
 */
#include "EventLog.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

EventLog stampedLog()
{
    // A fixed stamp makes each expected line exact.
    return EventLog([] { return QString("3:07:45 PM"); });
}

TEST(EventLog, ErrorLineHasNoBlankBeforeTheArrow)
{
    EventLog log = stampedLog();
    log.addError("Error on timer", "CLM_Timer3Timer");
    ASSERT_EQ(log.lines().size(), 1);
    // The stamp is followed directly by "->" with no blank, unlike event lines, whose text itself
    // begins with a blank.
    EXPECT_EQ(log.lines()[0], "3:07:45 PM-> !!! ERROR: Error on timer CODELINEMARK: CLM_Timer3Timer");
}

TEST(EventLog, KeepsEventDetailAndErrorLinesInOrder)
{
    EventLog log = stampedLog();
    log.logEvent(" ---> Start is clicked.");
    log.addDetail("       frame rate=10");
    log.addError("Could not load Setting Started image", "CLM_GSLoad");
    log.logEvent(" ---> Exit is clicked.");
    const QStringList expected{
        "3:07:45 PM ---> Start is clicked.",
        "       frame rate=10",
        "3:07:45 PM-> !!! ERROR: Could not load Setting Started image CODELINEMARK: CLM_GSLoad",
        "3:07:45 PM ---> Exit is clicked.",
    };
    EXPECT_EQ(log.lines(), expected);
}

TEST(EventLog, TakesTheStampAtTheMomentEachLineIsMade)
{
    int tick = 0;
    // Each call to the counter clock returns the next number, so the numbers show which calls read
    // the clock.
    EventLog log([&tick] { return QString::number(++tick); });
    log.logEvent(" ---> a");
    log.addDetail("b");
    log.logEvent(" ---> c");
    // addDetail never reads the clock, so the second event is stamped 2 and not 3.
    EXPECT_EQ(log.lines(), (QStringList{"1 ---> a", "b", "2 ---> c"}));
}

} // namespace
} // namespace lw
