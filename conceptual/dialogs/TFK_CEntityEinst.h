#pragma once
// The properties of one entity: names, weak flag, description, attributes, box colours and
// position. All editing goes to a working copy "clone"; OK hands a result copy to the caller,
// which copies it into the entity. Only the position and the box colours are written to the
// real objects by the dialog itself, at OK.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "conceptual/dialogs/K_AttribGridCommands.h"
#include "conceptual/model/K_CEntity.h"
#include "frame/DrawList.h"
#include "platform/Colors.h"

class ColorSample;
class PagedPanels;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class SpinEdit;
class TOroGrid;
class UpperLineEdit;

namespace K {
class CAttrib;
class CAttribliste;
class CDataBase_TypListe;
}  // namespace K

class TFK_CEntityEinst : public QDialog {
  Q_OBJECT
 public:
  // The six box colours, in the order of the colour page.
  enum ColorIndex { Back, Header, PKFK, Attrib, Datentyp, Linie, ColorCount };

  explicit TFK_CEntityEinst(QWidget* parent = nullptr);
  ~TFK_CEntityEinst() override;

  // Fills the dialog and shows it modally; entities may be absent.
  void Execute(K::CProject& project, K::CEntity& entity, const K::EntityList* entities, CCounter& counter);
  // The part of Execute before the dialog shows.
  void Prepare(K::CProject& project, K::CEntity& entity, const K::EntityList* entities, CCounter& counter);
  bool getAccepted() const { return accepted_; }
  // The result copy after OK, for the caller to take.
  std::unique_ptr<K::CEntity> takeResult() { return std::move(result_); }

  // The working copy, while the dialog is open.
  const K::CEntity* workingCopy() const { return clone_.get(); }
  // The preview box as the colour page paints it (the entity "noname" on the diagram colour).
  DrawList PreviewDrawing() const;
  TColor colorValue(ColorIndex i) const { return colors_[i]; }

  void BnOkClick();
  void BnEscClick();
  void BnAttrib_AddClick();
  void BnAttrib_EditClick();
  void BnAttrib_DeleteClick();
  void BnAttrib_CopyClick();
  void BnAttribUpClick();
  void BnAttribDownClick();

  // The colour choice behind the colour buttons; a test can replace it.
  std::function<bool(QWidget*, TColor&)> chooseColor;
  // The attribute dialog; a test can replace it.
  AttribEditor editAttrib;

 protected:
  void done(int r) override;

 private:
  void ShowWorkingCopy();
  void ChooseBoxColor(ColorIndex i);
  void PaintAlleFarben();
  void ProposeKurzName();
  void Refuse(QWidget* field);

  K::CProject* project_ = nullptr;
  CCounter* counter_ = nullptr;
  K::CDataBase_TypListe* typListe_ = nullptr;
  K::CEntity* entity_ = nullptr;
  const K::EntityList* entities_ = nullptr;
  int index_ = -1;
  K::CEntity* modelEntity_ = nullptr;
  std::unique_ptr<K::CEntity> clone_;
  std::unique_ptr<K::CEntity> preview_;
  std::unique_ptr<K::CEntity> result_;
  std::array<TColor, ColorCount> colors_{};
  bool accepted_ = false;

  PagedPanels* MainTab;
  QLabel* LabelTabelle;
  UpperLineEdit* EName;
  UpperLineEdit* EKurzName;
  QPlainTextEdit* MTabellenOptionen;
  QCheckBox* chWeakEntity;
  TOroGrid* GridAttrib;
  std::unique_ptr<AttribGridCommands> attribs_;
  QPushButton* BnAttrib_Add;
  QPushButton* BnAttrib_Edit;
  QPushButton* BnAttrib_Delete;
  QPushButton* BnAttrib_Copy;
  QToolButton* BnAttribUp;
  QToolButton* BnAttribDown;
  QPlainTextEdit* MemoBeschreibung;
  QGroupBox* GroupBoxEntityFarben;
  std::array<ColorSample*, ColorCount> samples_{};
  std::array<QToolButton*, ColorCount> colorButtons_{};
  QWidget* Panel_PaintBox;
  QWidget* PaintBox1;
  SpinEdit* spedTop;
  SpinEdit* spedLeft;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QLabel* L_Objekt_ID;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
