#include "logical/model/L_TransferReceiver.h"

#include <QHash>

#include <cmath>
#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelNames.h"
#include "logical/diagram/L_ClearPlacement.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CheckText.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_EntityEinstRules.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Project.h"
#include "platform/CheckedInt.h"
#include "platform/Codec.h"
#include "platform/TextRules.h"

namespace L {

void CTransferReceiver::setProjectFileName(const QString& fileName) { Project.setFileName(fileName); }

void CTransferReceiver::setProjectProperties(const TProjektRecord& record) { Project.setProjektRecord(record); }

std::int32_t CTransferReceiver::maxNameLength() const { return Project.getDataBase_TypListe()->getMaxNameLength(); }

TakenNames& CTransferReceiver::modelNames() {
  if (ModelIndexed) return ModelNames;
  ModelIndexed = true;
  // The names the check's duplicate step compares with each other, all in one.
  for (const CEntity* t : Project.getEntityList()) {
    ShortNames.add(t->getKurzName());
    ModelNames.add(t->getName());
    if (!t->getPKName().isEmpty()) ModelNames.add(t->getPKName());
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      if (t->getAttrib(i)->getCheck()) ModelNames.add(t->getAttrib(i)->getCheckName());
    }
  }
  for (const CRelation* r : Project.getRelationList()) {
    ModelNames.add(r->getName());
    ModelNames.add(r->getFK_Name());
  }
  for (const CSequenz* s : Project.getModell()->getSequenzList()) ModelNames.add(s->getName());
  for (const CGenerator* g : Project.getModell()->getGeneratorList()) ModelNames.add(g->getName());
  return ModelNames;
}

QString CTransferReceiver::freeModelName(const QString& wanted) {
  TakenNames& names = modelNames();
  if (wanted.isEmpty()) return wanted;
  const std::int32_t maxLength = maxNameLength();
  return names.takeNumbered(CutName(wanted, maxLength), maxLength);
}

QString CTransferReceiver::freeShortName(const QString& wanted) {
  modelNames();
  return ShortNames.take(
      wanted, [&](std::int32_t n) { return wanted.left(std::max<qsizetype>(0, 8 - QString::number(n).size())); },
      QLatin1String(""));
}

QString CTransferReceiver::keyName(const CEntity& table, const QString& given) {
  const QString cut = CutName(given, maxNameLength());
  // Two entities keyed alike would give two keys of one name.
  if (cut.isEmpty() || modelNames().has(cut)) return ownKeyName(table);
  return freeModelName(cut);
}

QString CTransferReceiver::ownKeyName(const CEntity& table) {
  // Cut to the target's length, two long names that begin alike propose one key name: the later
  // one's last characters give way to a number.
  return freeModelName(ProposedPKName(table.getName(), maxNameLength()));
}

CEntity* CTransferReceiver::newTable(const QString& name, const QString& shortName) {
  auto table = std::make_unique<CEntity>(freeModelName(name), true, &Project, Project.getCounter());
  table->setKurzName(freeShortName(shortName));
  CEntity* filed = Project.AddEntity(std::move(table));
  if (TransferPlaces) PlacedHere.push_back(filed);
  if (EntityInterface* pane = Project.getPEntity()) pane->Int_AddCObject(filed);
  return filed;
}

std::int32_t CTransferReceiver::AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                                          const QString& description, bool weak, std::int32_t, std::int32_t top,
                                          std::int32_t left) {
  CEntity* filed = newTable(name, TrimControl(shortName).isEmpty() ? codec::AnsiLowerCase(name) : shortName);
  filed->setWeakByRelation(weak);
  filed->setBeschreibung(description);
  // A table without key columns is given the key name a new table proposes as well.
  filed->setPKName(keyName(*filed, pkName));
  filed->setTop(top);
  filed->setLeft(left);
  return filed->getObject_ID();
}

