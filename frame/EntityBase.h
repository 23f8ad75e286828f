#pragma once
// What an entity of either model kind (a conceptual entity, a logical table) shares besides its
// kind and number: name, short name, weak flags, description, property dialog, record, and the
// box that shows it on the diagram: the box's data, the copy of its geometry at 100 % that the
// model files store, and the view. A working copy for the dialogs ("clone") has no box.
#include <QString>
#include <cstdint>

#include "frame/BoxView.h"
#include "frame/EntityBoxRecord.h"

class BinReader;
class BinWriter;

class EntityBase {
 public:
  EntityBase(const EntityBase&) = delete;
  EntityBase& operator=(const EntityBase&) = delete;

  // The model object's name and property dialog.
  virtual const QString& getName() const = 0;
  virtual void Edit() = 0;
  // The entity's record as the model file and the clipboard files hold it.
  virtual void SaveToFile(BinWriter& file) = 0;

  const QString& getKurzName() const { return KurzName; }
  void setKurzName(const QString& name) { KurzName = name; }
  bool isWeakEntity() const { return WeakEntity; }
  void setWeakEntity(bool v);
  bool isWeakByRelation() const { return WeakByRelation; }
  // A change redraws the box: a relation made or unmade weak changes its marks.
  void setWeakByRelation(bool v);
  // Weak by its own flag or by a relation: the box draws it so.
  bool isWeak() const { return WeakEntity || WeakByRelation; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }

  // ---- box
  // The diagram's view of this entity (not owned); nullptr when none. A view that ends before
  // its entity must unset itself.
  void setView(BoxView* view) { View = view; }
  BoxView* getView() const { return View; }
  bool hasBox() const { return HasBox; }
  const TEntityBox& getBox() const { return Box; }
  // The size the box measured for itself.
  void setBoxSize(std::int32_t width, std::int32_t height) {
    Box.Width = width;
    Box.Height = height;
  }
  // A move on screen: the box stands there at its zoom, its 100 % position follows.
  void setShownPosition(std::int32_t top, std::int32_t left);
  // Rescales the shown position from the box's zoom to this one; the stored position stays.
  void setZoom(std::int32_t percent) { Box.setZoom(percent); }
  // Takes the zoom without moving anything (a box placed on screen next).
  void setZoomValue(std::int32_t percent) { Box.setZoomValue(percent); }
  std::int32_t getZoom() const { return Box.Zoom; }
  // Store the 100 % value and show the box there at its zoom.
  void setTop(std::int32_t v);
  void setLeft(std::int32_t v);
  // Store the value only (the box moved itself).
  void setTopValue(std::int32_t v) { Top = v; }
  void setLeftValue(std::int32_t v) { Left = v; }
  // The entity's own copy of the geometry.
  std::int32_t getStoredTop() const { return Top; }
  std::int32_t getStoredLeft() const { return Left; }
  std::int32_t getStoredWidth() const { return Width; }
  std::int32_t getStoredHeight() const { return Height; }

 protected:
  EntityBase(const QString& kurzName, bool withBox, const TEntityBox& box = TEntityBox())
      : KurzName(kurzName), Box(box), HasBox(withBox) {}
  ~EntityBase() = default;

  void takeGeometryFromBox();
  // Short name, flags, description and stored geometry of the source.
  void assignEntity(const EntityBase& source);
  // The stored geometry as the records keep it: Top, Left, Width, Height.
  void writeGeometry(BinWriter& file) const;
  void readGeometry(BinReader& file);
  // The end of the record: three reserved cells and the box record. Read back, the box shows its
  // stored position and keeps the stored size until it measures itself, so a re-save writes what
  // was read.
  void writeBoxRecord(BinWriter& file) const;
  void readBoxRecord(BinReader& file);

  QString KurzName;
  bool WeakEntity = false;
  bool WeakByRelation = false;
  QString Beschreibung;
  std::int32_t Top = -1;
  std::int32_t Left = -1;
  std::int32_t Width = -1;
  std::int32_t Height = -1;
  TEntityBox Box;
  bool HasBox;
  BoxView* View = nullptr;
};
