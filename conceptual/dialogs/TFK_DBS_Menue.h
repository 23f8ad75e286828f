#pragma once
// The three list dialogs of the conceptual model: entities, binary and ternary relations. Each
// is the shared list form with the behaviour of its kind.
#include "frame/ui/TFListForm.h"

namespace K {
class CModell;
class PaneCommands;
}  // namespace K

// What the conceptual kinds share: the model and the pane's insert commands, set by Init.
using ConceptualListKind = ModelListKind<K::CModell, K::PaneCommands>;

class TFK_DBS_Menue : public TFListForm {
  Q_OBJECT
 public:
  // Result -1, model and pane stored, the list filled; Init then shows modally.
  void Prepare(K::CModell& model, K::PaneCommands* pane = nullptr);
  void Init(K::CModell& model, K::PaneCommands* pane = nullptr);

 protected:
  TFK_DBS_Menue(std::unique_ptr<ConceptualListKind> kind, const QString& newCaption, QWidget* parent);
};

class TFK_DBS_Entity_Menue : public TFK_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFK_DBS_Entity_Menue(QWidget* parent = nullptr);
};

class TFK_DBS_Relation_Menue : public TFK_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFK_DBS_Relation_Menue(QWidget* parent = nullptr);
};

class TFK_DBS_TernaerRelation_Menue : public TFK_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFK_DBS_TernaerRelation_Menue(QWidget* parent = nullptr);
};
