/*
 * Keeps the number only as the line edit's text. Value reads the text each time, and setValue
 * writes the limited value back as text. settle rewrites the text on focus loss or Enter when it
 * does not show the value it reads as. Every text change, typed or set, emits Change.
 */
#include "platform/ui/SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "platform/NumberText.h"

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(true);
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
}

std::int32_t SpinEdit::Value() const {
  std::int32_t v = 0;
  // A text that cannot be read gives the lower limit, which is 0 when no limits are set.
  return TryStrToInt32Clamped(text(), v) ? v : minValue_;
}

void SpinEdit::setValue(std::int32_t value) { lineEdit()->setText(QString::number(CheckValue(value))); }

std::int32_t SpinEdit::CheckValue(std::int32_t value) const {
  // Both limits 0 means no limits, so any value passes.
  if (minValue_ == 0 && maxValue_ == 0) return value;
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

void SpinEdit::stepBy(int steps) {
  // The sum is computed in 64 bits so it cannot overflow. For example, 2147483600 plus 100 steps
  // of 1 is clamped to INT32_MAX before the limits apply.
  const std::int64_t next = static_cast<std::int64_t>(Value()) + static_cast<std::int64_t>(steps) * increment_;
  setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
  lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  for (const QChar c : input)
    if (!c.isDigit() && c != u'+' && c != u'-') return QValidator::Invalid;
  return QValidator::Acceptable;
}

QSize SpinEdit::sizeHint() const {
  QSize s = QAbstractSpinBox::sizeHint();
  s.setWidth(std::max(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("-000000")) + 30));
  return s;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  settle();
}

// Enter may press the dialog's OK while the field keeps the focus.
void SpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) settle();
  QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::settle() {
  const std::int32_t v = Value();
  std::int32_t typed = 0;
  // The value is "beyond" when the strict read fails but the clamped one succeeds: a whole number
  // outside 32 bits. For example, "3000000000" reads as INT32_MAX and is rewritten.
  const bool beyond = !TryStrToInt32(text(), typed) && TryStrToInt32Clamped(text(), typed);
  // A text that reads as an in-limit value is left exactly as typed.
  if (beyond || CheckValue(v) != v) setValue(v);
}
