#pragma once
// The first step of a new relation: the choice of its parent and child table from the model's
// tables, shown sorted by name. The chosen tables are given back as positions in the model's
// table list; each entry carries its own position, so two tables of one name stay apart.
#include <cstdint>

#include "frame/ui/NewRelationForm.h"
#include "logical/model/L_CEntity.h"

class QComboBox;
class QListWidget;

class TFL_NewRelation : public NewRelationForm {
  Q_OBJECT
 public:
  explicit TFL_NewRelation(QWidget* parent = nullptr);

  void Prepare(const L::EntityList& tables);
  void Execute(const L::EntityList& tables);
  // Positions in the table list; -1 when none was chosen.
  std::int32_t getParentIndex() const;
  std::int32_t getChildIndex() const;

  void BnOkClick() override;

 private:
  const L::EntityList* tables_ = nullptr;
  QListWidget* lstParentEntity;
  QListWidget* lstChildEntity;
  QComboBox* cParentEntity;
  QComboBox* cChildEntity;
};
