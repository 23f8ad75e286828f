#pragma once
// The box of one table on the logical diagram: a view of the table's data. It measures and
// draws through the core's box geometry, is dragged with the left button, and carries the
// table's pop-up menu (properties, colours, deletion, copying).
#include "frame/ui/DiagramItem.h"
#include "logical/diagram/L_EntityLayout.h"
#include "logical/model/L_EntityInterface.h"

class QMenu;

namespace L {

class CEntity;
class TL_PEntity;

class C_GUI_Entity : public DiagramItem, public EntityBoxView {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* table, TL_PEntity* pane);
  ~C_GUI_Entity() override;

  CEntity* getC_Entity() const { return Table; }
  const TEntityShow& getShow() const { return Show; }

  // EntityBoxView
  void Neuzeichnen() override;
  void setHint() override;
  void Moved() override;
  void Freed() override;

  // Size from the table, stored in the table, then drawn anew.
  void CalcGrenzen();
  void setShowOption(int showOption, int nameLength);
  // Rescales the table's shown position and fonts to the zoom; hints show at 70 % or less.
  void setZoom(int percent);
  // Places the box where the table is shown.
  void setTopLeft();

  void MnEigenschaftenClick() override;
  // Asks, refuses while a relation uses the table, else deletes the table with its box.
  void DeleteEntity();
  // The table's record into a temporary file, and the clipboard text naming it.
  void CopyToClipboard();
  // The colour presets of the pop-up menu: 1 white, 2 grey, 3 blue.
  void SetColorPreset(int preset);
  QMenu* CreatePopupMenu() override;

 protected:
  void dragStarted() override;
  void dragMoved(QPoint topLeft) override;
  void dragEnded(QPoint topLeft) override;
  void makeDrawing(DrawList& list) override;

 private:
  CEntity* Table;
  TL_PEntity* Pane;
  TEntityShow Show;
  TEntitySize Size;
};

}  // namespace L