std::int32_t CTransferReceiver::typeFor(std::int32_t code, const QString& conceptualName) {
  if (!TypesIndexed) {
    const CDataBase_TypListe* catalogue = Project.getDataBase_TypListe();
    for (std::int32_t i = 0; i < catalogue->getDataTypCount(); ++i) {
      const TDataTyp t = catalogue->getDataTyp(i);
      if (t.Typ < 1 || t.Typ > kTypeCodeCount) continue;
      CodeTypes& types = Types[static_cast<size_t>(t.Typ)];
      types.byName.insert(t.Name, i);  // keeps the first of a name
      if (types.first < 0) types.first = i;
      // A transferred column never numbers itself unless its code has nothing else.
      if (types.plain < 0 && !SelfNumberingType(t.Name)) types.plain = i;
    }
    TypesIndexed = true;
  }
  if (code < 1 || code > kTypeCodeCount) return -1;
  const CodeTypes& types = Types[static_cast<size_t>(code)];
  // The catalogue's names are upper case, as the conceptual ones mostly are.
  auto named = types.byName.constFind(conceptualName);
  if (named == types.byName.constEnd()) named = types.byName.constFind(FoldAsciiCase(conceptualName));
  if (named != types.byName.constEnd()) return *named;
  return types.plain >= 0 ? types.plain : types.first;
}

bool CTransferReceiver::HasDataType(std::int32_t typeCode) { return typeFor(typeCode, QString()) >= 0; }

void CTransferReceiver::setType(CAttrib& attrib, const TAttribRec& r) {
  const std::int32_t type = typeFor(r.DataTypCode, r.DataTypName);
  if (type >= 0) attrib.setDBS_DataTyp(Project.getDataBase_TypListe()->getDataTyp(type).Name, r.Length, r.Scale);
}

void CTransferReceiver::AddAttribute(std::int32_t tableId, const TAttribRec& r, std::int32_t) {
  CEntity* table = Project.getCEntity_Object_ID(tableId);
  if (!table) return;
  auto a = std::make_unique<CAttrib>(Project.getDataBase_TypListe(), r.Name, Project.getCounter());
  a->setPrimaryKey(r.PrimaryKey);
  a->setNotNull(r.NotNull);
  a->setDefault(r.Default);
  a->setCheck(r.CheckAttribute);
  a->setCheckName(r.CheckAttribute ? freeModelName(r.CheckName) : r.CheckName);
  a->setCheckText(r.CheckBedingung);
  a->setUnique(!r.UniqueName.isEmpty());
  a->setUniqueName(r.UniqueName);
  setType(*a, r);
  a->setBeschreibung(r.Beschreibung);
  columnsOf(*table).add(a->getName());
  table->addAttrib(std::move(a));
  remeasure(*table);
}

void CTransferReceiver::remeasure(CEntity& table) {
  if (BoxView* view = table.getView()) view->Neuzeichnen();
}

QRect CTransferReceiver::boxOf(CEntity& table) const {
  EntityBoxSize size{table.getWidth(), table.getHeight()};
  if (!table.getView()) {
    size = MeasureEntityBox(MakeBoxContent(table, TEntityShow()), FixedTextMeasurer());
    table.setBoxSize(size.Width, size.Height);
  } else if (const EntityInterface* pane = Project.getPEntity()) {
    // Boxes that show fewer columns than the table has would let a placed table cover the rest
    // once they show them all.
    if (const std::optional<EntityBoxSize> full = pane->FullBoxSize(table)) size = *full;
  }
  // QRect keeps the right and bottom edges as int, and the placement works from them: a box
  // reaching past the int32 range would wrap.
  CheckedAdd(table.getLeft(), size.Width);
  CheckedAdd(table.getTop(), size.Height);
  return QRect(table.getLeft(), table.getTop(), size.Width, size.Height);
}

void CTransferReceiver::EntitiesDone() { TransferPlaces = true; }

void CTransferReceiver::TransferDone() {
  // Nothing was laid out while objects came: the diagram is laid out and painted once.
  if (EntityInterface* pane = Project.getPEntity()) pane->requestLayout();
  if (PlacedHere.empty()) return;
  const EntityList& tables = Project.getEntityList();
  std::vector<QRect> boxes;
  boxes.reserve(static_cast<std::size_t>(tables.size()));
  QHash<const CEntity*, std::size_t> index;
  index.reserve(tables.size());
  for (CEntity* t : tables) {
    index.insert(t, boxes.size());
    boxes.push_back(boxOf(*t));
  }
  std::vector<std::size_t> movable;
  movable.reserve(PlacedHere.size());
  for (const CEntity* t : PlacedHere) movable.push_back(index.value(t));
  MoveClear(boxes, movable, 20);
  for (std::size_t i : movable) {
    if (boxes[i].y() != tables.at(static_cast<qsizetype>(i))->getTop()) {
      tables.at(static_cast<qsizetype>(i))->setTop(boxes[i].y());
    }
  }
}

// ---- relations

