#pragma once
// The number field of the dialogs. Its rules: a lower and an upper limit, none when both are 0;
// a text that is not a whole number reads as the lower limit, and a whole number beyond the 32-bit
// range as the nearer end of that range. A value outside the limits is set to the nearer limit
// when the program puts it into the field; when the field loses the focus or Enter is pressed in
// it (which may press a dialog's OK), so is one outside the range, so that OK stores what the
// field shows. Typing accepts digits and signs only.
#include <QAbstractSpinBox>
#include <cstdint>

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  // Changing a limit leaves the text as it is.
  std::int32_t MinValue() const { return minValue_; }
  void setMinValue(std::int32_t v) { minValue_ = v; }
  std::int32_t MaxValue() const { return maxValue_; }
  void setMaxValue(std::int32_t v) { maxValue_ = v; }
  std::int32_t Increment() const { return increment_; }
  void setIncrement(std::int32_t v) { increment_ = v; }

  std::int32_t Value() const;
  void setValue(std::int32_t value);
  // The value brought into the limits.
  std::int32_t CheckValue(std::int32_t value) const;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  QSize sizeHint() const override;

 signals:
  void Change();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
  std::int32_t increment_ = 1;

  // Shows the value the text reads as where that is not the typed number.
  void settle();
};
