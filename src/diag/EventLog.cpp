/*
 * Keeps the session log as a list of strings that only grows. Events and errors are prefixed with
 * whatever the stamp function returns when they are added, and details are appended bare.
 */
#include "EventLog.h"

#include "LogTimeFormat.h"

namespace lw {

QString eventLine(const QString& stamp, const QString& text)
{
    // The stamp and the text are joined with no separator; the caller's leading " ---> " supplies
    // the spacing.
    return stamp + text;
}

QString errorLine(const QString& stamp, const QString& message, const QString& mark)
{
    return stamp + "-> !!! ERROR: " + message + " CODELINEMARK: " + mark;
}

EventLog::EventLog()
    : stamp_(systemTimeStamp)
{
}

EventLog::EventLog(TimeStampFn stamp)
    : stamp_(std::move(stamp))
{
}

void EventLog::logEvent(const QString& text)
{
    lines_ << eventLine(stamp_(), text);
}

void EventLog::addDetail(const QString& text)
{
    lines_ << text;
}

void EventLog::addError(const QString& message, const QString& mark)
{
    lines_ << errorLine(stamp_(), message, mark);
}

} // namespace lw
