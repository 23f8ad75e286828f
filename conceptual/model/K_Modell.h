#pragma once
// One conceptual model: entities, binary and ternary relations and the generic type list their
// attributes use. Relations refer to entities by number; the model finds an entity by its
// number through an index, in constant time.
#include <QString>
#include <cstdint>
#include <memory>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "frame/ModelBase.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CProject;
class EntityInterface;

// What one file's model records share while they are read: "ERM.def" is read at most once.
using ModelFileLoad = ::ModelFileLoad<CDataBase_TypListe>;

class CModell : public ModelBase {
 public:
  static constexpr std::int32_t kRecordVersion = 4;

  // Takes the counter's next number; name "Modell", today's date, an empty type list.
  CModell(CProject* project, CCounter* counter);
  ~CModell();
  CModell(const CModell&) = delete;
  CModell& operator=(const CModell&) = delete;

  std::int32_t getLoadVersion() const { return LoadVersion; }
  CDataBase_TypListe* getDataBase_TypListe() const { return TypListe.get(); }
  CProject* getProject() const { return Project; }

  // ---- objects
  std::int32_t getEntityCount() const { return static_cast<std::int32_t>(Entities.size()); }
  // The caller keeps the index in range.
  CEntity* getEntity(std::int32_t index) const { return Entities.at(index); }
  const EntityList& getEntityList() const { return Entities; }
  std::int32_t getRelationCount() const { return static_cast<std::int32_t>(Relations.size()); }
  // A bad index is reported and gives nullptr.
  CRelation* getRelation(std::int32_t index) const;
  const RelationList& getRelationList() const { return Relations; }
  std::int32_t getTernaereRelationCount() const { return static_cast<std::int32_t>(TernaereRelations.size()); }
  CTernaereRelation* getTernaereRelation(std::int32_t index) const;
  const TernaereRelationList& getTernaereRelationList() const { return TernaereRelations; }

  // The first entity in list order with that number; none is reported.
  CEntity* getCEntity_Object_ID(std::int32_t id) const;
  // As getCEntity_Object_ID without the report.
  CEntity* findCEntity_Object_ID(std::int32_t id) const;
  BoxView* getGUI_Entity_Object_ID(std::int32_t id) const;

  // Files an entity (kind 1), relation (2) or ternary relation (8); the model owns it then.
  // Another kind is reported and the object is dropped. Gives the filed object or nullptr.
  CObject* addCObject(std::unique_ptr<CObject> object, bool withTreeNode);
  // Removes an object of the model and frees it. An entity that takes part in a ternary
  // relation is refused with a notice and stays.
  void DeleteCObject(CObject* object, bool withTreeNode);
  void DeleteEntity(CEntity* entity, bool withTreeNode);
  void DeleteRelation(CRelation* relation, bool withTreeNode);
  void DeleteTernaereRelation(CTernaereRelation* relation, bool withTreeNode);

  // Whether the entity is a participant of some ternary relation of this model.
  bool IsTernaryParticipant(const CEntity* entity) const;
  // Whether some binary relation of this model has the entity as parent or child, or some
  // ternary relation as participant: such an entity must not be deleted.
  bool HasRelations(const CEntity* entity) const;
  // The child is weak by relation exactly when some weak relation of the model has it as child.
  void UpdateWeakByRelation(CEntity* child);

  void setModified();
  // The type list from the definition folder's "ERM.def".
  void LoadDefFile();
  void FreeEntities();
  void FreeRelations();
  void FreeTernaereRelations();

  // The name checks of the ERM check; false after the notice for the first problem.
  bool Check() const;

  void SaveToFile(BinWriter& file);
  // Reads a model record into this new, empty model.
  void LoadFromFile(BinReader& file);
  // The same as one of several records of a file.
  void LoadFromFile(BinReader& file, ModelFileLoad& load);

 private:
  EntityInterface* pane() const;

  CProject* Project;
  std::int32_t LoadVersion = 0;
  EntityList Entities;
  RelationList Relations;
  TernaereRelationList TernaereRelations;
  std::unique_ptr<CDataBase_TypListe> TypListe;
  NumberIndex<CEntity> EntityIndex{Entities};
};

}  // namespace K
