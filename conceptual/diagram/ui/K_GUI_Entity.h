#pragma once
// The box of one entity on the conceptual diagram: what it shows of its entity, its six colour
// presets with a colour choice and its entry for a new entity. The colour entries are shared
// with the relation diamonds.
#include <QStringList>
#include <functional>

#include "frame/ui/EntityBoxItem.h"

namespace K {

class CEntity;
class CProject;

class C_GUI_Entity : public EntityBoxItem {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* entity, EntityBoxPane* pane);
  // 1 to 6 in menu order; 7 asks for a colour.
  void SetColorPreset(int preset) override;

 protected:
  EntityBoxContent content(const TEntityShow& show) const override;
  void addNewEntityEntries(QMenu* menu) override;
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
