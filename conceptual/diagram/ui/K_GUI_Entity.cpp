#include "conceptual/diagram/ui/K_GUI_Entity.h"

#include <algorithm>

#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "platform/ui/ChoiceDialogs.h"

namespace K {

const TColorPreset& ColorPreset(int preset) {
  static const TColorPreset presets[] = {
      {0xFFFFFF, 0xFF0000, true}, {0xDCDCDC, 0xFF0000, true}, {0xFF0000, 0xFFFFFF, true},
      {0xFFFF00, 0x000000, false}, {0xC0C0C0, 0xFF0000, false}, {0xC0DCC0, 0xFF0000, false},
  };
  return presets[std::clamp(preset, 1, 6) - 1];
}

const QStringList& ColorPresetCaptions() {
  static const QStringList captions{
      QStringLiteral("Hintergrund  Weiß"),   QStringLiteral("Hintergrund  Grau"),
      QStringLiteral("Hintergrund  Blau"),   QStringLiteral("Hintergrund  Aqua"),
      QStringLiteral("Hintergrund  Silber"), QStringLiteral("Hintergrund  MoneyGreen"),
      QStringLiteral("Hintergrund: Farbe auswählen")};
  return captions;
}

bool ApplyColorEntry(int preset, TColor& back, CProject& project, const std::function<void(const TColorPreset&)>& others) {
  if (preset == 7) {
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

C_GUI_Entity::C_GUI_Entity(CEntity* entity, TK_PEntity* pane) : Entity(entity), Pane(pane) {
  Show = pane->getShow();
  Show.Zoom = entity->getBox().Zoom;
  Entity->setView(this);
  setAcceptHoverEvents(false);
}

C_GUI_Entity::~C_GUI_Entity() {
  if (Entity) Entity->setView(nullptr);
}

void C_GUI_Entity::makeDrawing(DrawList& list) {
  if (!Entity) return;
  TEntityShow show = Show;
  show.Dragging = isDragging();
  zeichne2(*Entity, Pane->measurer(), show, getSize(), 0, 0, list);
}

const TEntityBox* C_GUI_Entity::entityBox() const { return Entity ? &Entity->getBox() : nullptr; }
QString C_GUI_Entity::entityName() const { return Entity->getName(); }
bool C_GUI_Entity::entityWeak() const { return Entity->isWeakEntity() || Entity->isWeakByRelation(); }
EntityBoxSize C_GUI_Entity::measure() const { return setGrenzen(*Entity, Pane->measurer(), Show); }
void C_GUI_Entity::storeSize(EntityBoxSize size) { Entity->setBoxSize(size.Width, size.Height); }
void C_GUI_Entity::setShownPosition(std::int32_t top, std::int32_t left) { Entity->setShownPosition(top, left); }
void C_GUI_Entity::editEntity() { Entity->Edit(); }
void C_GUI_Entity::markProjectModified() { Pane->getProject()->setModified(true); }
void C_GUI_Entity::setPaneMoving(bool moving) { Pane->setMoving(moving); }
void C_GUI_Entity::writeRecord(BinWriter& file) { Entity->SaveToFile(file); }
QString C_GUI_Entity::clipboardKind() const { return kClipboardKonzept; }
QStringList C_GUI_Entity::colorCaptions() const { return ColorPresetCaptions(); }
void C_GUI_Entity::boxChanged() { Pane->requestLayout(); }

void C_GUI_Entity::zoomEntity(std::int32_t percent) {
  Entity->setZoom(percent);
  Show.Zoom = percent;
}

void C_GUI_Entity::addNewEntityEntries(QMenu* menu) {
  addItemCommand(menu, QStringLiteral("Neues Entity"), [this] { Pane->InsertEntity(); });
}

void C_GUI_Entity::Freed() {
  const CEntity* entity = Entity;
  Entity = nullptr;
  Pane->ItemFreed(entity, this);
}

void C_GUI_Entity::setShowOption(int showOption, int typeMode) {
  Show.ShowOption = showOption;
  Show.TypeMode = typeMode;
  CalcGrenzen();
}

void C_GUI_Entity::SetColorPreset(int preset) {
  if (!Entity) return;
  TEntityBox& box = Entity->getBox();
  const bool set = ApplyColorEntry(preset, box.BackColor, *Pane->getProject(), [&box](const TColorPreset& p) {
    box.HeaderColor = p.Font;
    if (p.SetsKey) box.PKFKColor = clr::Red;
    box.AttribColor = clr::Black;
    box.DatentypColor = clr::Black;
    box.LinieColor = clr::Black;
  });
  if (set) rebuildDrawing();
}

void C_GUI_Entity::DeleteEntity() {
  if (!Entity) return;
  if (!AskYesNo(QStringLiteral("Entity löschen"),
                DeleteQuestionText(QStringLiteral("Wollen Sie wirklich das Entity"), Entity->getName()))) {
    return;
  }
  CProject* project = Pane->getProject();
  if (project->getModell()->HasRelations(Entity)) {
    ShowEntityHasRelations();
    return;
  }
  // Frees the entity, which frees this box through Freed.
  project->DeleteEntity(Entity);
}

}  // namespace K
