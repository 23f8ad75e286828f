#include "frame/ui/EntityBoxItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "frame/ClipboardText.h"
#include "frame/EntityBoxRecord.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"

void EntityBoxItem::placeAtEntity() {
  const TEntityBox* box = entityBox();
  setPos(box->ShownLeft, box->ShownTop);
}

void EntityBoxItem::CalcGrenzen() {
  if (!entityBox()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Entity is nil"));
    return;
  }
  Size = measure();
  setItemSize(Size.Width, Size.Height);
  storeSize(Size);
  rebuildDrawing();
}

void EntityBoxItem::Neuzeichnen() {
  CalcGrenzen();
  if (entityBox()) boxChanged();
}

void EntityBoxItem::setHint() {
  if (!entityBox()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  QString hint = entityName();
  if (entityWeak()) hint += QStringLiteral(" (ist Weak-Entity)");
  setHintText(hint);
  setHintsShown(true);
}

void EntityBoxItem::Moved() {
  if (!entityBox()) return;
  placeAtEntity();
  boxChanged();
}

void EntityBoxItem::setTopLeft() {
  if (!entityBox()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Entity is nil"));
    return;
  }
  placeAtEntity();
  setHint();
}

void EntityBoxItem::setZoom(int percent) {
  if (!entityBox() || percent <= 0) return;
  zoomEntity(percent);
  placeAtEntity();
  setHintsShown(percent <= 70);
  CalcGrenzen();
}

void EntityBoxItem::dragStarted() {
  setPaneMoving(true);
  rebuildDrawing();
}

void EntityBoxItem::dragMoved(QPoint topLeft) {
  if (!entityBox()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Entity is nil"));
    return;
  }
  markProjectModified();
  setShownPosition(topLeft.y(), topLeft.x());
}

void EntityBoxItem::dragEnded(QPoint topLeft) {
  if (entityBox()) {
    setShownPosition(topLeft.y(), topLeft.x());
    boxChanged();
  }
  rebuildDrawing();
  setPaneMoving(false);
}

void EntityBoxItem::MnEigenschaftenClick() {
  if (!entityBox()) return;
  editEntity();
  // The dialog may have deleted the entity.
  if (entityBox()) setHint();
}

void EntityBoxItem::CopyToClipboard() {
  if (!entityBox()) return;
  const QString file = MakeTempFileName(kClipboardFilePrefix, QStringLiteral("tmp"));
  BinWriter writer;
  writeRecord(writer);
  SaveFileAtomically(file, writer.data());
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(MakeClipboardText(clipboardKind(), {file}));
  }
}

QMenu* EntityBoxItem::CreatePopupMenu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  addItemCommand(menu, QStringLiteral("Eigenschaften"), [this] { MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  const QStringList captions = colorCaptions();
  for (int i = 0; i < captions.size(); ++i) {
    addItemCommand(colours, captions[i], [this, i] { SetColorPreset(i + 1); });
  }
  menu->addSeparator();
  addNewEntityEntries(menu);
  addItemCommand(menu, QStringLiteral("Entity löschen"), [this] { DeleteEntity(); });
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Entity kopieren"), [this] { CopyToClipboard(); });
  return menu;
}
