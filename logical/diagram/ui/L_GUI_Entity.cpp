#include "logical/diagram/ui/L_GUI_Entity.h"

#include <QMenu>

#include "frame/ClipboardText.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"
#include "platform/Guard.h"

namespace L {

C_GUI_Entity::C_GUI_Entity(CEntity* table, TL_PEntity* pane) : Table(table), Pane(pane) {
  Show = pane->getShow();
  Table->setView(this);
  setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, false);
  setAcceptHoverEvents(false);
}

C_GUI_Entity::~C_GUI_Entity() {
  if (Table) Table->setView(nullptr);
}

void C_GUI_Entity::makeDrawing(DrawList& list) {
  if (!Table) return;
  TEntityShow show = Show;
  show.Dragging = isDragging();
  zeichne2(*Table, Pane->measurer(), show, getSize(), 0, 0, list);
}

const TEntityBox* C_GUI_Entity::entityBox() const { return Table ? &Table->getBox() : nullptr; }
QString C_GUI_Entity::entityName() const { return Table->getName(); }
bool C_GUI_Entity::entityWeak() const { return Table->isWeakEntity() || Table->isWeakByRelation(); }
EntityBoxSize C_GUI_Entity::measure() const { return setGrenzen(*Table, Pane->measurer(), Show); }
void C_GUI_Entity::storeSize(EntityBoxSize size) { Table->setBoxSize(size.Width, size.Height); }
void C_GUI_Entity::setShownPosition(std::int32_t top, std::int32_t left) { Table->setShownPosition(top, left); }
void C_GUI_Entity::editEntity() { Table->Edit(); }
void C_GUI_Entity::markProjectModified() { Pane->getProject()->setModified(true); }
void C_GUI_Entity::setPaneMoving(bool moving) { Pane->setMoving(moving); }
void C_GUI_Entity::writeRecord(BinWriter& file) { Table->SaveToFile(file); }
QString C_GUI_Entity::clipboardKind() const { return kClipboardLogical; }

void C_GUI_Entity::zoomEntity(std::int32_t percent) {
  Table->setZoom(percent);
  Show.Zoom = Table->getZoom();
}

QStringList C_GUI_Entity::colorCaptions() const {
  return {QStringLiteral("Hintergrund  Weiß"), QStringLiteral("Hintergrund  Grau"), QStringLiteral("Hintergrund  Blau")};
}

void C_GUI_Entity::addNewEntityEntries(QMenu* menu) {
  addItemCommand(menu, QStringLiteral("Löschen"), {})->setEnabled(false);
  // The pane stays when the table is deleted meanwhile: a new table can still be made.
  QAction* neu = menu->addAction(QStringLiteral("Neues Entity"));
  TL_PEntity* pane = Pane;
  QObject::connect(neu, &QAction::triggered, menu, [pane] { Guarded([pane] { pane->InsertEntity(); }); });
}

void C_GUI_Entity::Freed() {
  Table = nullptr;
  Pane->ItemFreed(this);
}

void C_GUI_Entity::setShowOption(int showOption, int nameLength) {
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  CalcGrenzen();
}

void C_GUI_Entity::SetColorPreset(int preset) {
  if (!Table) return;
  const TColor back = preset == 1 ? clr::White : preset == 2 ? RGBColor(0xDC, 0xDC, 0xDC) : clr::Blue;
  const TColor header = preset == 3 ? clr::White : clr::Blue;
  Table->setBoxColors(back, header, clr::Red, clr::Black, clr::Black, clr::Black);
  rebuildDrawing();
}

void C_GUI_Entity::DeleteEntity() {
  if (!Table) return;
  if (!AskYesNo(QStringLiteral("Entity löschen"),
                DeleteQuestionText(QStringLiteral("Wollen Sie wirklich das Entity"), Table->getName()))) {
    return;
  }
  if (Pane->getProject()->getModell()->HasRelations(Table)) {
    ShowEntityHasRelations();
    return;
  }
  // Frees the table, which frees this box through Freed.
  Pane->getProject()->DeleteEntity(Table);
}

}  // namespace L
