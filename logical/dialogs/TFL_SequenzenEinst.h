#pragma once
// The property dialog of a sequence. The target system's sequence option decides which value
// fields can be edited; the check boxes beside step, minimum and maximum say whether a value is
// given at all. Writes the sequence only on OK, after every check passed.
#include <QDialog>

#include "logical/dialogs/L_ObjectPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class SpinEdit;
class UpperLineEdit;

namespace L {
class CDataBase_TypListe;
class CSequenz;
}  // namespace L

class TFL_SequenzenEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_SequenzenEinst(QWidget* parent = nullptr);

  void Prepare(L::CSequenz& sequenz, bool isNew, const L::CDataBase_TypListe& catalogue);
  void Execute(L::CSequenz& sequenz, bool isNew, const L::CDataBase_TypListe& catalogue);
  bool getAccepted() const { return accepted_; }

  void BnOkClick();
  void BnEscClick();

 private:
  void refuse(QWidget* focus);

  bool accepted_ = false;
  L::CSequenz* sequenz_ = nullptr;
  const L::CDataBase_TypListe* catalogue_ = nullptr;
  ObjectPages frame_;
  UpperLineEdit* EName;
  SpinEdit* SpedStart;
  SpinEdit* SpedStep;
  QCheckBox* cbStep;
  SpinEdit* SpedMin;
  QCheckBox* cbMin;
  QLineEdit* EMax;
  QCheckBox* cbMax;
  QComboBox* cbZyklus;
  QComboBox* cbCache;
  QComboBox* cbOrder;
};
