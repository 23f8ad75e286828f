/*
 * Scene item that shows one entity's box and carries its commands. It registers as the entity's
 * view on construction and unregisters on destruction. Freed clears the entity pointer, after
 * which every method that checks Entity does nothing. CalcGrenzen recomputes the size through
 * setGrenzen and marks the cached DrawList stale; paint rebuilds the drawing through zeichne2 only
 * when it next runs. Dragging, colour presets, deletion, copying and the context menu act through
 * the entity and the pane, and most of them set the project modified.
 */
#include "conceptual/diagram/K_GUI_Entity.h"

#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "conceptual/diagram/K_PEntity.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/DrawListPainter.h"
#include "platform/Guard.h"
#include "platform/ui/ChoiceDialogs.h"

namespace K {

// Presets 1 to 6 index the table. Other values are clamped, so 0 gives preset 1 and 9 gives preset
// 6; SetColorPreset handles 7 itself, before this is reached.
const TColorPreset& ColorPreset(int preset) {
  static const TColorPreset presets[] = {
      {0xFFFFFF, 0xFF0000, true}, {0xDCDCDC, 0xFF0000, true}, {0xFF0000, 0xFFFFFF, true},
      {0xFFFF00, 0x000000, false}, {0xC0C0C0, 0xFF0000, false}, {0xC0DCC0, 0xFF0000, false},
  };
  return presets[std::clamp(preset, 1, 6) - 1];
}

// Holds six preset captions and a last entry for the colour chooser; the menu numbers them from 1,
// matching SetColorPreset.
const QStringList& ColorPresetCaptions() {
  static const QStringList captions{
      QStringLiteral("Hintergrund  Weiß"),   QStringLiteral("Hintergrund  Grau"),
      QStringLiteral("Hintergrund  Blau"),   QStringLiteral("Hintergrund  Aqua"),
      QStringLiteral("Hintergrund  Silber"), QStringLiteral("Hintergrund  MoneyGreen"),
      QStringLiteral("Hintergrund: Farbe auswählen")};
  return captions;
}

C_GUI_Entity::C_GUI_Entity(CEntity* entity, TK_PEntity* pane) : Entity(entity), Pane(pane) {
  // The show settings come from the pane, but the zoom is the entity box's own.
  Show = pane->getShow();
  Show.Zoom = entity->getBox().Zoom;
  Entity->setView(this);
  setAcceptHoverEvents(false);
}

C_GUI_Entity::~C_GUI_Entity() {
  // Detaches from the entity unless Freed has already cleared it.
  if (Entity) Entity->setView(nullptr);
}

QRectF C_GUI_Entity::boundingRect() const { return QRectF(0, 0, Size.Width, Size.Height); }

void C_GUI_Entity::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Built when first painted: most boxes of a large diagram are never on screen.
  if (DrawingStale) {
    DrawingStale = false;
    Drawing.clear();
    if (Entity) {
      TEntityShow show = Show;
      // Dragging is read at paint time, so a drag's start or end only needs rebuildDrawing.
      show.Dragging = isDragging();
      zeichne2(*Entity, Pane->measurer(), show, Size, 0, 0, Drawing);
    }
  }
  // A box draws only inside itself, as a control would.
  painter->setClipRect(boundingRect());
  PaintDrawList(*painter, Drawing);
}

void C_GUI_Entity::rebuildDrawing() {
  DrawingStale = true;
  // update schedules a repaint, and the rebuild happens inside paint.
  update();
}

void C_GUI_Entity::CalcGrenzen() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Entity is nil"));
    return;
  }
  const TBoxSize size = setGrenzen(*Entity, Pane->measurer(), Show);
  // prepareGeometryChange must come before Size changes, because boundingRect is read from Size;
  // it is skipped when the size stays equal.
  if (!(size == Size)) {
    prepareGeometryChange();
    Size = size;
  }
  // The entity stores the size either way, and the drawing is rebuilt even when the size is
  // unchanged, since content can change without changing the size.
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
  // A weak flag or weakness through a relation both add the weak suffix.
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
  // The pointer is cleared before the pane is told, so any call back into this item during
  // ItemFreed sees no entity.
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
  // Zero or negative percentages are ignored.
  if (!Entity || percent <= 0) return;
  Entity->setZoom(percent);
  Show.Zoom = percent;
  setPos(Entity->getBox().ShownLeft, Entity->getBox().ShownTop);
  // Hints show only at 70 % zoom or below.
  setHintsShown(percent <= 70);
  CalcGrenzen();
}

