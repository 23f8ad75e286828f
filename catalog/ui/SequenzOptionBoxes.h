#pragma once
// The sequence option of a target system as the model dialog and the definition editor show it:
// "Sequenzen werden unterstützt" for bit 1 and one detail box for each of the bits 2 to 128, so
// that every value survives being shown and read back (0 when not supported, else 1 plus the
// ticked bits; a value read without bit 1 keeps it clear).
#include <QList>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QWidget;

class SequenzOptionBoxes {
 public:
  // Builds the groups "Unterstützung von Sequenzen" and "Details" as children of parent.
  explicit SequenzOptionBoxes(QWidget* parent);

  QGroupBox* supportGroup() const { return support_; }
  QGroupBox* detailGroup() const { return details_; }

  void setValue(std::int32_t option);
  std::int32_t value() const;

 private:
  QGroupBox* support_;
  QGroupBox* details_;
  QRadioButton* RSequenzenErlaubt;
  QRadioButton* RKeineSequenzen;
  QList<QCheckBox*> boxes_;  // bits 2, 4, ..., 128 in this order
  // A value shown without bit 1 but with detail bits (some definitions hold such) is given back
  // without it, so that it survives unchanged.
  bool supportBit_ = true;
};
