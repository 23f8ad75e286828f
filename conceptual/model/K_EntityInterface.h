#pragma once
// The callbacks through which conceptual model objects keep the diagram pane (object tree and
// drawing) in step, and the view of a relation diamond. The pane installs them; headless code
// runs with none installed.
#include <QString>

#include "frame/BoxView.h"

namespace K {

class CObject;

class EntityInterface {
 public:
  virtual ~EntityInterface() = default;
  // Tree nodes are found by kind and number together.
  virtual void Int_AddCObject(CObject* object) = 0;
  virtual void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) = 0;
  virtual void Int_deleteCObject(CObject* object) = 0;
  virtual void RepaintDiagram() = 0;
  // True while a box is dragged: relation lines are not drawn meanwhile.
  virtual void setMoving(bool moving) = 0;
};

// The view of a relation's diamond.
class RelationBoxView : public BoxView {};

}  // namespace K
