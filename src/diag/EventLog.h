#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lw {

// Gives the time stamp put in front of event and error lines.
using TimeStampFn = std::function<QString()>;

QString eventLine(const QString& stamp, const QString& text);
QString errorLine(const QString& stamp, const QString& message, const QString& mark);

// The session's record of commands and caught failures. It only grows, lives
// in memory and is read by the events log window.
class EventLog {
public:
    EventLog(); // stamps with the system locale's time of day
    explicit EventLog(TimeStampFn stamp);

    void setTimeStamp(TimeStampFn stamp) { stamp_ = std::move(stamp); }

    // Callers pass the whole event text, leading " ---> " included.
    void logEvent(const QString& text);
    void addDetail(const QString& text);
    void addError(const QString& message, const QString& mark);

    const QStringList& lines() const { return lines_; }

private:
    TimeStampFn stamp_;
    QStringList lines_;
};

} // namespace lw
