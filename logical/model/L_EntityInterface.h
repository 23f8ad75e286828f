#pragma once
// The callbacks through which model objects keep the diagram pane (object tree and drawing) in
// step. The pane installs itself on its project; headless code runs with none installed.
#include <QString>
#include <optional>

#include "frame/EntityBoxShape.h"

namespace L {

class CEntity;
class CObject;

class EntityInterface {
 public:
  virtual ~EntityInterface() = default;
  // Tree nodes are found by kind and number together: a generator may share a table's number.
  virtual void Int_AddCObject(CObject* object) = 0;
  virtual void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) = 0;
  virtual void Int_DeleteCObject(CObject* object) = 0;
  // Lays the diagram out and paints it now.
  virtual void RepaintDiagram() = 0;
  // Lays the diagram out and paints it once control is back in the event loop: a command that
  // files many objects asks once it is done, and requests until then make one layout.
  virtual void requestLayout() = 0;
  // True while a table box is dragged: relation lines are not drawn meanwhile.
  virtual void setMoving(bool moving) = 0;
  // The table's box as the pane measures it with all its columns, whatever its boxes show now;
  // none where the pane does not measure boxes or its boxes show every column already.
  virtual std::optional<EntityBoxSize> FullBoxSize(const CEntity& table) const {
    (void)table;
    return std::nullopt;
  }
};

}  // namespace L
