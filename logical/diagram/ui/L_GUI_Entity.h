#pragma once
// The box of one table on the logical diagram: what it shows of its table, its three colour
// presets and its entries for a new table.
#include "frame/ui/EntityBoxItem.h"

namespace L {

class CEntity;

class C_GUI_Entity : public EntityBoxItem {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* table, EntityBoxPane* pane);
  // 1 white, 2 grey, 3 blue.
  void SetColorPreset(int preset) override;

 protected:
  EntityBoxContent content(const TEntityShow& show) const override;
  // The disabled "Löschen", and "Neues Entity", which needs only the pane.
  void addNewEntityEntries(QMenu* menu) override;
};

}  // namespace L
