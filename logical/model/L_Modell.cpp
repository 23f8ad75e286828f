/*
 * Holds a model's tables, relations, generators and sequences together with its own type
 * catalogue, and owns all of them. Filing an object hands it to its list, and tables also join the
 * number index. Removing a relation or columns of a table cascades: ColumnsLeavingWith follows the
 * relations from parent to child to gather every column that leaves with them, and ColumnsLeft
 * then unpairs, unmarks and deletes them. Changes reach the object tree and the diagram only while
 * this model is the project's current one. The file record writes tables and relations sorted by
 * name, and reading rebuilds the lists in that order.
 */
#include "logical/model/L_Modell.h"

#include <QMultiHash>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/diagram/L_LineRouting.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_ModelOrder.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"

namespace L {

namespace {

// Lower bounds of the records, so a damaged count cannot promise more than the file holds.
constexpr qsizetype kMinTableBytes = 100;
constexpr qsizetype kMinRelationBytes = 850;
constexpr qsizetype kMinGeneratorBytes = 20;
constexpr qsizetype kMinSequenzBytes = 35;

// Caption of the error and warning boxes shown by this file.
const QString kCaption = QStringLiteral("Fehler");
// Objects of this name are leftovers of an old import and never become part of a model.
const QString kDropName = QStringLiteral("1DATENELR");

}  // namespace

// Each model starts with its own empty catalogue, which tables read from a file are pointed at.
CModell::CModell(CProject* project, CCounter* counter)
    : ModelBase(counter),
      Project(project),
      TypListe(std::make_unique<CDataBase_TypListe>()) {}

CModell::~CModell() {
  FreeRelations();
  FreeEntities();
}

EntityInterface* CModell::pane() const {
  // Only the current model is shown: a stored version's objects carry the same numbers as the
  // current ones and must never reach the object tree or the diagram.
  return Project && Project->getModell() == this ? Project->getPEntity() : nullptr;
}

void CModell::setModified() {
  if (Project) Project->setModified(true);
}

// ---- access

CEntity* CModell::getEntity(std::int32_t index) const {
  // Unlike the other index getters, which return null through checkIndex, an invalid table index
  // throws std::out_of_range with the index in its message.
  if (index < 0 || index >= Entities.size()) {
    throw std::out_of_range(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index).toStdString());
  }
  return Entities.at(index);
}

CRelation* CModell::getRelation(std::int32_t index) const {
  return checkIndex(index, getRelationCount(), "getRelation") ? Relations.at(index) : nullptr;
}

CDomain* CModell::getDomain(std::int32_t index) const {
  // Every index shows the error box and gives null, because the model keeps no list of domains.
  ShowErrorBox(kCaption, QStringLiteral("Falscher Index in Modul Modell, Methode getDomain: ") + QString::number(index));
  return nullptr;
}

CGenerator* CModell::getGenerator(std::int32_t index) const {
  return checkIndex(index, getGeneratorCount(), "getGenerator") ? Generators.at(index) : nullptr;
}

CSequenz* CModell::getSequenz(std::int32_t index) const {
  return checkIndex(index, getSequenzCount(), "getSequenz") ? Sequenzen.at(index) : nullptr;
}

// ---- look-up by number

CEntity* CModell::findCEntity_Object_ID(std::int32_t id) const { return EntityIndex.find(id); }

// The same look-up as findCEntity_Object_ID, but a miss shows an error box. Callers that expect a
// table to exist use this one.
CEntity* CModell::getCEntity_Object_ID(std::int32_t id) const {
  CEntity* t = findCEntity_Object_ID(id);
  if (!t) ShowErrorBox(kCaption, QStringLiteral("Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil"));
  return t;
}

// The box view of the table with that number; a missing table shows a box and gives null.
BoxView* CModell::getGUI_Entity_Object_ID(std::int32_t id) const {
  CEntity* t = findCEntity_Object_ID(id);
  if (!t) {
    ShowErrorBox(kCaption, QStringLiteral("Fehler in Modul CModell, Methode getGUI_Entity_Object_ID, result = nil"));
    return nullptr;
  }
  return t->getView();
}

// ---- filing and removing

void CModell::announce(CObject* object, bool withTreeNode) {
  // Every filing marks the project modified. The tree node is added only on request and only when
  // pane() returns a pane for this model.
  setModified();
  if (withTreeNode) {
    if (EntityInterface* p = pane()) p->Int_AddCObject(object);
  }
}

