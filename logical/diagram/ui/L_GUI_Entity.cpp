/*
 * Shows one logical table as a box on the diagram. The base item gets the table, the pane, the
 * logical clipboard tag and the three background captions. The box's contents come from
 * MakeBoxContent for the table. The context menu adds entries that work through the pane, and a
 * colour preset rewrites the table's six box colours and redraws.
 */
#include "logical/diagram/ui/L_GUI_Entity.h"

#include <QMenu>

#include "frame/ClipboardText.h"
#include "frame/ui/EntityBoxPane.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/model/L_CEntity.h"
#include "platform/Guard.h"

namespace L {

namespace {

const QStringList& TableColorCaptions() {
  static const QStringList captions{QStringLiteral("Hintergrund  Weiß"), QStringLiteral("Hintergrund  Grau"),
                                    QStringLiteral("Hintergrund  Blau")};
  return captions;
}

}  // namespace

C_GUI_Entity::C_GUI_Entity(CEntity* table, EntityBoxPane* pane)
    : EntityBoxItem(table, pane, kClipboardLogical, TableColorCaptions()) {}

// The base item keeps the entity as its common type; this item is only built for a CEntity, so the
// cast back holds.
EntityBoxContent C_GUI_Entity::content(const TEntityShow& show) const {
  return MakeBoxContent(*static_cast<const CEntity*>(entity()), show);
}

void C_GUI_Entity::addNewEntityEntries(QMenu* menu) {
  // "Löschen" is added but always disabled here.
  addItemCommand(menu, QStringLiteral("Löschen"), {})->setEnabled(false);
  // The pane stays when the table is deleted meanwhile: a new table can still be made.
  QAction* neu = menu->addAction(QStringLiteral("Neues Entity"));
  // The lambda captures only the pane, not this box, so the entry still works once the box is
  // gone.
  EntityBoxPane* pane = this->pane();
  QObject::connect(neu, &QAction::triggered, menu, [pane] { Guarded([pane] { pane->InsertEntity(); }); });
}

void C_GUI_Entity::SetColorPreset(int preset) {
  auto* table = static_cast<CEntity*>(entity());
  if (!table) return;
  // Preset 1 gives a white background and preset 2 gives grey (220, 220, 220). Any other value, 3
  // included, gives blue.
  const TColor back = preset == 1 ? clr::White : preset == 2 ? RGBColor(0xDC, 0xDC, 0xDC) : clr::Blue;
  // The header is white only for preset 3, so a blue background gets a white header and the others
  // get a blue one.
  const TColor header = preset == 3 ? clr::White : clr::Blue;
  // The project is marked modified before the colours change.
  pane()->markProjectModified();
  table->setBoxColors(back, header, clr::Red, clr::Black, clr::Black, clr::Black);
  rebuildDrawing();
}

}  // namespace L
