/*
 * Implements the crop spin field, which keeps its value as a real in value_ and uses the line edit
 * only to show it. Program writes and arrow steps set value_ and redraw the rounded text.
 * Keystrokes are parsed as whole numbers and update value_ directly, and finishing an edit redraws
 * the text from value_.
 */
#include "CropField.h"

#include "CropRounding.h"

#include <QLineEdit>

#include <climits>
#include <optional>

namespace lw {
namespace {

// A typed crop value: an optional minus and digits, within 32-bit range.
std::optional<int> parseWholeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Besides what toLongLong refuses, a leading plus, any space and numbers outside int, such as
    // 3000000000, give no value.
    if (!ok || text.startsWith(u'+') || text.contains(u' ') || n < INT_MIN || n > INT_MAX)
        return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

QString cropFieldText(double value)
{
    // Adding 0.0 turns a rounded -0 into 0, so -0.4 shows "0", not "-0".
    return QString::number(nearestEven(value) + 0.0, 'f', 0);
}

CropField::CropField(QWidget* parent) : QAbstractSpinBox(parent)
{
    // The base class keeps no value of its own here; the field tracks every
    // keystroke itself through textEdited.
    setKeyboardTracking(false);
    showValue();
    connect(lineEdit(), &QLineEdit::textEdited, this, &CropField::onTextEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CropField::showValue);
}

void CropField::setValue(double value)
{
    value_ = value;
    showValue();
    emit valueChanged(value_);
}

void CropField::stepBy(int steps)
{
    // Steps from the shown whole number: 37.6 shows "38", so one step up gives 39. A step that
    // leaves the value unchanged emits nothing.
    const double next = nearestEven(value_) + steps;
    if (next == value_)
        return;
    value_ = next;
    showValue();
    selectAll();
    emit valueChanged(value_);
}

QValidator::State CropField::validate(QString& input, int&) const
{
    // Empty text and a lone minus pass as unfinished, so the user can clear the field and start
    // typing a negative number.
    if (input.isEmpty() || input == QStringLiteral("-"))
        return QValidator::Intermediate;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // Only ASCII digits count, since isDigit also accepts digits of other scripts; a minus is
        // allowed only in first place.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == u'-'))
            return QValidator::Invalid;
    }
    return parseWholeNumber(input) ? QValidator::Acceptable : QValidator::Invalid;
}

void CropField::fixup(QString& input) const
{
    // Text still unfinished when the edit ends, such as "-", goes back to the text of the current
    // value.
    if (!parseWholeNumber(input))
        input = cropFieldText(value_);
}

QSize CropField::sizeHint() const
{
    QSize hint = QAbstractSpinBox::sizeHint();
    hint.rwidth() += fontMetrics().horizontalAdvance(QStringLiteral("-99999"));
    return hint;
}

QSize CropField::minimumSizeHint() const
{
    QSize hint = QAbstractSpinBox::minimumSizeHint();
    hint.rwidth() += fontMetrics().horizontalAdvance(QStringLiteral("-9999"));
    return hint;
}

QAbstractSpinBox::StepEnabled CropField::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void CropField::onTextEdited(const QString& text)
{
    const std::optional<int> typed = parseWholeNumber(text);
    if (!typed || *typed == value_)
        return;
    value_ = *typed;
    emit valueChanged(value_);
}

void CropField::showValue()
{
    const QString text = cropFieldText(value_);
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

} // namespace lw