// Takes ownership and files the object by its kind. A table is also registered in the number index
// and told its list. Returns the filed object, or null when the kind is not kept.
CObject* CModell::addCObject(std::unique_ptr<CObject> object, bool withTreeNode) {
  const std::int32_t typ = object->getTyp();
  CObject* filed = nullptr;
  switch (typ) {
    case kTypEntity: {
      auto* table = Entities.append(std::unique_ptr<CEntity>(static_cast<CEntity*>(object.release())));
      EntityIndex.appended(table);
      table->setEntityList(&Entities);
      filed = table;
      break;
    }
    case kTypRelation: {
      auto* relation = Relations.append(std::unique_ptr<CRelation>(static_cast<CRelation*>(object.release())));
      relation->setRelationList(&Relations);
      filed = relation;
      break;
    }
    case kTypGenerator: {
      auto* generator = Generators.append(std::unique_ptr<CGenerator>(static_cast<CGenerator*>(object.release())));
      generator->setGeneratorList(&Generators);
      filed = generator;
      break;
    }
    case kTypSequenz: {
      auto* sequenz = Sequenzen.append(std::unique_ptr<CSequenz>(static_cast<CSequenz*>(object.release())));
      sequenz->setSequenzList(&Sequenzen);
      filed = sequenz;
      break;
    }
    case kTypDomain:
    case 6:
    case 7:
      // Kinds of the file format that this model keeps no list of: nothing to show or to keep,
      // since a tree node would outlive the object.
      setModified();
      // The object was never released, so it is destroyed with the parameter when this returns.
      return nullptr;
    default:
      ShowWarningBox(kCaption, QStringLiteral("Falscher Index in Modul L_Modell, Methode addCObject\r\nIndex: ") +
                                   QString::number(typ));
      // An unknown kind shows a warning box, and the object is destroyed with the parameter.
      return nullptr;
  }
  // The object is announced only after it sits in its list.
  announce(filed, withTreeNode);
  return filed;
}

void CModell::DeleteCObject(CObject* object, bool withTreeNode) {
  switch (object->getTyp()) {
    case kTypEntity:
      DeleteEntity(static_cast<CEntity*>(object), withTreeNode);
      return;
    case kTypRelation: {
      auto* relation = static_cast<CRelation*>(object);
      const std::int32_t childId = relation->getChildEntity_ID();
      CEntity* child = findCEntity_Object_ID(childId);
      // Noted before deletion because the answer depends on the relation itself. Example: a child
      // that is weak only through this weak relation notes false, and ChildWeakAfter then returns
      // false, so the child loses its weak flag.
      const bool wasUnmarked = child && WeakByUnmarkedRelations(*child);
      DeleteRelation(relation, withTreeNode);
      // The relation is gone now; only what was noted before is used.
      if (child) child->setWeakByRelation(ChildWeakAfter(childId, nullptr, wasUnmarked, false));
      return;
    }
    case kTypGenerator:
    case kTypSequenz: {
      setModified();
      if (withTreeNode) {
        // The tree node is dropped while the object is still in its list.
        if (EntityInterface* p = pane()) p->Int_DeleteCObject(object);
      }
      if (object->getTyp() == kTypGenerator) {
        Generators.take(static_cast<CGenerator*>(object));
      } else {
        Sequenzen.take(static_cast<CSequenz*>(object));
      }
      return;
    }
    default:
      ShowWarningBox(kCaption, QStringLiteral("Falscher Index in Modul L_Modell, Methode DeleteCObject\r\nIndex: ") +
                                   QString::number(object->getTyp()));
      return;
  }
}

void CModell::DeleteEntity(CEntity* table, bool withTreeNode) {
  setModified();
  if (withTreeNode) {
    if (EntityInterface* p = pane()) p->Int_DeleteCObject(table);
  }
  // The index is invalidated only when the table was in the list.
  if (Entities.take(table)) EntityIndex.invalidate();
}

