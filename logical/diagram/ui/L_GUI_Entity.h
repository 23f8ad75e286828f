#pragma once
// The box of one table on the logical diagram: a view of the table's data, measured and drawn
// through the core's box geometry. Its pop-up menu has three colour presets.
#include <cstdint>

#include "frame/ui/EntityBoxItem.h"
#include "logical/diagram/L_EntityLayout.h"
#include "logical/model/L_EntityInterface.h"

class QMenu;

namespace L {

class CEntity;
class TL_PEntity;

class C_GUI_Entity : public EntityBoxItem, public EntityBoxView {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* table, TL_PEntity* pane);
  ~C_GUI_Entity() override;

  CEntity* getC_Entity() const { return Table; }
  const TEntityShow& getShow() const { return Show; }

  // EntityBoxView
  void Neuzeichnen() override { EntityBoxItem::Neuzeichnen(); }
  void setHint() override { EntityBoxItem::setHint(); }
  void Moved() override { EntityBoxItem::Moved(); }
  void Freed() override;

  void setShowOption(int showOption, int nameLength);
  // Asks, refuses while a relation uses the table, else deletes the table with its box.
  void DeleteEntity() override;
  // The colour presets of the pop-up menu: 1 white, 2 grey, 3 blue.
  void SetColorPreset(int preset) override;

 protected:
  void makeDrawing(DrawList& list) override;
  const TEntityBox* entityBox() const override;
  QString entityName() const override;
  bool entityWeak() const override;
  EntityBoxSize measure() const override;
  void storeSize(EntityBoxSize size) override;
  void setShownPosition(std::int32_t top, std::int32_t left) override;
  void zoomEntity(std::int32_t percent) override;
  void editEntity() override;
  void markProjectModified() override;
  void setPaneMoving(bool moving) override;
  void writeRecord(BinWriter& file) override;
  QString clipboardKind() const override;
  QStringList colorCaptions() const override;
  // The disabled "Löschen", and "Neues Entity", which needs only the pane.
  void addNewEntityEntries(QMenu* menu) override;

 private:
  CEntity* Table;
  TL_PEntity* Pane;
  TEntityShow Show;
};

}  // namespace L
