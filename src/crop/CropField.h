#pragma once

#include <QAbstractSpinBox>

namespace lw {

// Text a crop field shows for a value: the nearest whole number, halves to
// the even neighbour (37.5 -> "38", 36.5 -> "36").
QString cropFieldText(double value);

// A numeric spin field for one crop value. It holds a real: the program's
// writes keep their fractions and the field shows them rounded; the user
// types whole numbers. There is no minimum or maximum and the arrows step
// by one from the number shown.
//
// valueChanged fires once for every program write, even one that leaves the
// value as it was (the writer's re-entry guard relies on it), and once for
// every keystroke, step or paste that changes the value.
class CropField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CropField(QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void onTextEdited(const QString& text);
    void showValue();

    double value_ = 0;
};

} // namespace lw
