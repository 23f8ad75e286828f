#pragma once
// The box that shows a table or an entity on a diagram: the view of its entity's data. It keeps
// the box measured and where its entity is shown, follows zoom steps, shows the entity's name
// as hint, hands drags on to the entity, copies the entity to the clipboard, asks before it
// deletes the entity and builds the box's pop-up menu. A side says what its box shows, what its
// colour entries do and the entries for a new entity.
#include <QString>
#include <QStringList>

#include "frame/BoxView.h"
#include "frame/EntityBoxShape.h"
#include "frame/ui/DiagramItem.h"

class EntityBase;
class EntityBoxPane;

class EntityBoxItem : public DiagramItem, public BoxView {
  Q_OBJECT
 public:
  ~EntityBoxItem() override;

  // nullptr once the entity is gone.
  EntityBase* entity() const { return Entity; }
  EntityBoxSize getSize() const { return Size; }
  // The show options, at the entity's zoom.
  TEntityShow getShow() const;
  // The pane's show options; the box is measured anew.
  void setShowOption(int showOption, int nameLength);

  // Size from the entity, stored in the entity, then drawn anew; a new size asks the pane for a
  // layout.
  void CalcGrenzen();
  // Places the box where the entity is shown and gives it its hint.
  void setTopLeft();
  // Rescales the shown position and the fonts to the zoom; hints show at 70 % or less. A zoom
  // that is not positive changes nothing.
  void setZoom(int percent);

  // BoxView: measured and drawn anew after a change of the entity's data; the entity's name,
  // marked when it is weak, with hints switched on; moved through the model; the entity is gone.
  void Neuzeichnen() override;
  void setHint() override;
  void Moved() override;
  void Freed() override;

  void MnEigenschaftenClick() override;
  // The entity's record into a temporary file, and the clipboard text naming it.
  void CopyToClipboard();
  // Asks, refuses while a relation uses the entity, else deletes the entity with its box.
  void DeleteEntity();
  // The colour entries of the pop-up menu, 1 upwards in menu order.
  virtual void SetColorPreset(int preset) = 0;
  QMenu* CreatePopupMenu() override;

 protected:
  // The box takes the pane's show options. clipboardKind names the model kind in the clipboard
  // text; colorCaptions are the colour entries of the pop-up menu.
  EntityBoxItem(EntityBase* entity, EntityBoxPane* pane, const QString& clipboardKind,
                const QStringList& colorCaptions);

  EntityBoxPane* pane() const { return Pane; }
  // What the box shows of its entity.
  virtual EntityBoxContent content(const TEntityShow& show) const = 0;
  // The entries between the colours and "Entity löschen".
  virtual void addNewEntityEntries(QMenu* menu) = 0;

  void makeDrawing(DrawList& list) override;
  Colours modelColours() const override;
  void dragStarted() override;
  void dragMoved(QPoint topLeft) override;
  void dragEnded(QPoint topLeft) override;

 private:
  void placeAtEntity();
  EntityBase* Entity;
  EntityBoxPane* Pane;
  TEntityShow Show;
  QString ClipboardKind;
  QStringList ColorCaptions;
  EntityBoxSize Size;
};
