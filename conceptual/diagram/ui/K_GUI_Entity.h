#pragma once
// The box of one entity on the conceptual diagram: a view of the entity's data. It measures and
// draws through the core's box geometry, is dragged with the left button, and carries the
// entity's pop-up menu (properties, colours, a new entity, deletion, copying).
#include <QStringList>
#include <functional>

#include "conceptual/diagram/K_EntityBoxGeometry.h"
#include "conceptual/model/K_EntityInterface.h"
#include "frame/ui/DiagramItem.h"

class QMenu;

namespace K {

class CEntity;
class CProject;
class TK_PEntity;

class C_GUI_Entity : public DiagramItem, public EntityBoxView {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* entity, TK_PEntity* pane);
  ~C_GUI_Entity() override;

  CEntity* getC_Entity() const { return Entity; }
  const TEntityShow& getShow() const { return Show; }
  TBoxSize getSize() const { return Size; }

  // EntityBoxView
  void Neuzeichnen() override;
  void setHint() override;
  void Moved() override;
  void Freed() override;

  // Size from the entity, stored in the entity's box, then drawn anew.
  void CalcGrenzen();
  void setShowOption(int showOption, int typeMode);
  // Rescales the shown position to the zoom and measures again; hints show at 70 % or less.
  void setZoom(int percent);
  // Places the box where the entity is shown and switches hints on.
  void setTopLeft();

  void MnEigenschaftenClick() override;
  // Asks, refuses while a relation uses the entity, else deletes the entity with its box.
  void DeleteEntity();
  // The entity's record into a temporary file, and the clipboard text naming it.
  void CopyToClipboard();
  // The colour entries of the pop-up menu, 1 to 6 in menu order; 7 asks for a colour.
  void SetColorPreset(int preset);
  QMenu* CreatePopupMenu() override;

 protected:
  void dragStarted() override;
  void dragMoved(QPoint topLeft) override;
  void dragEnded(QPoint topLeft) override;
  void makeDrawing(DrawList& list) override;

 private:
  CEntity* Entity;
  TK_PEntity* Pane;
  TEntityShow Show;
  TBoxSize Size;
};

// The colours of the pop-up menu's six fixed entries.
struct TColorPreset {
  TColor Back;
  TColor Font;
  // The key colour stays as it is where this is false.
  bool SetsKey;
};
const TColorPreset& ColorPreset(int preset);
// The captions of the colour entries, in menu order.
const QStringList& ColorPresetCaptions();
// A colour entry on a box or diamond: 7 asks for the back colour (false when cancelled), 1 to 6
// set the preset's back colour and hand the preset to others for the rest. The project is
// marked modified before any colour changes.
bool ApplyColorEntry(int preset, TColor& back, CProject& project, const std::function<void(const TColorPreset&)>& others);

}  // namespace K
