#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace lw {

class EventLog;

// "Events Log": shows the session's log, read-only; created once, shown
// modally as often as the user asks.
class EventsLogWindow final : public QDialog {
    Q_OBJECT
public:
    explicit EventsLogWindow(EventLog& log, QWidget* parent = nullptr);

    // Fills the view with the log as it is now and shows it modally.
    void menuClickEventsLog();

protected:
    void showEvent(QShowEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    void spSkinButton4Click();
    // The memo follows all four edges, OK the right and bottom ones.
    void placeChildren();

    EventLog& log_;
    QPlainTextEdit* mmoLog_;
    QPushButton* okButton_;
};

} // namespace lw
