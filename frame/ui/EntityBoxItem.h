#pragma once
// Base of the boxes that show a table or an entity on a diagram. It keeps the box measured and
// where its entity is shown, follows zoom steps, shows the entity's name as hint, hands drags on
// to the entity, copies the entity to the clipboard and builds the box's pop-up menu. The side
// reaches its entity and pane through the hooks below and says what its colour entries, its
// new-entity entry and its deletion do.
#include <QStringList>
#include <cstdint>

#include "frame/EntityBoxShape.h"
#include "frame/ui/DiagramItem.h"

class BinWriter;
struct TEntityBox;

class EntityBoxItem : public DiagramItem {
  Q_OBJECT
 public:
  EntityBoxSize getSize() const { return Size; }

  // Size from the entity, stored in the entity, then drawn anew.
  void CalcGrenzen();
  // Measured and drawn anew after a change of the entity's data.
  void Neuzeichnen();
  // The entity's name, marked when the entity is weak; hints are switched on.
  void setHint();
  // The entity's position changed through the model.
  void Moved();
  // Places the box where the entity is shown and gives it its hint.
  void setTopLeft();
  // Rescales the shown position and the fonts to the zoom; hints show at 70 % or less. A zoom
  // that is not positive changes nothing.
  void setZoom(int percent);

  void MnEigenschaftenClick() override;
  // The entity's record into a temporary file, and the clipboard text naming it.
  void CopyToClipboard();
  // The colour entries of the pop-up menu, 1 upwards in menu order.
  virtual void SetColorPreset(int preset) = 0;
  // Asks, refuses while a relation uses the entity, else deletes the entity with its box.
  virtual void DeleteEntity() = 0;
  QMenu* CreatePopupMenu() override;

 protected:
  // The entity's box data; nullptr once the entity is gone.
  virtual const TEntityBox* entityBox() const = 0;
  virtual QString entityName() const = 0;
  virtual bool entityWeak() const = 0;
  // The size the side's box geometry gives, and its storage in the entity.
  virtual EntityBoxSize measure() const = 0;
  virtual void storeSize(EntityBoxSize size) = 0;
  // A position on screen set by the user; the entity keeps it.
  virtual void setShownPosition(std::int32_t top, std::int32_t left) = 0;
  // The entity and the box's fonts take the zoom step.
  virtual void zoomEntity(std::int32_t percent) = 0;
  virtual void editEntity() = 0;
  virtual void markProjectModified() = 0;
  // Tells the pane that a drag runs, so that it holds back the relation lines meanwhile.
  virtual void setPaneMoving(bool moving) = 0;
  // The entity's record as the model file holds it, and the model kind the clipboard names.
  virtual void writeRecord(BinWriter& file) = 0;
  virtual QString clipboardKind() const = 0;
  virtual QStringList colorCaptions() const = 0;
  // The entries between the colours and "Entity löschen".
  virtual void addNewEntityEntries(QMenu* menu) = 0;
  // After the box was measured or moved on its own; by default nothing.
  virtual void boxChanged() {}

  void dragStarted() override;
  void dragMoved(QPoint topLeft) override;
  void dragEnded(QPoint topLeft) override;

 private:
  void placeAtEntity();
  EntityBoxSize Size;
};