void CModell::DeleteRelation(CRelation* relation, bool withTreeNode) {
  const std::int32_t relationId = relation->getObject_ID();
  // Kept until the end: the relation's pairs are read below.
  std::unique_ptr<CRelation> removed;
  // Searched by number, so the pointer handed in need not be the one stored in the list.
  for (qsizetype i = 0; i < Relations.size(); ++i) {
    if (Relations.at(i)->getObject_ID() == relationId) {
      removed = Relations.takeAt(i);
      setModified();
      break;
    }
  }
  if (withTreeNode) {
    if (EntityInterface* p = pane()) p->Int_DeleteCObject(relation);
  }
  // A missing child table shows the error box and skips the column clean-up.
  if (CEntity* child = getCEntity_Object_ID(relation->getChildEntity_ID())) {
    int changed = 0;
    QList<std::int32_t> removedColumns;
    // The loop runs backwards so that DeleteAttrib at i leaves the indices still to visit
    // unchanged.
    for (std::int32_t i = child->getAttribCount() - 1; i >= 0; --i) {
      CAttrib* a = child->getAttrib(i);
      if (a->getRelation_ID() == CAttrib::kHandLinked) {
        // Only the columns this relation linked by hand; another relation's links stay.
        if (relation->hasChildAttrib_ID(a->getObject_ID())) {
          a->setRelation_ID(0);
          a->DropForeignKey();
          ++changed;
        }
      } else if (a->getRelation_ID() == relationId) {
        removedColumns.append(a->getObject_ID());
        child->DeleteAttrib(i, false);
        ++changed;
      } else if (a->getLinkedRelation_ID() == relationId) {
        a->setLinkedRelation_ID(0);
        a->DropForeignKey();
        ++changed;
      }
    }
    if (changed > 0) {
      if (BoxView* view = child->getView()) view->Neuzeichnen();
      if (EntityInterface* p = pane()) p->RepaintDiagram();
    }
    // With no deleted columns this returns at once; otherwise relations whose parent columns were
    // deleted lose the pairs and copies that depended on them.
    ColumnsLeft(child->getObject_ID(), removedColumns);
  }
}

// A table's columns have left. This removes every relation pair whose parent or child column
// leaves, unmarks child columns that were only linked through such a pair, then deletes every
// column that leaves with them. Each touched table is redrawn once, and the diagram is repainted
// once at the end.
void CModell::ColumnsLeft(std::int32_t tableId, const QList<std::int32_t>& columnIds) {
  if (columnIds.isEmpty()) return;
  const QHash<std::int32_t, QSet<std::int32_t>> leaving = ColumnsLeavingWith(tableId, columnIds);
  QList<CEntity*> redraw;
  QSet<const CEntity*> redrawn;
  // Keeps each table once, in the order it was first touched.
  auto drawAgain = [&](CEntity* t) {
    if (redrawn.contains(t)) return;
    redrawn.insert(t);
    redraw.append(t);
  };
  for (CRelation* r : Relations) {
    const auto parentSide = leaving.constFind(r->getParentEntity_ID());
    const auto childSide = leaving.constFind(r->getChildEntity_ID());
    if (parentSide == leaving.constEnd() && childSide == leaving.constEnd()) continue;
    const std::int32_t relationId = r->getObject_ID();
    CEntity* child = nullptr;
    // Runs backwards because delete_Attrib_ID(i) shifts the pairs after i.
    for (std::int32_t i = r->getAttrib_ID_Count() - 1; i >= 0; --i) {
      const std::int32_t parentColumn = r->getParent_Attrib_ID(i);
      const std::int32_t childColumn = r->getChild_Attrib_ID(i);
      const bool parentLeft = parentSide != leaving.constEnd() && parentSide->contains(parentColumn);
      const bool childGone = childSide != leaving.constEnd() && childSide->contains(childColumn);
      if (!parentLeft && !childGone) continue;
      r->delete_Attrib_ID(i);
      setModified();
      // Without a pair the relation is as "DisConnect" leaves it: its dialog can link it again.
      if (r->getAttrib_ID_Count() == 0) r->setPKTransfer(false);
      // The child column leaves in the second pass, so there is nothing to unmark.
      if (childGone) continue;
      if (!child) child = findCEntity_Object_ID(r->getChildEntity_ID());
      if (!child) continue;
      CAttrib* a = child->findCAttrib_Object_ID(childColumn);
      // A column the relation made leaves with its parent column (below); one it only linked stays.
      if (!a || r->hasChildAttrib_ID(childColumn)) continue;
      if (a->getRelation_ID() == CAttrib::kHandLinked) {
        a->setRelation_ID(0);
      } else if (a->getLinkedRelation_ID() == relationId) {
        a->setLinkedRelation_ID(0);
      } else {
        continue;
      }
      a->DropForeignKey();
      drawAgain(child);
    }
  }
  // Second pass: the columns gathered for each table are deleted, backwards so the indices stay
  // valid.
  for (auto it = leaving.constBegin(); it != leaving.constEnd(); ++it) {
    CEntity* t = findCEntity_Object_ID(it.key());
    if (!t) continue;
    for (std::int32_t k = t->getAttribCount() - 1; k >= 0; --k) {
      if (!it->contains(t->getAttrib(k)->getObject_ID())) continue;
      t->DeleteAttrib(k, false);
      drawAgain(t);
    }
  }
  for (CEntity* t : redraw) {
    if (BoxView* view = t->getView()) view->Neuzeichnen();
  }
  if (!redraw.isEmpty()) {
    if (EntityInterface* p = pane()) p->RepaintDiagram();
  }
}