std::unique_ptr<CRelation> CTransferReceiver::newRelation(const QString& name, const QString& fkName,
                                                         const CEntity& parent, const CEntity& child,
                                                         std::int32_t corner) {
  auto relation = std::make_unique<CRelation>(&Project, name, Project.getCounter());
  relation->setFK_Name(fkName);
  relation->setParentEntity_ID(parent.getObject_ID());
  relation->setChildEntity_ID(child.getObject_ID());
  relation->setSelfRelationPos(corner);
  return relation;
}

CRelation* CTransferReceiver::fileRelation(std::unique_ptr<CRelation> relation) {
  return Project.AddRelation(std::move(relation));
}

TakenNames& CTransferReceiver::columnsOf(const CEntity& table) {
  auto found = Columns.find(table.getObject_ID());
  if (found != Columns.end()) return *found;
  TakenNames& columns = Columns[table.getObject_ID()];
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i) columns.add(table.getAttrib(i)->getName());
  return columns;
}

QString CTransferReceiver::freeColumnName(const CEntity& table, const QString& name, const QString& sourceShort) {
  TakenNames& columns = columnsOf(table);
  const std::int32_t maxLength = maxNameLength();
  QString base = CutName(name, maxLength);
  if (columns.has(base) && !sourceShort.isEmpty()) base = PrefixedCopyName(name, sourceShort, maxLength);
  return columns.takeNumbered(base, maxLength);
}

void CTransferReceiver::copyKeys(const CEntity& source, CEntity& target, CRelation& relation, bool primaryKey,
                                 bool prefixShort) {
  // The whole key, taken first: in a self relation the copies land in the source itself.
  const CDataBase_TypListe& catalogue = *Project.getDataBase_TypListe();
  for (const CAttrib* from : KeyColumns(source)) {
    const QString wanted = prefixShort ? source.getKurzName() + QLatin1Char('_') + from->getName() : from->getName();
    auto copy = std::make_unique<CAttrib>(Project.getDataBase_TypListe(), from->getName(), Project.getCounter());
    copy->Assign(*from);
    copy->setObject_ID(Project.getCounter()->getNext());
    copy->setName(freeColumnName(target, wanted, source.getKurzName()));
    MakeKeyCopy(catalogue, *copy, *from, source.getObject_ID(), relation.getObject_ID(), primaryKey);
    const std::int32_t copyId = copy->getObject_ID();
    target.addAttrib(std::move(copy));
    relation.add_Attrib_ID(from->getObject_ID(), copyId);
  }
  relation.setPKTransfer(true);
}

void CTransferReceiver::addRelationAttribs(CEntity& table, const QList<TAttribRec>& attribs, std::int32_t relationId,
                                           AttribHolder holder) {
  const bool prefixed = holder == AttribHolder::kRelationTable;
  const bool withUnique = holder == AttribHolder::kLinkTable;
  const bool ownTable = holder != AttribHolder::kChildTable;
  // The relation's attributes by name, for the check conditions that name them.
  QHash<QString, QString> columnOf;
  QList<CAttrib*> made;
  for (const TAttribRec& r : attribs) {
    // A relation without a label adds nothing before the names.
    const QString wanted =
        prefixed && !r.RelationLabel.isEmpty() ? r.RelationLabel + QLatin1Char('_') + r.Name : r.Name;
    const QString column = freeColumnName(table, wanted, QString());
    columnOf.insert(TakenNames::folded(r.Name), column);
    auto a = std::make_unique<CAttrib>(Project.getDataBase_TypListe(), column, Project.getCounter());
    a->setNotNull(r.NotNull);
    a->setPrimaryKey(ownTable && r.PrimaryKey);
    setType(*a, r);
    a->setDefault(r.Default);
    a->setCheck(r.CheckAttribute);
    // The ERM check compares no relation attribute's check name: a name another check of the
    // model already has gives way here, or the logical check refuses the two as one name.
    a->setCheckName(r.CheckAttribute ? freeModelName(r.CheckName) : r.CheckName);
    a->setBeschreibung(r.Beschreibung);
    if (withUnique) {
      a->setUnique(r.Unique);
      a->setUniqueName(r.UniqueName);
    }
    a->setForeignKey(false);
    a->setRelation_ID(relationId);
    made.append(a.get());
    table.addAttrib(std::move(a));
  }
  for (qsizetype i = 0; i < made.size(); ++i) made[i]->setCheckText(RenamedInCheck(attribs[i].CheckBedingung, columnOf));
}

