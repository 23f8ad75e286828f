#pragma once
// The properties of one binary relation between a parent and a child entity: names, verb
// phrases, cardinalities with a preview of the line, the weak setting, the corner of a self
// relation, the relation's own attributes, its description and position. Everything but the
// attributes is written only on OK; attribute commands change the relation at once.
#include <cstdint>

#include "conceptual/dialogs/K_RelationDialog.h"

class SegmentPaintBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace K {
class CEntity;
class CRelation;
}  // namespace K

class TFK_RelationEinst : public RelationDialog {
  Q_OBJECT
 public:
  explicit TFK_RelationEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally.
  void Execute(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
               CCounter& counter, bool isNew);
  // The part of Execute before the dialog shows.
  void Prepare(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
               CCounter& counter, bool isNew);

  void BnOkClick() override;
  void BnChangeParent_ChildClick();
  void CardinalityChange();
  void DrawImage_Relation();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int parentItem() const;
  int childItem() const;

  K::CRelation* relation_ = nullptr;
  K::CEntity* parent_ = nullptr;
  K::CEntity* child_ = nullptr;

  QLabel* LEntityName;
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
  QRadioButton* RRelation[5] = {};  // by corner code 1 to 4
  QCheckBox* cbSetAttribsToChild;
  QPushButton* BnChangeParent_Child;
};
