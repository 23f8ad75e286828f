#include "logical/diagram/ui/L_GUI_Entity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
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
  zeichne2(*Table, Pane->measurer(), show, Size, 0, 0, list);
}

void C_GUI_Entity::CalcGrenzen() {
  if (!Table) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Entity is nil"));
    return;
  }
  const TEntitySize size = setGrenzen(*Table, Pane->measurer(), Show);
  Size = size;
  setItemSize(size.Width, size.Height);
  Table->setBoxSize(size.Width, size.Height);
  rebuildDrawing();
}

void C_GUI_Entity::Neuzeichnen() { CalcGrenzen(); }

void C_GUI_Entity::setHint() {
  if (!Table) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  QString hint = Table->getName();
  if (Table->isWeakEntity() || Table->isWeakByRelation()) hint += QStringLiteral(" (ist Weak-Entity)");
  setHintText(hint);
}

void C_GUI_Entity::Moved() {
  if (Table) setPos(Table->getLeft(), Table->getTop());
}

void C_GUI_Entity::Freed() {
  Table = nullptr;
  Pane->BoxFreed(this);
}

void C_GUI_Entity::setTopLeft() {
  if (!Table) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  setPos(Table->getLeft(), Table->getTop());
  setHint();
  setHintsShown(true);
}

void C_GUI_Entity::setShowOption(int showOption, int nameLength) {
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  CalcGrenzen();
}

void C_GUI_Entity::setZoom(int percent) {
  if (!Table) return;
  Table->setZoom(percent);
  Show.Zoom = Table->getZoom();
  setPos(Table->getLeft(), Table->getTop());
  setHintsShown(Show.Zoom <= 70);
  CalcGrenzen();
}

void C_GUI_Entity::dragStarted() {
  Pane->setMoving(true);
  rebuildDrawing();
}

void C_GUI_Entity::dragMoved(QPoint topLeft) {
  if (!Table) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Entity is nil"));
    return;
  }
  Pane->getProject()->setModified(true);
  Table->setShownPosition(topLeft.y(), topLeft.x());
}

void C_GUI_Entity::dragEnded(QPoint topLeft) {
  if (Table) Table->setShownPosition(topLeft.y(), topLeft.x());
  rebuildDrawing();
  Pane->setMoving(false);
}

void C_GUI_Entity::MnEigenschaftenClick() {
  if (!Table) return;
  Table->Edit();
  if (Table) setHint();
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

void C_GUI_Entity::CopyToClipboard() {
  if (!Table) return;
  const QString file = MakeTempFileName(kClipboardFilePrefix, QStringLiteral("tmp"));
  Table->SaveToFileName(file);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(MakeClipboardText(kClipboardLogical, {file}));
  }
}

QMenu* C_GUI_Entity::CreatePopupMenu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  addItemCommand(menu, QStringLiteral("Eigenschaften"), [this] { MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  const QString presets[] = {QStringLiteral("Hintergrund  Weiß"), QStringLiteral("Hintergrund  Grau"),
                             QStringLiteral("Hintergrund  Blau")};
  for (int i = 0; i < 3; ++i) addItemCommand(colours, presets[i], [this, i] { SetColorPreset(i + 1); });
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Löschen"), {})->setEnabled(false);
  // The pane stays when the table is deleted meanwhile: a new table can still be made.
  QAction* neu = menu->addAction(QStringLiteral("Neues Entity"));
  TL_PEntity* pane = Pane;
  QObject::connect(neu, &QAction::triggered, menu, [pane] { Guarded([pane] { pane->InsertEntity(); }); });
  addItemCommand(menu, QStringLiteral("Entity löschen"), [this] { DeleteEntity(); });
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Entity kopieren"), [this] { CopyToClipboard(); });
  return menu;
}

}  // namespace L
