#pragma once
// One entity of a conceptual model: names, weak flags, description, attributes, and the data of
// the box that shows it (colours, position, size), which the entity writes into the model file.
// A working copy for the dialogs ("clone") has no box.
#include <QString>
#include <cstdint>
#include <memory>

#include "conceptual/model/K_CAttribliste.h"
#include "conceptual/model/K_CObject.h"
#include "frame/EntityBase.h"
#include "frame/OwnerList.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CDataBase_TypListe;
class CEntity;
class CProject;
class EntityInterface;
// The model's entities; the model owns them.
using EntityList = OwnerList<CEntity>;

class CEntity : public CObject, public EntityBase {
 public:
  static constexpr std::int32_t kRecordVersion = 4;

  // withBox false is meant for the working copy "clone"; any other name is reported. The
  // attributes take the given type list, by default the project's.
  CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
          CDataBase_TypListe* typListe = nullptr);
  ~CEntity() override;

  // One name for the model object and the entity part.
  const QString& getName() const final { return CObject::getName(); }
  // The entity dialog; OK copies the edited working copy into this entity.
  void Edit() override;
  // Copies kind, name, short name, flags, description, the attributes (new numbers) and the
  // stored geometry; not the number.
  void Assign(const CEntity& source);

  // ---- box
  using EntityBase::getBox;
  TEntityBox& getBox() { return Box; }
  // All six colours at once, without marking the project modified.
  void setBoxColors(TColor back, TColor header, TColor key, TColor attrib, TColor linie);

  void setEntityList(const EntityList* list) { List = list; }
  const EntityList* getEntityList() const { return List; }

  CAttribliste& getAttribliste() { return Attribs; }
  const CAttribliste& getAttribliste() const { return Attribs; }
  std::int32_t getAttribCount() const { return Attribs.getAttribCount(); }
  CAttrib* getAttrib(std::int32_t index) const { return Attribs.getAttrib(index); }

  // ---- position: the getters read the box, the entity keeps a copy
  std::int32_t getTop() const { return Box.Top; }
  std::int32_t getLeft() const { return Box.Left; }
  std::int32_t getWidth() const { return Box.Width; }
  std::int32_t getHeight() const { return Box.Height; }
  std::int32_t getRight() const { return Box.Left + Box.Width; }
  std::int32_t getBottom() const { return Box.Top + Box.Height; }

  CProject* getProject() const { return Project; }
  CCounter* getCounter() const { return Counter; }

  // ---- file
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file) override;
  // withListVersion: whether the attribute list carries its own version (decided by the
  // model record that holds the entity; a copy file always has it).
  void LoadFromFile(BinReader& file, bool withListVersion = true);

  // ---- examples; any other number leaves the entity as it is
  void CreateExample1(std::int32_t number);
  void CreateExample2(std::int32_t number);

 private:
  EntityInterface* pane() const;

  std::int32_t RecordVersion = kRecordVersion;
  const EntityList* List = nullptr;
  CCounter* Counter;
  CProject* Project;
  CDataBase_TypListe* TypListe;
  CAttribliste Attribs;
};

}  // namespace K
