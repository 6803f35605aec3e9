#pragma once

#include <QDialog>

class QProgressBar;

namespace lw {

// "Processing recorded data...": shown without blocking while the recorded
// frames become the GIF; the gauge runs from 0 to 100.
class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent);

    QProgressBar* gauge() const { return gauge_; }

private:
    QProgressBar* gauge_;
};

} // namespace lw
