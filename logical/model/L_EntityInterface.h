#pragma once
// The callbacks through which model objects keep the diagram pane (object tree and drawing) in
// step. The pane installs itself on its project; headless code runs with none installed.
#include <QString>

namespace L {

class CObject;

class EntityInterface {
 public:
  virtual ~EntityInterface() = default;
  // Tree nodes are found by kind and number together: a generator may share a table's number.
  virtual void Int_AddCObject(CObject* object) = 0;
  virtual void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) = 0;
  virtual void Int_DeleteCObject(CObject* object) = 0;
  virtual void RepaintDiagram() = 0;
  // True while a table box is dragged: relation lines are not drawn meanwhile.
  virtual void setMoving(bool moving) = 0;
};

// The box that shows one table. The box draws the table's data; the table tells it when that
// data changed. Installed by the diagram on a table, never owned by it.
class EntityBoxView {
 public:
  virtual ~EntityBoxView() = default;
  // Size recomputed from the columns, then redrawn.
  virtual void Neuzeichnen() = 0;
  // The hint shows the name and whether the table is weak.
  virtual void setHint() = 0;
  // The table's position changed through the model.
  virtual void Moved() = 0;
  // The table is being destroyed; the view must drop its reference.
  virtual void Freed() = 0;
};

}  // namespace L
