#pragma once
// The property dialog of one attribute of an entity or a relation. It edits the attribute it is
// given and writes into it only when OK passes every check; whether the attribute joins a list
// is the caller's business.
#include <QDialog>
#include <cstdint>

#include "conceptual/model/K_AttribRules.h"
#include "frame/ui/AttribBoxes.h"

class NameExitGuard;
class PagedPanels;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class UpperLineEdit;

namespace K {
class CAttrib;
class CAttribliste;
class CDataBase_TypListe;
}  // namespace K

// Runs the dialog modally on the attribute; true after OK. The arguments are those of Execute,
// the parent first; without a type list nothing opens.
bool RunAttribEinst(QWidget* parent, K::CAttrib& attrib, const QString& ownerName, K::CAttribliste& list,
                    bool isNew, K::CDataBase_TypListe* typListe, std::int32_t primaryKeyTyp,
                    std::int32_t primaryKeyPrecision);

class TFK_AttribEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_AttribEinst(QWidget* parent = nullptr);

  // ownerName: the owning entity's name, empty for a relation. list: the list that holds (or will
  // hold) the attribute. primaryKeyTyp 1 stands for INTEGER keys, any other for NUMERIC.
  void Prepare(K::CAttrib& attrib, const QString& ownerName, const K::CAttribliste& list, bool isNew,
               const K::CDataBase_TypListe& typListe, std::int32_t primaryKeyTyp, std::int32_t primaryKeyPrecision);
  void Execute(K::CAttrib& attrib, const QString& ownerName, const K::CAttribliste& list, bool isNew,
               const K::CDataBase_TypListe& typListe, std::int32_t primaryKeyTyp, std::int32_t primaryKeyPrecision);
  bool getAccepted() const { return accepted_; }
  // The attribute's position in its list; -1 for a new one.
  std::int32_t getIndex() const { return index_; }

  void cbDataTypenChange();
  void cPrimaryKeyClick();
  void cUniqueBedClick();
  void cbCheckAttributeClick();
  void cbDefaultwertAnClick();
  void cbMultiAttributClick();
  void ENameChange();
  // False when the name was refused.
  bool ENameExit();
  void BnOkClick();
  void BnESCClick() { reject(); }
  void reject() override;

 private:
  // Selects an item without running the type-change rule; false when index is no item.
  bool selectType(int index);
  // The first item whose text, upper-cased, equals the name; -1 when none.
  int itemUpperCased(const QString& name) const;
  void refuse(int page, QWidget* focus, const QString& text);
  QLineEdit* multiNameField(K::MultiName which) const;

  K::CAttrib* attrib_ = nullptr;
  const K::CAttribliste* list_ = nullptr;
  const K::CDataBase_TypListe* typListe_ = nullptr;
  QString ownerName_;
  std::int32_t index_ = -1;
  bool isNew_ = false;
  bool guessType_ = false;
  std::int32_t primaryKeyTyp_ = 1;
  std::int32_t primaryKeyPrecision_ = 0;
  bool filling_ = false;
  bool selecting_ = false;
  bool accepted_ = false;

  NameExitGuard* nameExit_;
  PagedPanels* MainTab;
  UpperLineEdit* EName;
  QCheckBox* cPrimaryKey;
  QCheckBox* cNotNull;
  QComboBox* cbDataTypen;
  SpinEdit* sped_Gesamt_kommastellen;
  SpinEdit* sped_Nachkomma;
  QCheckBox* cbMultiAttribut;
  QLineEdit* EMultiAttributEntityName;
  QLineEdit* EMultiAttributRelationName;
  DefaultUniqueSection Defaults;
  QCheckBox* cbCheckAttribute;
  QLineEdit* ECHECKNAME;
  QPlainTextEdit* ECheckMemo;
  QPlainTextEdit* MemoBeschreibung;
  QLabel* L_Objekt_ID;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