void C_GUI_Entity::dragStarted() {
  // rebuildDrawing makes the next paint use the dragging form.
  Pane->setMoving(true);
  rebuildDrawing();
}

void C_GUI_Entity::dragMoved(QPoint topLeft) {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Entity is nil"));
    return;
  }
  // Every move step sets the project modified and writes the position to the entity, top first and
  // then left.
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
  // Entity is checked again after Edit, since the pointer may have been cleared in between.
  if (Entity) setHint();
}

void C_GUI_Entity::SetColorPreset(int preset) {
  if (!Entity) return;
  TEntityBox& box = Entity->getBox();
  // Preset 7 opens a chooser that starts at the current background. Cancelling changes nothing,
  // and a choice changes only the background.
  if (preset == 7) {
    TColor chosen = box.BackColor;
    if (!ChooseColor(nullptr, chosen)) return;
    Pane->getProject()->setModified(true);
    box.BackColor = chosen;
  } else {
    // A preset sets the background and header colours, sets the key colour to red only when the
    // preset asks for it, and sets the remaining text and line colours to black.
    const TColorPreset& p = ColorPreset(preset);
    Pane->getProject()->setModified(true);
    box.BackColor = p.Back;
    box.HeaderColor = p.Font;
    if (p.SetsKey) box.PKFKColor = clr::Red;
    box.AttribColor = clr::Black;
    box.DatentypColor = clr::Black;
    box.LinieColor = clr::Black;
  }
  rebuildDrawing();
}

void C_GUI_Entity::DeleteEntity() {
  if (!Entity) return;
  if (!AskYesNo(QStringLiteral("Entity löschen"),
                QStringLiteral("Wollen Sie wirklich das Entity \"") + Entity->getName() + QStringLiteral("\" löschen?"))) {
    return;
  }
  CProject* project = Pane->getProject();
  // A binary relation blocks deletion here, before the model is asked.
  if (project->getModell()->HasBinaryRelation(Entity)) {
    ShowWarningBox(QStringLiteral("Hinweis"),
                   QStringLiteral("Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen"));
    return;
  }
  // The model refuses a participant of a ternary relation with the same notice; otherwise it
  // frees the entity, which frees this box through Freed.
  project->DeleteEntity(Entity);
}

void C_GUI_Entity::CopyToClipboard() {
  if (!Entity) return;
  // The entity is written to a temporary file, and the clipboard gets a text naming that file
  // rather than the data itself.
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
  // The menu may outlive the box (an entity deleted meanwhile); its commands then do nothing.
  QPointer<C_GUI_Entity> self(this);
  auto add = [self, menu](QMenu* into, const QString& caption, const std::function<void(C_GUI_Entity&)>& work) {
    QAction* a = into->addAction(caption);
    // The connection's context object is the menu, so the handlers go away with the menu; each
    // command runs inside Guarded.
    QObject::connect(a, &QAction::triggered, menu, [self, work] {
      if (self) Guarded([&] { work(*self); });
    });
    return a;
  };
  add(menu, QStringLiteral("Eigenschaften"), [](C_GUI_Entity& b) { b.MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  for (int i = 0; i < ColorPresetCaptions().size(); ++i) {
    // i is captured by value: caption i maps to preset i + 1, so the last caption gives 7, the
    // chooser.
    add(colours, ColorPresetCaptions()[i], [i](C_GUI_Entity& b) { b.SetColorPreset(i + 1); });
  }
  menu->addSeparator();
  add(menu, QStringLiteral("Neues Entity"), [](C_GUI_Entity& b) { b.Pane->InsertEntity(); });
  add(menu, QStringLiteral("Entity löschen"), [](C_GUI_Entity& b) { b.DeleteEntity(); });
  menu->addSeparator();
  add(menu, QStringLiteral("Entity kopieren"), [](C_GUI_Entity& b) { b.CopyToClipboard(); });
  return menu;
}

void C_GUI_Entity::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
  event->accept();
  QMenu* menu = CreatePopupMenu();
  // popup does not block; WA_DeleteOnClose frees the menu once it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->screenPos());
}

void C_GUI_Entity::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  // The base handler runs first, then the properties command.
  DiagramItem::mouseDoubleClickEvent(event);
  Guarded([this] { MnEigenschaftenClick(); });
}

}  // namespace K
