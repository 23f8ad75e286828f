/*
 * Holds the six fixed colour presets and their menu captions, which entity boxes and relation
 * diamonds share, and applies a chosen entry to one back colour. A callback passed in sets the
 * remaining colours, so each kind of item keeps its own colour fields. C_GUI_Entity builds its box
 * content from its CEntity, offers an entry that asks the pane for a new entity, and writes colour
 * changes straight into the entity's box before redrawing.
 */
#include "conceptual/diagram/ui/K_GUI_Entity.h"

#include <algorithm>

#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/ui/EntityBoxPane.h"
#include "platform/ui/ChoiceDialogs.h"

namespace K {

const TColorPreset& ColorPreset(int preset) {
  static const TColorPreset presets[] = {
      {0xFFFFFF, 0xFF0000, true}, {0xDCDCDC, 0xFF0000, true}, {0xFF0000, 0xFFFFFF, true},
      {0xFFFF00, 0x000000, false}, {0xC0C0C0, 0xFF0000, false}, {0xC0DCC0, 0xFF0000, false},
  };
  // Out-of-range numbers pick the nearest end: 0 gives the first preset and 9 the sixth, so a
  // stray index never reads past the table.
  return presets[std::clamp(preset, 1, 6) - 1];
}

const QStringList& ColorPresetCaptions() {
  // Seven captions: the six presets in table order, then the colour choice. A menu built from
  // index i calls preset i + 1, so the last caption becomes 7.
  static const QStringList captions{
      QStringLiteral("Hintergrund  Weiß"),   QStringLiteral("Hintergrund  Grau"),
      QStringLiteral("Hintergrund  Blau"),   QStringLiteral("Hintergrund  Aqua"),
      QStringLiteral("Hintergrund  Silber"), QStringLiteral("Hintergrund  MoneyGreen"),
      QStringLiteral("Hintergrund: Farbe auswählen")};
  return captions;
}

bool ApplyColorEntry(int preset, TColor& back, CProject& project, const std::function<void(const TColorPreset&)>& others) {
  if (preset == 7) {
    // The dialog edits a copy, so a cancelled choice leaves the back colour and the project's
    // modified flag untouched.
    TColor chosen = back;
    if (!ChooseColor(nullptr, chosen)) return false;
    project.setModified(true);
    back = chosen;
    return true;
  }
  const TColorPreset& p = ColorPreset(preset);
  project.setModified(true);
  back = p.Back;
  others(p);
  return true;
}

C_GUI_Entity::C_GUI_Entity(CEntity* entity, EntityBoxPane* pane)
    : EntityBoxItem(entity, pane, kClipboardKonzept, ColorPresetCaptions()) {}

EntityBoxContent C_GUI_Entity::content(const TEntityShow& show) const {
  return MakeBoxContent(*static_cast<const CEntity*>(entity()), show);
}

void C_GUI_Entity::addNewEntityEntries(QMenu* menu) {
  addItemCommand(menu, QStringLiteral("Neues Entity"), [this] { pane()->InsertEntity(); });
}

void C_GUI_Entity::SetColorPreset(int preset) {
  auto* entity = static_cast<CEntity*>(this->entity());
  if (!entity) return;
  TEntityBox& box = entity->getBox();
  const bool set = ApplyColorEntry(preset, box.BackColor, *entity->getProject(), [&box](const TColorPreset& p) {
    box.HeaderColor = p.Font;
    if (p.SetsKey) box.PKFKColor = clr::Red;
    box.AttribColor = clr::Black;
    box.DatentypColor = clr::Black;
    box.LinieColor = clr::Black;
  });
  // Redraws only when an entry was applied; a cancelled colour dialog changes nothing on screen.
  if (set) rebuildDrawing();
}

}  // namespace K
