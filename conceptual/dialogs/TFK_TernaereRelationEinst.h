#pragma once
// The properties of one ternary relation: name, label, one verb phrase and one cardinality for
// each of its three entities, its own attributes, description and position. Everything but the
// attributes is written only on OK; attribute commands change the relation at once.
#include <cstdint>

#include "conceptual/dialogs/K_RelationDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace K {
class CEntity;
class CTernaereRelation;
}  // namespace K

class TFK_TernaereRelationEinst : public RelationDialog {
  Q_OBJECT
 public:
  explicit TFK_TernaereRelationEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally.
  void Execute(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1, K::CEntity& entity2,
               K::CEntity& entity3, CCounter& counter, bool isNew);
  // The part of Execute before the dialog shows.
  void Prepare(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1, K::CEntity& entity2,
               K::CEntity& entity3, CCounter& counter, bool isNew);

  void BnOkClick() override;

 private:
  K::CTernaereRelation* relation_ = nullptr;
  K::CEntity* entities_[3] = {nullptr, nullptr, nullptr};

  QLineEdit* EParentPhrase[3];
  QLabel* LParentVerb[3];
  QLabel* LParent[3];
  QComboBox* cbParentCardinality[3];
};
