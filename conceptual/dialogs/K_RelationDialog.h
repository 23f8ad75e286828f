#pragma once
// What the binary and the ternary relation dialog share: the frame of pages with name, label,
// attributes, description and position, OK and Cancel, the checks of name and label, and the
// cardinality list.
#include <QDialog>
#include <QString>

#include "conceptual/dialogs/K_RelationAttribPage.h"

class PagedPanels;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class SpinEdit;

namespace K {
class CDataBase_TypListe;
class CRelationBase;
}  // namespace K

// The five items "keine Auswahl", "C", "1", "CM", "M"; item 0 selected.
void FillCardinalityList(QComboBox* list);

QString TooShortText();
QString NoCardinalityText();

class RelationDialog : public QDialog {
  Q_OBJECT
 public:
  bool getAccepted() const { return accepted_; }
  bool isBusy() const { return busy_; }

  virtual void BnOkClick() = 0;
  void BnESCClick() { reject(); }

  // The attribute dialog behind the attribute commands; a test can replace it.
  AttribEditor editAttrib;

 protected:
  // The caption, the page row, and on its first page "Allgemein" (GeneralPage) the fields
  // ERelationName and ELabelname for the dialog to lay out.
  RelationDialog(QWidget* parent, const char* name);

  // The page "Attribute" with the grid under panel PanelBn<panel>; gives its layout for what the
  // dialog puts below the grid.
  QVBoxLayout* AddAttribPage(int panel);
  // The pages "Beschreibung" and "Position" under PanelBn<panel> and PanelBn<panel + 1>, then
  // BnOk and BnEsc.
  void AddTextPages(int panel);
  // The page row over foot; the width fitted to the screen, page 0 shown, the buttons connected.
  void LayOut(QLayout* foot, int height);

  // Prepare, before the dialog's own fields: project, name and label.
  void PrepareNames(K::CProject& project, const K::CRelationBase& relation);
  // Prepare, after them: no longer busy; description, position and attributes shown.
  void PrepareTexts(K::CProject& project, K::CRelationBase& relation, CCounter& counter);

  // The first checks of OK: the name made valid into cleaned, a label of three characters or
  // more; else page 0 with the field focused and the error box.
  bool CheckNameAndLabel(QString& cleaned, QString& label);
  // OK's first writes: name, label and description.
  void StoreNames(K::CRelationBase& relation, const QString& name, const QString& label);
  void FailOnPage0(QWidget* focus);

  K::CProject* project_ = nullptr;
  K::CDataBase_TypListe* typListe_ = nullptr;
  bool busy_ = true;
  bool accepted_ = false;

  PagedPanels* MainTab;
  QWidget* GeneralPage;
  QLineEdit* ERelationName;
  QLineEdit* ELabelname;
  RelationAttribPage* AttribPage = nullptr;
  QPlainTextEdit* MemoBeschreibung = nullptr;
  SpinEdit* spedTop = nullptr;
  SpinEdit* spedLeft = nullptr;
  SpinEdit* spedWidth = nullptr;
  SpinEdit* spedHeight = nullptr;
  QLabel* L_Objekt_ID = nullptr;
  QPushButton* BnOk = nullptr;
  QPushButton* BnEsc = nullptr;
};
