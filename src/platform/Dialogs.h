#pragma once

#include "FileDialogState.h"

class QWidget;

namespace lw {

// Modal questions the program asks the user. Every call blocks until the
// user answers; tests answer through a fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // One existing file; true and state.files = {path} when accepted.
    virtual bool openFile(FileDialogState& state) = 0;
    // A file name to write; true and state.files = {path} when accepted.
    virtual bool saveFile(FileDialogState& state) = 0;

    virtual void warning(const QString& text) = 0;     // warning icon, OK
    virtual void information(const QString& text) = 0; // no icon, OK
    virtual void error(const QString& text) = 0;       // error icon, OK
};

class QtDialogs final : public Dialogs {
public:
    // Dialogs are centred on the parent once it is set (may stay null).
    void setParent(QWidget* parent) { parent_ = parent; }

    bool openFile(FileDialogState& state) override;
    bool saveFile(FileDialogState& state) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace lw