// A breadth-first walk from parent to child. A child column leaves when it is paired with a
// leaving parent column and was made by that relation. Example: column 5 of A leaves; relation R
// pairs it with column 9 of B, which R made, so B gets {9} and is queued; relation S pairs 9 with
// column 14 of C, made by S, so C gets {14}. The relation exceptRelation is never followed.
QHash<std::int32_t, QSet<std::int32_t>> CModell::ColumnsLeavingWith(std::int32_t tableId,
                                                                    const QList<std::int32_t>& columnIds,
                                                                    std::int32_t exceptRelation) const {
  QHash<std::int32_t, QSet<std::int32_t>> leaving;
  if (columnIds.isEmpty()) return leaving;
  leaving.insert(tableId, QSet<std::int32_t>(columnIds.begin(), columnIds.end()));
  // A table comes again when more of its columns leave after it was seen.
  QList<std::int32_t> queue{tableId};
  QSet<std::int32_t> queued{tableId};
  // The relations from a table. One pass over the list serves the first table; only a loss that
  // reaches further tables pays for the map, so a long chain is not a pass per table.
  QMultiHash<std::int32_t, const CRelation*> from;
  auto relationsFrom = [&](std::int32_t table, bool first) {
    QList<const CRelation*> found;
    if (first) {
      for (const CRelation* r : Relations) {
        if (r->getParentEntity_ID() == table) found.append(r);
      }
      return found;
    }
    if (from.isEmpty()) {
      from.reserve(Relations.size());
      for (const CRelation* r : Relations) from.insert(r->getParentEntity_ID(), r);
    }
    return from.values(table);
  };
  for (qsizetype next = 0; next < queue.size(); ++next) {
    const std::int32_t table = queue.at(next);
    // Taken out of the waiting set so the table can be queued again if more of its columns join
    // later.
    queued.remove(table);
    // A copy, because the insertions into leaving below may change the hash while this loop runs.
    const QSet<std::int32_t> columns = leaving.value(table);
    for (const CRelation* r : relationsFrom(table, next == 0)) {
      if (r->getObject_ID() == exceptRelation) continue;
      const std::int32_t childId = r->getChildEntity_ID();
      const CEntity* child = nullptr;
      bool grew = false;
      for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
        if (!columns.contains(r->getParent_Attrib_ID(i))) continue;
        const std::int32_t childColumn = r->getChild_Attrib_ID(i);
        // Columns already gathered are skipped, so a cycle of relations adds each column only once
        // and the walk ends.
        if (leaving.value(childId).contains(childColumn)) continue;
        if (!child) child = findCEntity_Object_ID(childId);
        // A missing child table ends the look at this relation.
        if (!child) break;
        // Only a column the relation made leaves with its parent column.
        const CAttrib* a = child->findCAttrib_Object_ID(childColumn);
        if (!a || a->getRelation_ID() != r->getObject_ID()) continue;
        leaving[childId].insert(childColumn);
        grew = true;
      }
      if (grew && !queued.contains(childId)) {
        queued.insert(childId);
        queue.append(childId);
      }
    }
  }
  return leaving;
}

// The numbers of columns missing from the edited copy are gathered before Assign, because after it
// the table holds only the edited columns. ColumnsLeft then removes the pairs and copies that
// depended on them.
void CModell::TakeEdited(CEntity& table, const CEntity& edited) {
  QSet<std::int32_t> kept;
  for (std::int32_t i = 0; i < edited.getAttribCount(); ++i) kept.insert(edited.getAttrib(i)->getObject_ID());
  QList<std::int32_t> left;
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
    const std::int32_t id = table.getAttrib(i)->getObject_ID();
    if (!kept.contains(id)) left.append(id);
  }
  table.Assign(edited);
  ColumnsLeft(table.getObject_ID(), left);
}

