#pragma once
// The choosers of the entities of a new relation: parent and child of a binary relation, three
// entities of a ternary one. They return positions in the model's entity list.
#include <QDialog>
#include <cstdint>

#include "conceptual/model/K_CEntity.h"

class QComboBox;
class QPushButton;

class TFK_NewRelation : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_NewRelation(QWidget* parent = nullptr);

  void Prepare(const K::EntityList& entities);
  void Execute(const K::EntityList& entities);
  bool getAccepted() const { return accepted_; }
  std::int32_t getParentIndex() const;
  std::int32_t getChildIndex() const;

  void BnOkClick();
  void BnESCClick() { reject(); }

 private:
  const K::EntityList* entities_ = nullptr;
  bool accepted_ = false;
  QComboBox* cParentEntity;
  QComboBox* cChildEntity;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};

class TFK_NewTernaereRelation : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_NewTernaereRelation(QWidget* parent = nullptr);

  void Prepare(const K::EntityList& entities);
  void Execute(const K::EntityList& entities);
  bool getAccepted() const { return accepted_; }
  std::int32_t getParentEntity1() const { return chosen_[0]; }
  std::int32_t getParentEntity2() const { return chosen_[1]; }
  std::int32_t getParentEntity3() const { return chosen_[2]; }

  void BnOkClick();
  void BnESCClick() { reject(); }

 private:
  const K::EntityList* entities_ = nullptr;
  bool accepted_ = false;
  std::int32_t chosen_[3] = {-1, -1, -1};
  QComboBox* cParentEntity1;
  QComboBox* cParentEntity2;
  QComboBox* cParentEntity3;
  QComboBox* cbIndexliste;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
