#pragma once
// The choosers of the entities of a new relation: parent and child of a binary relation, three
// entities of a ternary one. They return positions in the model's entity list.
#include <cstdint>

#include "conceptual/model/K_CEntity.h"
#include "frame/ui/NewRelationForm.h"

class QComboBox;

class TFK_NewRelation : public NewRelationForm {
  Q_OBJECT
 public:
  explicit TFK_NewRelation(QWidget* parent = nullptr);

  void Prepare(const K::EntityList& entities);
  void Execute(const K::EntityList& entities);
  std::int32_t getParentIndex() const;
  std::int32_t getChildIndex() const;

  void BnOkClick() override;

 private:
  const K::EntityList* entities_ = nullptr;
  QComboBox* cParentEntity;
  QComboBox* cChildEntity;
};

class TFK_NewTernaereRelation : public NewRelationForm {
  Q_OBJECT
 public:
  explicit TFK_NewTernaereRelation(QWidget* parent = nullptr);

  void Prepare(const K::EntityList& entities);
  void Execute(const K::EntityList& entities);
  std::int32_t getParentEntity1() const { return chosen_[0]; }
  std::int32_t getParentEntity2() const { return chosen_[1]; }
  std::int32_t getParentEntity3() const { return chosen_[2]; }

  void BnOkClick() override;

 private:
  const K::EntityList* entities_ = nullptr;
  std::int32_t chosen_[3] = {-1, -1, -1};
  QComboBox* cParentEntity1;
  QComboBox* cParentEntity2;
  QComboBox* cParentEntity3;
  QComboBox* cbIndexliste;
};
