#pragma once
// The property dialog of a generator: name, start value, description and to-do text. Writes the
// generator only on OK, after the name passed the catalogue's checks.
#include <QDialog>

#include "logical/dialogs/L_ObjectPages.h"

class SpinEdit;
class UpperLineEdit;

namespace L {
class CDataBase_TypListe;
class CGenerator;
}  // namespace L

class TFL_GeneratorEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_GeneratorEinst(QWidget* parent = nullptr);

  void Prepare(L::CGenerator& generator, bool isNew, const L::CDataBase_TypListe& catalogue);
  void Execute(L::CGenerator& generator, bool isNew, const L::CDataBase_TypListe& catalogue);
  bool getAccepted() const { return accepted_; }

  void BnOkClick();
  void BnEscClick();

 private:
  void refuse(QWidget* focus);

  bool accepted_ = false;
  L::CGenerator* generator_ = nullptr;
  const L::CDataBase_TypListe* catalogue_ = nullptr;
  ObjectPages frame_;
  UpperLineEdit* EName;
  SpinEdit* SpedStart;
};
