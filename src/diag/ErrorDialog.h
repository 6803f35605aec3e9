#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace lw {

// "Error!": tells the user that something failed. OK (or Escape) ends with
// QDialog::Accepted; closing it any other way gives QDialog::Rejected.
class ErrorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ErrorDialog(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitHeightToMessage();

    QLabel* messageLabel_;
    QLabel* footerLabel_;
    QPushButton* okButton_;
};

} // namespace lw
