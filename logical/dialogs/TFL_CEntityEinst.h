#pragma once
// The property dialog of one table. Everything except the box's position and colours is edited
// on a working copy ("clone"); OK hands back a result copy, which the table's Edit copies into
// the table. Position and colours go to the table itself on OK.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Colors.h"

class CCounter;
class ColorSample;
class PagedPanels;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class SpinEdit;
class TOroGrid;
class UpperLineEdit;

namespace L {
class CAttrib;
class CDataBase_TypListe;
class CEntity;
class CProject;
}  // namespace L

class TFL_CEntityEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_CEntityEinst(QWidget* parent = nullptr);
  ~TFL_CEntityEinst() override;

  // tables is the model's table list, the table among them.
  void Prepare(L::CProject& project, L::CEntity& table, const QList<L::CEntity*>& tables, CCounter& counter);
  void Execute(L::CProject& project, L::CEntity& table, const QList<L::CEntity*>& tables, CCounter& counter);
  bool getConfirmed() const { return confirmed_; }
  // The edited copy after OK; the caller takes it over.
  std::unique_ptr<L::CEntity> takeResult();
  // The working copy while the dialog is open.
  const L::CEntity* workingCopy() const { return copy_.get(); }
  // The preview table while the dialog is open.
  const L::CEntity* previewTable() const { return preview_.get(); }

  void BnOkClick();
  void BnESCClick() { reject(); }
  void BnAttrib_AddClick() { NewAttrib(false); }
  void BnAttrib_InsertClick() { NewAttrib(true); }
  void BnAttrib_EditClick();
  void BnAttrib_DeleteClick();
  void BnAttrib_CopyClick();
  void BnAttribUpClick();
  void BnAttribDownClick();
  // Colour row k (0 background ... 5 frame line): the colour choice, then the sample and the
  // preview box.
  void ColorRowClick(int k);
  void MakeKurzName();

  // The colour choice behind the colour rows; a test can replace it.
  std::function<bool(QWidget*, TColor&)> chooseColor;
  // The attribute dialog on an attribute of the working copy (or a new one for it); true after
  // OK. A test can replace it.
  std::function<bool(QWidget* parent, const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, L::CEntity& table,
                     bool isNew, std::int32_t keyTyp, std::int32_t keyNumerik)>
      editAttrib;

 protected:
  void done(int result) override;

 private:
  void ShowEntity();
  void setGridAttribRow(std::int32_t i);
  void writeAllRows();
  void sizeColumns();
  void NewAttrib(bool insert);
  std::unique_ptr<L::CAttrib> freshAttrib() const;
  bool runAttribDialog(L::CAttrib& attrib, bool isNew);
  void applyPreviewColors();

  bool confirmed_ = false;
  L::CProject* project_ = nullptr;
  L::CEntity* table_ = nullptr;
  QList<L::CEntity*> tables_;
  CCounter* counter_ = nullptr;
  L::CDataBase_TypListe* catalogue_ = nullptr;
  std::unique_ptr<L::CEntity> preview_;
  std::unique_ptr<L::CEntity> copy_;
  std::unique_ptr<L::CEntity> result_;
  std::array<TColor, 6> colors_{};

  PagedPanels* Maintab;
  UpperLineEdit* EName;
  UpperLineEdit* EKurzName;
  UpperLineEdit* EPKName;
  QCheckBox* chWeakEntity;
  QPlainTextEdit* MTabellenOptionen;
  TOroGrid* GridAttrib;
  TOroGrid* GridIndex;
  TOroGrid* GridTrigger;
  TOroGrid* GridConstraint;
  QPlainTextEdit* Memo_Script_Start;
  QPlainTextEdit* Memo_Script_Ende;
  QPlainTextEdit* MemoBeschreibung;
  QPlainTextEdit* MemoToDo;
  std::array<ColorSample*, 6> samples_{};
  QWidget* PaintBox1;
  SpinEdit* spedTop;
  SpinEdit* spedLeft;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QLabel* L_Objekt_ID;
  QLabel* LabelTabelle;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
