/*
 * Holds one conceptual model's entities, binary relations and ternary relations, each kept in its
 * own owning list, together with the model's type list. Objects enter through addCObject, which
 * hands ownership to the matching list, keeps the entity index in step and tells the diagram pane,
 * but only when this model is the project's current one. Deletions go through DeleteCObject. After
 * a binary relation is removed, the child's weak flag is worked out again. An entity that takes
 * part in a ternary relation is refused. SaveToFile and LoadFromFile write and read one record in
 * the same order, and the load gates the type list and the ternary relations on the record
 * version.
 */
#include "conceptual/model/K_Modell.h"

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_EntityInterface.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"

namespace K {

namespace {

// Lower bounds of the records, so a damaged count cannot promise more than the file holds.
constexpr qsizetype kMinEntityBytes = 88;
constexpr qsizetype kMinRelationBytes = 44;
constexpr qsizetype kMinTernaryBytes = 72;

const QString kCaption = QStringLiteral("Fehler");
// Each object read from a file is first constructed with this name, before its own record is read.
const QString kLoadName = QStringLiteral("noname-loadfromfile");

}  // namespace

// EntityIndex is declared after Entities and built from it, so that member order must stay as it
// is.
CModell::CModell(CProject* project, CCounter* counter)
    : ModelBase(counter),
      Project(project),
      TypListe(std::make_unique<CDataBase_TypListe>()) {}

// The relations refer to entities by number, so both relation lists are freed before the entities
// they point at.
CModell::~CModell() {
  FreeTernaereRelations();
  FreeRelations();
  FreeEntities();
}

EntityInterface* CModell::pane() const {
  // Only the current model is shown: a further model's objects must never reach the object
  // tree or the diagram.
  return Project && Project->getModell() == this ? Project->getPEntity() : nullptr;
}

// A model without a project marks nothing.
void CModell::setModified() {
  if (Project) Project->setModified(true);
}

// ---- access

CRelation* CModell::getRelation(std::int32_t index) const {
  return checkIndex(index, getRelationCount(), "getRelation") ? Relations.at(index) : nullptr;
}

CTernaereRelation* CModell::getTernaereRelation(std::int32_t index) const {
  return checkIndex(index, getTernaereRelationCount(), "getTernaereRelation") ? TernaereRelations.at(index) : nullptr;
}

// Looks the number up in the index rather than walking the list; gives nullptr when no entity has
// that number.
CEntity* CModell::findCEntity_Object_ID(std::int32_t id) const { return EntityIndex.find(id); }

CEntity* CModell::getCEntity_Object_ID(std::int32_t id) const {
  CEntity* e = findCEntity_Object_ID(id);
  // The report does not stop the call: the caller still gets nullptr.
  if (!e) ShowErrorBox(kCaption, QStringLiteral("Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil"));
  return e;
}

BoxView* CModell::getGUI_Entity_Object_ID(std::int32_t id) const {
  CEntity* e = getCEntity_Object_ID(id);
  return e ? e->getView() : nullptr;
}

// ---- filing and removing

CObject* CModell::addCObject(std::unique_ptr<CObject> object, bool withTreeNode) {
  // The raw pointer is taken before ownership moves into a list; the model then owns the object,
  // so the pointer stays valid for the return.
  CObject* added = object.get();
  switch (object->getTyp()) {
    case kTypEntity: {
      CEntity* entity = Entities.append(std::unique_ptr<CEntity>(static_cast<CEntity*>(object.release())));
      // The index has to learn of each appended entity, or number lookups would miss it.
      EntityIndex.appended(entity);
      // Each filed object gets a pointer back to the list that now holds it.
      entity->setEntityList(&Entities);
      break;
    }
    case kTypRelation: {
      CRelation* relation = Relations.append(std::unique_ptr<CRelation>(static_cast<CRelation*>(object.release())));
      relation->setRelationList(&Relations);
      break;
    }
    case kTypTernaereRelation: {
      CTernaereRelation* relation = TernaereRelations.append(
          std::unique_ptr<CTernaereRelation>(static_cast<CTernaereRelation*>(object.release())));
      relation->setTernaereRelationList(&TernaereRelations);
      break;
    }
    // The object is still owned by the unique_ptr here, so returning frees it; that is the
    // "dropped" case.
    default:
      ShowWarningBox(kCaption, QStringLiteral("Falscher Index in Modul K_Modell, Methode addCObject\r\nIndex: ") +
                                   QString::number(object->getTyp()));
      return nullptr;
  }
  // Only an object that was actually filed marks the project modified.
  setModified();
  if (withTreeNode) {
    if (EntityInterface* p = pane()) p->Int_AddCObject(added);
  }
  return added;
}

void CModell::DeleteCObject(CObject* object, bool withTreeNode) {
  switch (object->getTyp()) {
    case kTypEntity:
      DeleteEntity(static_cast<CEntity*>(object), withTreeNode);
      return;
    case kTypRelation:
      DeleteRelation(static_cast<CRelation*>(object), withTreeNode);
      return;
    case kTypTernaereRelation:
      DeleteTernaereRelation(static_cast<CTernaereRelation*>(object), withTreeNode);
      return;
    // An unknown kind is only warned about; the object stays where it is.
    default:
      ShowWarningBox(kCaption, QStringLiteral("Falscher Index in Modul K_Modell, Methode DeleteCObject\r\nIndex: ") +
                                   QString::number(object->getTyp()));
  }
}

void CModell::DeleteEntity(CEntity* entity, bool withTreeNode) {
  // Only ternary participation blocks the delete here; binary relations do not, and callers can
  // use HasRelations to check for those first.
  if (IsTernaryParticipant(entity)) {
    ShowEntityHasRelations();
    return;
  }
  setModified();
  if (withTreeNode) {
    // The pane hears of the delete while the entity still exists, so it can find the tree node by
    // kind and number.
    if (EntityInterface* p = pane()) p->Int_deleteCObject(entity);
  }
  // Removing an entity shifts list positions, so the index is invalidated, but only when the
  // entity really was in the list.
  if (Entities.take(entity)) EntityIndex.invalidate();
}

void CModell::DeleteRelation(CRelation* relation, bool withTreeNode) {
  // The child's number is saved before the relation can be freed, because it is needed afterwards
  // to update the child.
  const std::int32_t childId = relation->getChildEntity_ID();
  // The relation of that number is removed, which is the one given unless numbers repeat.
  std::unique_ptr<CRelation> taken;
  for (qsizetype i = 0; i < Relations.size(); ++i) {
    if (Relations.at(i)->getObject_ID() == relation->getObject_ID()) {
      taken = Relations.takeAt(i);
      setModified();
      break;
    }
  }
  if (withTreeNode) {
    // When no relation matched, the pane still gets the pointer it was given.
    if (EntityInterface* p = pane()) p->Int_deleteCObject(taken ? taken.get() : relation);
  }
  // The relation is freed only after the pane has seen it.
  taken.reset();
  // The removed relation may have been the child's only weak one, so the flag is worked out again;
  // if the child is gone, this step is skipped.
  if (CEntity* child = findCEntity_Object_ID(childId)) UpdateWeakByRelation(child);
}

void CModell::DeleteTernaereRelation(CTernaereRelation* relation, bool withTreeNode) {
  std::unique_ptr<CTernaereRelation> taken;
  for (qsizetype i = 0; i < TernaereRelations.size(); ++i) {
    if (TernaereRelations.at(i)->getObject_ID() == relation->getObject_ID()) {
      taken = TernaereRelations.takeAt(i);
      setModified();
      break;
    }
  }
  if (withTreeNode) {
    // Same order as DeleteRelation: the pane hears of the relation before the local unique_ptr
    // frees it at the end of the scope.
    if (EntityInterface* p = pane()) p->Int_deleteCObject(taken ? taken.get() : relation);
  }
}

// A linear scan over the ternary relations; the first match ends it.
bool CModell::IsTernaryParticipant(const CEntity* entity) const {
  for (const CTernaereRelation* t : TernaereRelations) {
    if (t->hasParticipant(entity->getObject_ID())) return true;
  }
  return false;
}

bool CModell::HasRelations(const CEntity* entity) const {
  const std::int32_t id = entity->getObject_ID();
  for (const CRelation* r : Relations) {
    if (r->getParentEntity_ID() == id || r->getChildEntity_ID() == id) return true;
  }
  return IsTernaryParticipant(entity);
}

// Example: a child with one weak and one strong relation ends up weak; after the weak one is
// deleted, it ends up not weak.
void CModell::UpdateWeakByRelation(CEntity* child) {
  bool weak = false;
  for (const CRelation* r : Relations) {
    if (r->getWeakRelation() && r->getChildEntity_ID() == child->getObject_ID()) {
      weak = true;
      break;
    }
  }
  child->setWeakByRelation(weak);
}

// ---- freeing

void CModell::FreeEntities() {
  // Last to first: later objects may refer to earlier ones.
  while (!Entities.isEmpty()) Entities.takeAt(Entities.size() - 1);
  // The list is now empty, so any positions the index held are stale.
  EntityIndex.invalidate();
}

void CModell::FreeRelations() {
  while (!Relations.isEmpty()) Relations.takeAt(Relations.size() - 1);
}

void CModell::FreeTernaereRelations() {
  while (!TernaereRelations.isEmpty()) TernaereRelations.takeAt(TernaereRelations.size() - 1);
}

// The path is the definition folder joined directly with the file name, with no separator added
// here.
void CModell::LoadDefFile() { TypListe->LoadFromDefFile(DefDir + QStringLiteral("ERM.def")); }

// ---- the model record

void CModell::SaveToFile(BinWriter& file) {
  // Record layout: version, number, type list, head, then the entities, relations and ternary
  // relations, each as a count followed by its records, and finally five zero words. LoadFromFile
  // reads in exactly this order.
  file.writeInt32(kRecordVersion);
  file.writeInt32(Object_ID);
  TypListe->SaveToFile(file);
  writeHead(file);
  file.writeInt32(getEntityCount());
  for (CEntity* e : Entities) e->SaveToFile(file);
  file.writeInt32(getRelationCount());
  for (CRelation* r : Relations) r->SaveToFile(file);
  file.writeInt32(getTernaereRelationCount());
  for (CTernaereRelation* t : TernaereRelations) t->SaveToFile(file);
  // These five words are written as zero and skipped on load.
  for (int i = 0; i < 5; ++i) file.writeInt32(0);
}

void CModell::LoadFromFile(BinReader& file) {
  // A fresh shared state makes this record behave like the only record of its file.
  ModelFileLoad load;
  LoadFromFile(file, load);
}

void CModell::LoadFromFile(BinReader& file, ModelFileLoad& load) {
  const std::int32_t version = ReadRecordVersion(file, kRecordVersion);
  // The version read is kept so callers can ask which record version this model came from.
  LoadVersion = version;
  Object_ID = file.readInt32();
  // From version 2 on, the record carries its own type list; older records take the catalogue
  // built by the shared load state from "ERM.def".
  if (version >= 2) {
    TypListe->LoadFromFile(file);
  } else {
    *TypListe = load.OldRecordCatalogue(
        [](CDataBase_TypListe& def) { def.LoadFromDefFile(DefDir + QStringLiteral("ERM.def")); });
  }
  // Marks for the file's load that the catalogue has been read.
  load.CatalogueRead = true;
  readHead(file);
  // Lists before model version 3 store their count without a list version.
  const bool listVersion = version > 2;

  // The count is read with a lower bound per record, so a damaged count cannot promise more
  // records than the file holds.
  const std::int32_t entityCount = file.readCount(kMinEntityBytes);
  for (std::int32_t i = 0; i < entityCount; ++i) {
    auto entity = std::make_unique<CEntity>(kLoadName, true, Project, Counter, TypListe.get());
    entity->LoadFromFile(file, listVersion);
    // Filed with a tree node, which reaches the pane only when this is the current model.
    addCObject(std::move(entity), true);
  }
  const std::int32_t relationCount = file.readCount(kMinRelationBytes);
  for (std::int32_t i = 0; i < relationCount; ++i) {
    auto relation = std::make_unique<CRelation>(Project, true, kLoadName, Counter, TypListe.get());
    relation->LoadFromFile(file, listVersion);
    addCObject(std::move(relation), true);
  }
  // Records before version 4 have no ternary section.
  if (version >= 4) {
    const std::int32_t ternaryCount = file.readCount(kMinTernaryBytes);
    for (std::int32_t i = 0; i < ternaryCount; ++i) {
      auto relation = std::make_unique<CTernaereRelation>(Project, true, kLoadName, 3, Counter, TypListe.get());
      relation->LoadFromFile(file, listVersion);
      addCObject(std::move(relation), true);
    }
  }
  // The reserved trailing words are read and thrown away.
  for (int i = 0; i < 5; ++i) file.readInt32();
}

}  // namespace K
