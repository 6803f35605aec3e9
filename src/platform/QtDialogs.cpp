/*
 * Implements the Dialogs interface with Qt. Both file methods go through one QFileDialog helper
 * and all three message methods through one QMessageBox helper; each runs modally, parented on
 * parent_.
 */
#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace lw {

namespace {

const char* const kBoxTitle = "Loopwright";

bool runFileDialog(QWidget* parent, FileDialogState& state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, state.title, state.initialDir);
    dialog.setAcceptMode(mode);
    // Opening requires an existing file, while saving accepts a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Labels already name their patterns; Qt would show them a second time.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Overwriting is the program's own decision.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!state.filters.isEmpty())
        dialog.setNameFilters(state.filters);
    if (!state.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(state.defaultSuffix);
    // A cancel or an empty selection returns false and leaves state.files as it was, so the
    // previous choice survives.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.files = dialog.selectedFiles();
    return true;
}

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    // Every box has the same fixed title and a single OK button; exec blocks until it is closed.
    QMessageBox box(icon, kBoxTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool QtDialogs::openFile(FileDialogState& state)
{
    return runFileDialog(parent_, state, QFileDialog::AcceptOpen);
}

bool QtDialogs::saveFile(FileDialogState& state)
{
    return runFileDialog(parent_, state, QFileDialog::AcceptSave);
}

void QtDialogs::warning(const QString& text)
{
    showBox(parent_, QMessageBox::Warning, text);
}

void QtDialogs::information(const QString& text)
{
    // Information is the only kind of box shown without an icon.
    showBox(parent_, QMessageBox::NoIcon, text);
}

void QtDialogs::error(const QString& text)
{
    showBox(parent_, QMessageBox::Critical, text);
}

} // namespace lw
