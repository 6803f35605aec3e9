#include "ErrorReporter.h"

#include "ErrorDialog.h"
#include "EventLog.h"

namespace lw {

ErrorReporter::ErrorReporter(EventLog& log)
    : log_(log)
{
}

void ErrorReporter::reportError(const QString& message, const QString& mark)
{
    log_.addError(message, mark);
    if (!windowUp_ || !dialog_) {
        pending_ << message;
        return;
    }
    // Timer ticks reach us while the dialog is up; their failures stay in
    // the log only, one dialog at a time is enough.
    if (showing_)
        return;
    show(message);
}

void ErrorReporter::windowIsUp()
{
    windowUp_ = true;
    if (!dialog_)
        return;
    const QStringList held = std::exchange(pending_, {});
    for (const QString& message : held) {
        if (show(message))
            break;
    }
}

bool ErrorReporter::show(const QString& message)
{
    showing_ = true;
    dialog_->setMessage(message);
    const int result = dialog_->exec();
    showing_ = false;
    if (result != QDialog::Accepted)
        return false;
    if (closeRequest_)
        closeRequest_();
    return true;
}

} // namespace lw
