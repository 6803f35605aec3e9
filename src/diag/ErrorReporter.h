#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace lw {

class ErrorDialog;
class EventLog;

// The one road of every caught failure: an error line in the log, then the
// error dialog; OK asks the main window to close. Reports made while the
// window is not up yet are logged at once and shown when it is.
class ErrorReporter {
public:
    explicit ErrorReporter(EventLog& log);

    void setDialog(ErrorDialog* dialog) { dialog_ = dialog; }
    void setCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }

    void reportError(const QString& message, const QString& mark);

    // The main window is shown: reports held back until now are shown in order.
    void windowIsUp();

    const QStringList& pending() const { return pending_; }

private:
    // True when the user confirmed, which asks the window to close.
    bool show(const QString& message);

    EventLog& log_;
    ErrorDialog* dialog_ = nullptr;
    std::function<void()> closeRequest_;
    bool windowUp_ = false;
    bool showing_ = false;
    QStringList pending_;
};

} // namespace lw
