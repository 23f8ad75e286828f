#include "conceptual/diagram/ui/K_GUI_Entity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>

#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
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
  zeichne2(*Entity, Pane->measurer(), show, Size, 0, 0, list);
}

void C_GUI_Entity::CalcGrenzen() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Entity is nil"));
    return;
  }
  const TBoxSize size = setGrenzen(*Entity, Pane->measurer(), Show);
  Size = size;
  setItemSize(size.Width, size.Height);
  Entity->setBoxSize(size.Width, size.Height);
  rebuildDrawing();
}

void C_GUI_Entity::Neuzeichnen() {
  CalcGrenzen();
  if (Entity) Pane->MarkEntity(Entity->getObject_ID());
}

void C_GUI_Entity::setHint() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  QString hint = Entity->getName();
  if (Entity->isWeakEntity() || Entity->isWeakByRelation()) hint += QStringLiteral(" (ist Weak-Entity)");
  setHintText(hint);
  setHintsShown(true);
}

void C_GUI_Entity::Moved() {
  if (!Entity) return;
  setPos(Entity->getBox().ShownLeft, Entity->getBox().ShownTop);
  Pane->MarkEntity(Entity->getObject_ID());
}

void C_GUI_Entity::Freed() {
  const CEntity* entity = Entity;
  Entity = nullptr;
  Pane->ItemFreed(entity, this);
}

void C_GUI_Entity::setTopLeft() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  setPos(Entity->getBox().ShownLeft, Entity->getBox().ShownTop);
  setHint();
}

void C_GUI_Entity::setShowOption(int showOption, int typeMode) {
  Show.ShowOption = showOption;
  Show.TypeMode = typeMode;
  CalcGrenzen();
}

void C_GUI_Entity::setZoom(int percent) {
  if (!Entity || percent <= 0) return;
  Entity->setZoom(percent);
  Show.Zoom = percent;
  setPos(Entity->getBox().ShownLeft, Entity->getBox().ShownTop);
  setHintsShown(percent <= 70);
  CalcGrenzen();
}

void C_GUI_Entity::dragStarted() {
  Pane->setMoving(true);
  rebuildDrawing();
}

void C_GUI_Entity::dragMoved(QPoint topLeft) {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Entity is nil"));
    return;
  }
  Pane->getProject()->setModified(true);
  Entity->setShownPosition(topLeft.y(), topLeft.x());
}

void C_GUI_Entity::dragEnded(QPoint topLeft) {
  if (Entity) {
    Entity->setShownPosition(topLeft.y(), topLeft.x());
    Pane->MarkEntity(Entity->getObject_ID());
  }
  rebuildDrawing();
  Pane->setMoving(false);
}

void C_GUI_Entity::MnEigenschaftenClick() {
  if (!Entity) return;
  Entity->Edit();
  if (Entity) setHint();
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

void C_GUI_Entity::CopyToClipboard() {
  if (!Entity) return;
  const QString file = MakeTempFileName(kClipboardFilePrefix, QStringLiteral("tmp"));
  BinWriter writer;
  Entity->SaveToFile(writer);
  SaveFileAtomically(file, writer.data());
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(MakeClipboardText(kClipboardKonzept, {file}));
  }
}

QMenu* C_GUI_Entity::CreatePopupMenu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  addItemCommand(menu, QStringLiteral("Eigenschaften"), [this] { MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  for (int i = 0; i < ColorPresetCaptions().size(); ++i) {
    addItemCommand(colours, ColorPresetCaptions()[i], [this, i] { SetColorPreset(i + 1); });
  }
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Neues Entity"), [this] { Pane->InsertEntity(); });
  addItemCommand(menu, QStringLiteral("Entity löschen"), [this] { DeleteEntity(); });
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Entity kopieren"), [this] { CopyToClipboard(); });
  return menu;
}

}  // namespace K
