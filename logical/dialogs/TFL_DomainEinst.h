#pragma once
// The property dialog of a domain. Stores name, description and to-do text; the type, the two
// numbers, the default and the check settings are offered and shown but not kept.
#include <QDialog>

class PagedPanels;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class UpperLineEdit;

namespace L {
class CDataBase_TypListe;
class CDomain;
class CProject;
}  // namespace L

class TFL_DomainEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_DomainEinst(QWidget* parent = nullptr);

  void Prepare(const L::CDataBase_TypListe& catalogue, L::CDomain& domain, L::CProject& project);
  void Execute(const L::CDataBase_TypListe& catalogue, L::CDomain& domain, L::CProject& project);
  bool getAccepted() const { return accepted_; }

  void cbDataTypenChange();
  void cbCheckAttributeClick();
  void BnOkClick();
  void BnESCClick() { reject(); }

 private:
  void refuse(const QString& text);

  bool accepted_ = false;
  bool filling_ = false;
  const L::CDataBase_TypListe* catalogue_ = nullptr;
  L::CDomain* domain_ = nullptr;
  L::CProject* project_ = nullptr;
  PagedPanels* MainTab;
  UpperLineEdit* EName;
  QComboBox* cbDataTypen;
  SpinEdit* sped_Gesamt_kommastellen;
  SpinEdit* sped_Nachkomma;
  QLineEdit* EDatenDef;
  QLineEdit* EDefaultValue;
  QCheckBox* cbCheckAttribute;
  UpperLineEdit* ECheckName;
  QPlainTextEdit* ECheckMemo;
  QPlainTextEdit* MBeschreibung;
  QPlainTextEdit* MemoToDo;
  QPushButton* BnOk;
  QPushButton* BnEsc;
  QPushButton* Button1;
};