// Every column of table that no relation into it pairs, counting confirmed, loses its foreign-key
// marks: hand-linked ones, those flagged as foreign keys and those that still reference a table or
// column. The relation number is cleared only on hand-linked columns and on those of confirmed.
void CModell::UnmarkUnpairedColumns(CEntity& table, const CRelation& confirmed) {
  const std::int32_t tableId = table.getObject_ID();
  const std::int32_t relationId = confirmed.getObject_ID();
  QSet<std::int32_t> paired;
  auto pairsOf = [&paired](const CRelation& r) {
    for (std::int32_t i = 0; i < r.getAttrib_ID_Count(); ++i) paired.insert(r.getChild_Attrib_ID(i));
  };
  pairsOf(confirmed);
  for (const CRelation* r : Relations) {
    if (r->getChildEntity_ID() == tableId && r->getObject_ID() != relationId) pairsOf(*r);
  }
  bool changed = false;
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
    CAttrib* a = table.getAttrib(i);
    if (paired.contains(a->getObject_ID())) continue;
    // The relation's number alone marks no foreign key: the columns of a relation's own
    // attributes carry it, pair with nothing and go with the relation.
    const bool handLinked = a->getRelation_ID() == CAttrib::kHandLinked;
    const bool refers = a->getForeignKey_Entity_ID() > 0 || a->getForeignKey_Attrib_ID() > 0;
    if (!handLinked && !a->getForeignKey() && !refers) continue;
    a->DropForeignKey();
    if (handLinked || a->getRelation_ID() == relationId) a->setRelation_ID(0);
    changed = true;
  }
  if (changed) setModified();
}

bool CModell::HasWeakRelationTo(std::int32_t childId, const CRelation* except) const {
  for (const CRelation* r : Relations) {
    // except is compared by pointer, so it leaves out the relation being confirmed.
    if (r != except && r->getWeakRelation() && r->getChildEntity_ID() == childId) return true;
  }
  return false;
}

bool CModell::WeakByUnmarkedRelations(const CEntity& table) const {
  return table.isWeakByRelation() && !HasWeakRelationTo(table.getObject_ID());
}

bool CModell::HasRelations(const CEntity* table) const {
  const std::int32_t id = table->getObject_ID();
  for (const CRelation* r : Relations) {
    if (r->getParentEntity_ID() == id || r->getChildEntity_ID() == id) return true;
  }
  return false;
}

bool CModell::HasRelationFromOtherTable(std::int32_t childId) const {
  for (const CRelation* r : Relations) {
    // A relation of a table to itself does not count here.
    if (r->getChildEntity_ID() == childId && r->getParentEntity_ID() != childId) return true;
  }
  return false;
}

// Whether the child stays weak after confirmed is saved or a relation has gone. Example: a child
// weak from an older file with no marked relation (wasUnmarked true), not unticked, with a
// relation from another table, stays weak.
bool CModell::ChildWeakAfter(std::int32_t childId, const CRelation* confirmed, bool wasUnmarked,
                             bool unticked) const {
  if ((confirmed && confirmed->getWeakRelation()) || HasWeakRelationTo(childId, confirmed)) return true;
  // Where relations are marked, they alone decide; a table weak with none marked, as older files
  // keep one, is weak through its relations from other tables.
  if (!wasUnmarked || unticked) return false;
  // A confirmed relation takes none away.
  return confirmed || HasRelationFromOtherTable(childId);
}

// ---- freeing

void CModell::FreeEntities() {
  // The index is invalidated after clearing, so no look-up finds a freed table.
  Entities.clear();
  EntityIndex.invalidate();
}

void CModell::FreeRelations() { Relations.clear(); }

void CModell::FreeGenerators() { Generators.clear(); }

void CModell::FreeSequenzen() { Sequenzen.clear(); }

// Replaces the catalogue's contents with a default one; tables keep the same catalogue object.
void CModell::ResetCatalogue() { *TypListe = CDataBase_TypListe(); }

void CModell::LoadDefFile(const QString& fileName, QString& dbsName) {
  dbsName = TypListe->LoadTargetDefFile(fileName);
}

// ---- the model record

