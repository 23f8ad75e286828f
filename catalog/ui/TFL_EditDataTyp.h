#pragma once
// Asks for the name and the general type of one data type of the definition editor.
#include <QDialog>

#include "frame/Records.h"

class QComboBox;
class QLineEdit;

class TFL_EditDataTyp : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_EditDataTyp(QWidget* parent = nullptr);
  // Shows the record (Typ is the general type's index, -1 none) and leaves DataTyp.Typ at -1.
  void Prepare(const TDataTyp& record);
  void Execute(const TDataTyp& record);
  // Name trimmed, Typ the chosen index; Typ -1 unless confirmed.
  TDataTyp DataTyp;

  void BnOkClick();

 private:
  QLineEdit* EName;
  QComboBox* cbDataTyp;
};