void CTransferReceiver::AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& participants,
                                    const QString&, const QList<TAttribRec>& attribs) {
  if (count < 1 || count > 10) return;
  QList<CEntity*> tables;
  std::int64_t top = 0;
  std::int64_t left = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    CEntity* t = Project.getCEntity_Object_ID(participants[i].Entity_ID);
    tables.append(t);
    if (!t) continue;
    top += t->getTop();
    left += t->getLeft();
  }
  CEntity* link = newTable(name, name.left(8));
  link->setPKName(ownKeyName(*link));
  link->setTop(static_cast<std::int32_t>(top / count));
  link->setLeft(static_cast<std::int32_t>(left / count));
  CRelation* last = nullptr;
  for (std::int32_t i = 1; i <= count; ++i) {
    CEntity* t = tables[i - 1];
    if (!t) continue;
    const QString relationName = t->getName() + QLatin1Char('_') + link->getKurzName();
    auto relation =
        newRelation(freeModelName(relationName), freeModelName(QStringLiteral("FK_") + relationName), *t, *link, 1);
    copyKeys(*t, *link, *relation, true, true);
    // The parent side offers "C" and "Exakt" only: an optional participant ("C", "CM") is "C",
    // a mandatory one ("1", "M") "Exakt".
    const std::int32_t k = participants[i].Cardinality;
    relation->setParentCardinality(k == 0 || k == 1 ? k : CheckedAdd(k, -2));
    relation->setChildCardinality(k);
    last = Project.AddRelation(std::move(relation));
  }
  if (last) addRelationAttribs(*link, attribs, last->getObject_ID(), AttribHolder::kRelationTable);
  remeasure(*link);
}

void CTransferReceiver::AddRelationEx(const QString& name, const QString& fkName, std::int32_t parentCardinality,
                                      std::int32_t childCardinality, std::int32_t parentTable,
                                      std::int32_t childTable, const QString&, const QString&, const QString&,
                                      std::int32_t corner, const QList<TAttribRec>& attribs, bool weak) {
  CEntity* parent = Project.getCEntity_Object_ID(parentTable);
  CEntity* child = parent ? Project.getCEntity_Object_ID(childTable) : nullptr;
  if (!parent || !child) return;
  if (parentCardinality > 1 && childCardinality > 1) {
    // Many to many: a link table between the two. Its relations are named after the whole
    // foreign-key name, so that they stay apart where short names are cut alike.
    CEntity* link = newTable(name.isEmpty() ? parent->getName() + QLatin1Char('_') + child->getName() : name,
                             MakeKurzName(fkName));
    link->setPKName(ownKeyName(*link));
    // Below the lower of its two tables; TransferDone moves it clear of the others.
    const QRect p = boxOf(*parent);
    const QRect c = boxOf(*child);
    link->setTop(CheckedAdd(std::max(p.y() + p.height(), c.y() + c.height()), 50));
    link->setLeft(static_cast<std::int32_t>(
        std::floor((static_cast<double>(parent->getLeft()) + static_cast<double>(child->getLeft())) / 2)));
    const QString firstName = parent->getName() + QLatin1Char('_') + fkName;
    auto first = newRelation(freeModelName(firstName), freeModelName(QStringLiteral("FK_") + firstName), *parent,
                             *link, corner);
    copyKeys(*parent, *link, *first, true, false);
    addRelationAttribs(*link, attribs, first->getObject_ID(), AttribHolder::kLinkTable);
    first->setParentCardinality(childCardinality - 2);
    first->setChildCardinality(childCardinality);
    remeasure(*link);
    fileRelation(std::move(first));
    // An entity related with itself repeats the first relation's names: they give way.
    const QString secondName = child->getName() + QLatin1Char('_') + fkName;
    auto second = newRelation(freeModelName(secondName), freeModelName(QStringLiteral("FK_") + secondName), *child,
                              *link, corner);
    copyKeys(*child, *link, *second, true, false);
    remeasure(*link);
    second->setParentCardinality(parentCardinality - 2);
    second->setChildCardinality(parentCardinality);
    fileRelation(std::move(second));
    return;
  }
  const QString relationName = freeModelName(name);
  auto relation = newRelation(relationName, freeModelName(fkName), *parent, *child, corner);
  relation->setName(relationName);  // keeps its letter case
  copyKeys(*parent, *child, *relation, false, false);
  addRelationAttribs(*child, attribs, relation->getObject_ID(), AttribHolder::kChildTable);
  relation->setParentCardinality(parentCardinality);
  relation->setChildCardinality(childCardinality);
  relation->setWeakRelation(weak);
  remeasure(*child);
  fileRelation(std::move(relation));
}

}  // namespace L