void CModell::SaveToFile(BinWriter& file) {
  // A record is always written in the current version.
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(Object_ID);
  TypListe->SaveToFile(file);
  writeHead(file);
  // Sorted copies are written; the model's own lists keep their order.
  const QList<CEntity*> tables = SortedByKurzName(Entities.toList());
  file.writeInt32(static_cast<std::int32_t>(tables.size()));
  for (CEntity* t : tables) t->SaveToFile(file);
  const QList<CRelation*> relations = SortedByFK_Name(Relations.toList());
  file.writeInt32(static_cast<std::int32_t>(relations.size()));
  for (CRelation* r : relations) r->SaveToFile(file);
  file.writeInt32(0);  // domains are not stored
  file.writeInt32(getGeneratorCount());
  for (const auto& g : Generators) g->SaveToFile(file);
  file.writeInt32(getSequenzCount());
  for (const auto& q : Sequenzen) q->SaveToFile(file);
  // Two more counts, always zero, matched by the two reads at the end of LoadFromFile.
  file.writeInt32(0);
  file.writeInt32(0);
}

void CModell::LoadFromFile(BinReader& file) {
  ModelFileLoad load;
  LoadFromFile(file, load);
}

void CModell::LoadFromFile(BinReader& file, ModelFileLoad& load) {
  RecordVersion = kRecordVersion;
  const std::int32_t version = file.readVersion(kRecordVersion, QStringLiteral("Ein Modell"));
  RecordVersion = version;
  Object_ID = file.readInt32();
  // Records before version 3 hold no catalogue, so it is built from the definition file through
  // the load context.
  if (version >= 3) {
    TypListe->LoadFromFile(file);
  } else {
    *TypListe = load.OldRecordCatalogue([](CDataBase_TypListe& catalogue) {
      QString dbsName;
      catalogue.LoadFromDefFile(DefDir + QStringLiteral("Datenbank.def"), dbsName);
    });
  }
  load.CatalogueRead = true;
  readHead(file);

  // Tables: read all, then sort by short name and enter them in the tree in that order; when the
  // file fails part-way, those read so far are entered as well, so the model shows what it holds.
  auto enterTables = [this] {
    SortByKurzName(Entities);
    EntityIndex.invalidate();
    for (CEntity* t : Entities) {
      t->setEntityList(&Entities);
      announce(t, true);
    }
  };
  try {
    const std::int32_t tableCount = file.readCount(kMinTableBytes);
    for (std::int32_t i = 0; i < tableCount; ++i) {
      // Each table is built on this model's catalogue and takes its numbers from its counter.
      auto table =
          std::make_unique<CEntity>(QStringLiteral("noname-loadfromfile"), true, Project, Counter, TypListe.get());
      table->LoadFromFile(file, version >= 2);
      // A dropped table is freed here and never enters the list.
      if (table->getName() == kDropName) continue;
      Entities.append(std::move(table));
    }
  } catch (...) {
    enterTables();
    throw;
  }
  enterTables();

  // Relations of records before version 2 are in an old format and are dropped.
  auto enterRelations = [this] {
    SortByFK_Name(Relations);
    for (CRelation* r : Relations) {
      r->setRelationList(&Relations);
      announce(r, true);
    }
  };
  std::int32_t relationCount = 0;
  try {
    relationCount = file.readCount(kMinRelationBytes);
    for (std::int32_t i = 0; i < relationCount; ++i) {
      auto relation = std::make_unique<CRelation>(Project, QStringLiteral("noname-loadfromfile"), Counter);
      relation->LoadFromFile(file);
      if (relation->getName().contains(kDropName)) continue;
      // Older relations are still read, so the file position moves past them, but they are not
      // kept.
      if (version >= 2) Relations.append(std::move(relation));
    }
  } catch (...) {
    enterRelations();
    throw;
  }
  if (version < 2 && relationCount >= 1) {
    ShowWarningBox(QStringLiteral("Hinweis"),
                   QStringLiteral("Aus technischen Gründen wurden alle Beziehungen gelöscht.\r\n"
                                  "Bitte tragen Sie die Beziehungen im neuen Format neu ein.\r\n"
                                  "Es gibt einen Reader, der die alten Beziehungen anzeigt."));
  }
  enterRelations();

  file.readInt32();  // domains: none are stored

  const std::int32_t generatorCount = file.readCount(kMinGeneratorBytes);
  for (std::int32_t i = 0; i < generatorCount; ++i) {
    auto generator = std::make_unique<CGenerator>(QStringLiteral("noname-loadfromfile"), Project, Counter);
    generator->LoadFromFile(file);
    // Generators and sequences are filed and announced one by one in file order, unsorted.
    addCObject(std::move(generator), true);
  }
  const std::int32_t sequenzCount = file.readCount(kMinSequenzBytes);
  for (std::int32_t i = 0; i < sequenzCount; ++i) {
    auto sequenz = std::make_unique<CSequenz>(QStringLiteral("noname-loadfromfile"), Project, Counter);
    sequenz->LoadFromFile(file);
    addCObject(std::move(sequenz), true);
  }
  file.readInt32();
  file.readInt32();
  // Reset so that the next save writes the current version whatever version was read.
  RecordVersion = kRecordVersion;
}

