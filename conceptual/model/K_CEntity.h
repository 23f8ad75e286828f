#pragma once
// One entity of a conceptual model: names, weak flags, description, attributes, and the data of
// the box that shows it (colours, position, size), which the entity writes into the model file.
// A working copy for the dialogs ("clone") has no box.
#include <QString>
#include <cstdint>
#include <memory>

#include "conceptual/model/K_CAttribliste.h"
#include "conceptual/model/K_CObject.h"
#include "frame/EntityBoxRecord.h"
#include "frame/OwnerList.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CDataBase_TypListe;
class CEntity;
class CProject;
class EntityBoxView;
class EntityInterface;
// The model's entities; the model owns them.
using EntityList = OwnerList<CEntity>;

class CEntity : public CObject {
 public:
  static constexpr std::int32_t kRecordVersion = 4;

  // withBox false is meant for the working copy "clone"; any other name is reported. The
  // attributes take the given type list, by default the project's.
  CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
          CDataBase_TypListe* typListe = nullptr);
  ~CEntity() override;

  // The entity dialog; OK copies the edited working copy into this entity.
  void Edit() override;
  // Copies kind, name, short name, flags, description, the attributes (new numbers) and the
  // stored geometry; not the number.
  void Assign(const CEntity& source);

  // ---- box
  bool hasBox() const { return HasBox; }
  void setView(EntityBoxView* view) { View = view; }
  EntityBoxView* getView() const { return View; }
  TEntityBox& getBox() { return Box; }
  const TEntityBox& getBox() const { return Box; }
  // The size the box measured for itself.
  void setBoxSize(std::int32_t width, std::int32_t height) {
    Box.Width = width;
    Box.Height = height;
  }
  // All six colours at once, without marking the project modified.
  void setBoxColors(TColor back, TColor header, TColor key, TColor attrib, TColor linie);

  void setEntityList(const EntityList* list) { List = list; }
  const EntityList* getEntityList() const { return List; }

  CAttribliste& getAttribliste() { return Attribs; }
  const CAttribliste& getAttribliste() const { return Attribs; }
  std::int32_t getAttribCount() const { return Attribs.getAttribCount(); }
  CAttrib* getAttrib(std::int32_t index) const { return Attribs.getAttrib(index); }

  // ---- properties
  const QString& getKurzName() const { return KurzName; }
  void setKurzName(const QString& name) { KurzName = name; }
  bool isWeakEntity() const { return WeakEntity; }
  void setWeakEntity(bool v);
  bool isWeakByRelation() const { return WeakByRelation; }
  void setWeakByRelation(bool v) { WeakByRelation = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }

  // ---- position: the getters read the box, the entity keeps a copy
  std::int32_t getTop() const { return Box.Top; }
  std::int32_t getLeft() const { return Box.Left; }
  std::int32_t getWidth() const { return Box.Width; }
  std::int32_t getHeight() const { return Box.Height; }
  std::int32_t getRight() const { return Box.Left + Box.Width; }
  std::int32_t getBottom() const { return Box.Top + Box.Height; }
  // Store the value and move the box there.
  void setTop(std::int32_t v);
  void setLeft(std::int32_t v);
  // A move on screen: the box stands there at its zoom, its 100 % position follows.
  void setShownPosition(std::int32_t top, std::int32_t left);
  // Rescales the shown position from the box's zoom to this one; the stored position stays.
  void setZoom(std::int32_t percent) { Box.setZoom(percent); }
  // Takes the zoom without moving anything (a box placed on screen next).
  void setZoomValue(std::int32_t percent) { Box.setZoomValue(percent); }
  std::int32_t getZoom() const { return Box.Zoom; }
  // Store the value only (the box moved itself).
  void setTopValue(std::int32_t v) { Top = v; }
  void setLeftValue(std::int32_t v) { Left = v; }
  std::int32_t getStoredTop() const { return Top; }
  std::int32_t getStoredLeft() const { return Left; }
  std::int32_t getStoredWidth() const { return Width; }
  std::int32_t getStoredHeight() const { return Height; }

  CProject* getProject() const { return Project; }
  CCounter* getCounter() const { return Counter; }

  // ---- file
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  // withListVersion: whether the attribute list carries its own version (decided by the
  // model record that holds the entity; a copy file always has it).
  void LoadFromFile(BinReader& file, bool withListVersion = true);

  // ---- examples; any other number leaves the entity as it is
  void CreateExample1(std::int32_t number);
  void CreateExample2(std::int32_t number);

 private:
  void takeGeometryFromBox();
  EntityInterface* pane() const;

  std::int32_t RecordVersion = kRecordVersion;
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
  EntityBoxView* View = nullptr;
  const EntityList* List = nullptr;
  CCounter* Counter;
  CProject* Project;
  CDataBase_TypListe* TypListe;
  CAttribliste Attribs;
};

}  // namespace K
