/*
 * Ties one entity to its drawn box. The constructor makes this item the entity's view, and the
 * destructor withdraws that again unless Freed has already cleared Entity. CalcGrenzen measures
 * the content at the current show options and zoom, stores the size on both the item and the
 * entity, rebuilds the drawing and asks the pane for a layout only on a new size. Drags write the
 * top-left back to the entity while the pane holds the relation lines. After Freed, Entity is null
 * and most methods return at once.
 */
#include "frame/ui/EntityBoxItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "frame/ClipboardText.h"
#include "frame/EntityBase.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "frame/ui/EntityBoxPane.h"

EntityBoxItem::EntityBoxItem(EntityBase* entity, EntityBoxPane* pane, const QString& clipboardKind,
                             const QStringList& colorCaptions)
    : Entity(entity), Pane(pane), Show(pane->getShow()), ClipboardKind(clipboardKind), ColorCaptions(colorCaptions) {
  Entity->setView(this);
  setAcceptHoverEvents(false);
}

EntityBoxItem::~EntityBoxItem() {
  // After Freed, Entity is null, so an entity that is gone is not touched here.
  if (Entity) Entity->setView(nullptr);
}

TEntityShow EntityBoxItem::getShow() const {
  // Show is copied from the pane once, at construction; the zoom is read from the entity on every
  // call, so it always follows the entity's current zoom.
  TEntityShow show = Show;
  if (Entity) show.Zoom = Entity->getZoom();
  return show;
}

void EntityBoxItem::setShowOption(int showOption, int nameLength) {
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  // Different show options change what the box contains, so its size is measured again.
  CalcGrenzen();
}

void EntityBoxItem::placeAtEntity() {
  const TEntityBox& box = Entity->getBox();
  setPos(box.ShownLeft, box.ShownTop);
}

void EntityBoxItem::makeDrawing(DrawList& list) {
  if (!Entity) return;
  // Drawn at 0, 0 in item coordinates because setPos places the item; the drag state goes into the
  // drawing.
  DrawEntityBox(content(getShow()), Pane->measurer(), Entity->getBox(), Size, 0, 0, isDragging(), list);
}

DiagramItem::Colours EntityBoxItem::modelColours() const {
  if (!Entity) return {};
  const TEntityBox& box = Entity->getBox();
  // Positional braces fill Colours in its member order, so this order must match that declaration.
  return {box.BackColor, box.HeaderColor, box.PKFKColor, box.AttribColor, box.DatentypColor, box.LinieColor};
}

void EntityBoxItem::CalcGrenzen() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Entity is nil"));
    return;
  }
  // Kept only to tell whether the size changed, e.g. a longer name that widens the box.
  const EntityBoxSize before = Size;
  Size = MeasureEntityBox(content(getShow()), Pane->measurer());
  setItemSize(Size.Width, Size.Height);
  // The entity holds the size too, next to the shown position that placeAtEntity reads.
  Entity->setBoxSize(Size.Width, Size.Height);
  rebuildDrawing();
  // The lines that meet the box end on its edges.
  if (Size != before) Pane->requestLayout();
}

namespace {

QString HintOf(const EntityBase& entity) {
  return entity.isWeak() ? entity.getName() + QStringLiteral(" (ist Weak-Entity)") : entity.getName();
}

}  // namespace

void EntityBoxItem::Neuzeichnen() {
  // CalcGrenzen already reports a missing entity, so this only returns.
  CalcGrenzen();
  if (!Entity) return;
  // A relation made or removed changes whether the entity is weak: the hint says so at once,
  // shown or not as the zoom has it.
  setHintText(HintOf(*Entity));
}

void EntityBoxItem::setHint() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  setHintText(HintOf(*Entity));
  setHintsShown(true);
}

void EntityBoxItem::Moved() {
  if (!Entity) return;
  placeAtEntity();
  Pane->requestLayout();
}

void EntityBoxItem::Freed() {
  // Entity is cleared before the pane is told, so a destructor run inside ItemFreed does not call
  // setView on the gone entity; the copy only names the entity to the pane.
  const EntityBase* entity = Entity;
  Entity = nullptr;
  Pane->ItemFreed(entity, this);
}

void EntityBoxItem::setTopLeft() {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  placeAtEntity();
  setHint();
}

void EntityBoxItem::setZoom(int percent) {
  if (!Entity || percent <= 0) return;
  Entity->setZoom(percent);
  // The position is rescaled first, then the box is measured at the new zoom.
  placeAtEntity();
  // At 70 the hints are shown; at 75 they are not.
  setHintsShown(percent <= 70);
  CalcGrenzen();
}

void EntityBoxItem::dragStarted() {
  // The pane stops drawing lines before the drawing is rebuilt, and the rebuilt drawing shows the
  // drag state.
  Pane->setMoving(true);
  rebuildDrawing();
}

void EntityBoxItem::dragMoved(QPoint topLeft) {
  if (!Entity) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Entity is nil"));
    return;
  }
  Pane->markProjectModified();
  // setShownPosition takes top before left, hence y first. Each move marks the project modified,
  // but only dragEnded asks for a layout.
  Entity->setShownPosition(topLeft.y(), topLeft.x());
}

void EntityBoxItem::dragEnded(QPoint topLeft) {
  if (Entity) {
    Entity->setShownPosition(topLeft.y(), topLeft.x());
    Pane->requestLayout();
  }
  // Rebuilt whether or not the entity still exists, so the drag look is always dropped before the
  // lines are shown again.
  rebuildDrawing();
  Pane->setMoving(false);
}

void EntityBoxItem::MnEigenschaftenClick() {
  if (!Entity) return;
  Entity->Edit();
  // The dialog may have deleted the entity.
  if (Entity) setHint();
}

void EntityBoxItem::CopyToClipboard() {
  if (!Entity) return;
  // The clipboard carries only text that names this file; the entity's record is in the file.
  const QString file = MakeTempFileName(kClipboardFilePrefix, QStringLiteral("tmp"));
  BinWriter writer;
  Entity->SaveToFile(writer);
  SaveFileAtomically(file, writer.data(), SaveSync::Skip);
  // The clipboard may be missing; the file is written all the same.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(MakeClipboardText(ClipboardKind, {file}));
  }
}

void EntityBoxItem::DeleteEntity() {
  if (!Entity) return;
  if (!AskYesNo(kEntityDeleteCaption, DeleteQuestionText(kEntityDeleteQuestion, Entity->getName()))) return;
  // The deletion frees this box through Freed.
  if (!Pane->DeleteUnrelatedEntity(*Entity)) ShowEntityHasRelations();
}

QMenu* EntityBoxItem::CreatePopupMenu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  addItemCommand(menu, QStringLiteral("Eigenschaften"), [this] { MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  for (int i = 0; i < ColorCaptions.size(); ++i) {
    // Preset numbers start at 1, so the first caption sets preset 1.
    addItemCommand(colours, ColorCaptions[i], [this, i] { SetColorPreset(i + 1); });
  }
  menu->addSeparator();
  addNewEntityEntries(menu);
  addItemCommand(menu, QStringLiteral("Entity löschen"), [this] { DeleteEntity(); });
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Entity kopieren"), [this] { CopyToClipboard(); });
  return menu;
}