// ---- layout

namespace {

// Routes from the position where the box is shown, with its stored size.
TRouteBox ShownBox(const CEntity& t) {
  const TEntityBox& b = t.getBox();
  return TRouteBox{b.ShownLeft, b.ShownTop, b.Width, b.Height};
}

}  // namespace

// Clears every table's stations first, since routing adds to them, then routes each line in list
// order. Returns only the messages that the previous layout did not report. Example: a missing
// relation end is returned on the first pass and gives nothing on the next.
QStringList CModell::Relayout() {
  for (CEntity* t : Entities) t->ClearStations();
  // Without a project, notation 1 is used.
  const std::int32_t notation = Project ? Project->getNotation() : 1;
  QStringList found;
  auto note = [&found](const QString& text) {
    if (!found.contains(text)) found.append(text);
  };
  for (CRelation* r : Relations) {
    CEntity* parent = findCEntity_Object_ID(r->getParentEntity_ID());
    CEntity* child = findCEntity_Object_ID(r->getChildEntity_ID());
    if (!parent || !child) {
      // A relation with a missing end draws no line.
      note(QStringLiteral("Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil"));
      // Clearing the segments keeps an old line from being drawn to a missing table.
      r->setSegments({});
      continue;
    }
    TRouteInput in;
    in.Parent = ShownBox(*parent);
    in.Child = ShownBox(*child);
    in.ParentCardinality = r->getParentCardinality();
    in.ChildCardinality = r->getChildCardinality();
    in.Notation = notation;
    in.Self = parent == child;
    std::int32_t corner = r->getSelfRelationPos();
    // Routing starts from the relation's current segments in a reused buffer. The result is
    // written back only when CalcGraphic reports success.
    RouteScratch = r->getSegments();
    if (CalcGraphic(in, parent->getStations(), child->getStations(), corner, RouteScratch)) r->setSegments(RouteScratch);
    // Routing may move a self relation to another corner, and the new corner is stored.
    if (corner != r->getSelfRelationPos()) r->setSelfRelationPos(corner);
  }
  QStringList fresh;
  for (const QString& text : found) {
    if (!LayoutMessages.contains(text)) fresh.append(text);
  }
  LayoutMessages = found;
  return fresh;
}

// The first stem followed by 1, 2, ... that no name of a table, key, check, relation, foreign key,
// sequence or generator takes. Example: with "R1" and "r2" used, stem "R" gives "R3".
QString CModell::FreeObjectName(const QString& stem) const {
  // The dialogs store names in upper case, so a name counts as used in any case.
  QSet<QString> used;
  auto use = [&used](const QString& name) { used.insert(codec::AnsiUpperCase(name)); };
  for (const CEntity* t : Entities) {
    use(t->getName());
    use(t->getPKName());
    // Check names are gathered only from tables with check columns, and only from columns whose
    // check flag is set.
    if (t->getCheckColumnCount() == 0) continue;
    for (std::int32_t k = 0; k < t->getAttribCount(); ++k) {
      if (t->getAttrib(k)->getCheck()) use(t->getAttrib(k)->getCheckName());
    }
  }
  for (const CRelation* r : Relations) {
    use(r->getName());
    use(r->getFK_Name());
  }
  for (const CSequenz* s : Sequenzen) use(s->getName());
  for (const CGenerator* g : Generators) use(g->getName());
  for (std::int32_t n = 1;; ++n) {
    QString name = stem + QString::number(n);
    if (!used.contains(codec::AnsiUpperCase(name))) return name;
  }
}

// The table is ignored, and the whole model is laid out again.
QStringList CModell::BoxChanged(CEntity*) {
  // Stations make a line depend on every earlier line that ends on the same table, so a
  // full pass in list order is the simple way to the same result; it is fast enough.
  return Relayout();
}

}  // namespace L
