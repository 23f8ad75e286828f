#pragma once
// The properties of one binary relation between a parent and a child entity: names, verb
// phrases, cardinalities with a preview of the line, the weak setting, the corner of a self
// relation, the relation's own attributes, its description and position. Everything but the
// attributes is written only on OK; attribute commands change the relation at once.
#include <QDialog>
#include <cstdint>

#include "conceptual/dialogs/K_RelationAttribPage.h"

class PagedPanels;
class SegmentPaintBox;
class SpinEdit;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;

namespace K {
class CDataBase_TypListe;
class CEntity;
class CRelation;
}  // namespace K

class TFK_RelationEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_RelationEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally.
  void Execute(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
               CCounter& counter, bool isNew);
  // The part of Execute before the dialog shows.
  void Prepare(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
               CCounter& counter, bool isNew);
  bool getAccepted() const { return accepted_; }
  bool isBusy() const { return busy_; }

  void BnOkClick();
  void BnESCClick();
  void BnChangeParent_ChildClick();
  void CardinalityChange();
  void DrawImage_Relation();

  // The attribute dialog behind the attribute commands; a test can replace it.
  AttribEditor editAttrib;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int parentItem() const;
  int childItem() const;
  void FailOnPage0(QWidget* focus);

  K::CProject* project_ = nullptr;
  CCounter* counter_ = nullptr;
  K::CDataBase_TypListe* typListe_ = nullptr;
  K::CRelation* relation_ = nullptr;
  K::CEntity* parent_ = nullptr;
  K::CEntity* child_ = nullptr;
  bool isNew_ = false;
  bool busy_ = true;
  bool accepted_ = false;

  PagedPanels* MainTab;
  QLineEdit* ERelationName;
  QLabel* LEntityName;
  QLineEdit* ELabelname;
  QLineEdit* EVerb_Phrase;
  QLineEdit* EInversVerb_Phrase;
  QLineEdit* ERelationsnameERM;
  QLineEdit* EFKRelationsnameERM;
  QLabel* LParent;
  QLabel* LChild;
  QComboBox* cbParentCardinality;
  QComboBox* cbChildCardinality;
  QFrame* ShapeParent_Relation;
  QLabel* LParent_Relation;
  SegmentPaintBox* Image_Relation;
  QFrame* ShapeChild_Relation;
  QLabel* LChild_Relation;
  QLabel* LParentname;
  QLabel* LChildname;
  QRadioButton* RNoWeakRelation;
  QRadioButton* RWeakRelation;
  QRadioButton* RRelation_leftTop;
  QRadioButton* RRelation_leftBottom;
  QRadioButton* RRelation_rightBottom;
  QRadioButton* RRelation_rightTop;
  RelationAttribPage* AttribPage;
  QCheckBox* cbSetAttribsToChild;
  QPlainTextEdit* MemoBeschreibung;
  SpinEdit* spedTop;
  SpinEdit* spedLeft;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QLabel* L_Objekt_ID;
  QPushButton* BnOk;
  QPushButton* BnEsc;
  QPushButton* BnChangeParent_Child;
};
