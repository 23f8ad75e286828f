#pragma once
// The property dialog of one column of a table's working copy. Edits the column it is given,
// and only on OK; the caller reads getAccepted and decides what to do with the column.
#include <QDialog>
#include <cstdint>

#include "frame/Records.h"
#include "frame/ui/AttribBoxes.h"

class NameExitGuard;
class PagedPanels;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class TOroGrid;
class UpperLineEdit;

namespace L {
class CAttrib;
class CDataBase_TypListe;
class CEntity;
}  // namespace L

class TFL_AttribEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_AttribEinst(QWidget* parent = nullptr);

  // Fills the dialog from the column without showing it. keyType and keyPrecision are the
  // project's settings for new key columns (1 INTEGER, 2 NUMERIC of that precision).
  void Prepare(const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, const L::CEntity& table, bool isNew,
               std::int32_t keyType, std::int32_t keyPrecision);
  void Execute(const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, const L::CEntity& table, bool isNew,
               std::int32_t keyType, std::int32_t keyPrecision);
  bool getAccepted() const { return accepted_; }
  bool isCancelled() const;

  void BnOkClick();
  void BnESCClick() { reject(); }
  void ENameChange();
  // False when the name was refused.
  bool ENameExit();
  void cPrimaryKeyClick();
  void cbDataTypenChange();
  void cbDataTypen_ComputedByChange();
  void cbAutoNumberClick();
  void cbDefaultwertAnClick();
  void cUniqueBedClick();
  void cbCheckAttributeClick();

  // Escape, the close box and the cancel button all end here.
  void reject() override;

 private:
  // A selection the dialog makes; the type reaction runs even when the index stays.
  void selectType(std::int32_t index);
  void selectComputedType(std::int32_t index);
  // A type proposed by name or key setting; a foreign-key column keeps its type.
  void proposeType(std::int32_t index);
  void releaseNotNull();
  void refuse(int page, QWidget* focus, const QString& text);

  bool accepted_ = false;
  bool filling_ = false;    // the two type lists are being filled
  bool preparing_ = false;  // the dialog is being filled from the column
  bool suggest_ = false;    // the first leave of a new column's name proposes a type
  const L::CDataBase_TypListe* catalogue_ = nullptr;
  L::CAttrib* attrib_ = nullptr;
  const L::CEntity* table_ = nullptr;
  bool isNew_ = false;
  std::int32_t position_ = -1;
  std::int32_t keyType_ = 1;
  std::int32_t keyPrecision_ = 0;
  TDataTyp currentType_{QString(), 0};
  TDataTyp currentComputedType_{QString(), 0};

  PagedPanels* Maintab;
  UpperLineEdit* EName;
  NameExitGuard* nameExit_;
  QCheckBox* cPrimaryKey;
  QCheckBox* cForeignKey;
  QCheckBox* cNotNull;
  QGroupBox* GroupBox1;
  QComboBox* cbSelectDomain;
  QComboBox* cbDataTypen;
  SpinEdit* sped_Gesamt_kommastellen;
  SpinEdit* sped_Nachkomma;
  UpperLineEdit* EFormel;
  QComboBox* cbDataTypen_ComputedBy;
  SpinEdit* sped_Gesamt_kommastellen_ComputedBy;
  SpinEdit* sped_Nachkomma_ComputedBy;
  QPushButton* BnNewDomain;
  QGroupBox* GroupBoxAutonumber;
  QCheckBox* cbAutoNumber;
  SpinEdit* SpinStart;
  SpinEdit* SpinIncrement;
  DefaultUniqueSection Defaults;
  QGroupBox* GroupBox_Check;
  QCheckBox* cbCheckAttribute;
  UpperLineEdit* ECheckName;
  QPlainTextEdit* ECheckMemo;
  TOroGrid* GridLinked_Attrib1;
  TOroGrid* GridLinked_Attrib2;
  QPlainTextEdit* MemoBeschreibung;
  QPlainTextEdit* MemoToDo;
  QLabel* L_Objekt_ID;
  QLabel* L_Relation_ID;
  QLabel* LForeignKey_Entity_ID;
  QLabel* LForeignKey_Attrib_ID;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
