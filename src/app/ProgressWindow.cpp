/*
 * Lays out the fixed-size progress dialog: a message line above a gauge from 0 to 100, with the
 * gauge's percentage text hidden.
 */
#include "ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>

namespace lw {

ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("ProgressWindow");
    setWindowTitle("Processing recorded data...");
    setFixedSize(360, 96);

    auto* text = new QLabel("Recorded data is being processed. Please wait...", this);
    text->setObjectName("ProgressLabel");
    text->setGeometry(16, 18, 328, 18);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName("Gauge");
    gauge_->setGeometry(16, 50, 328, 16);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
}

} // namespace lw
