#pragma once

#include "BundledPages.h"

#include <QDialog>

class QLabel;

namespace lw {

class Dialogs;
class Shell;

// "About": logo, version, notice and the two links; shown modally.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    // Loads logo.bmp; when it cannot be read the user is told why and the
    // window goes on without a logo.
    AboutWindow(Shell& shell, Dialogs& dialogs, const BundledPages& pages, QWidget* parent = nullptr);

    bool hasLogo() const;

private:
    void loadLogo(Dialogs& dialogs, const QString& path);
    void addLink(const char* name, const QString& caption, const QString& text, int top, const QString& target);

    Shell& shell_;
    QLabel* logoImage_;
};

} // namespace lw
