#include "logical/script/L_ModelCheck.h"

#include <QList>
#include <algorithm>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"

namespace L {

void FirstTwoPositions::add(const QString& name, std::int32_t position) {
  auto it = map_.find(name);
  if (it == map_.end()) {
    map_.insert(name, Pair{position, -1});
  } else if (it->second < 0) {
    it->second = position;
  }
}

std::int32_t FirstTwoPositions::nextAfterFirst(const QString& name, std::int32_t position) const {
  const auto it = map_.constFind(name);
  if (it == map_.cend() || it->first != position) return -1;
  return it->second;
}

namespace {

const QString kDuplicateCaption = QStringLiteral("Prüfung auf doppelte Namen");

// A record of the duplicate test; its text is only built for the pair that is reported.
struct NameRecord {
  enum Kind { Table, PKName, Check, Relation, FKName };
  Kind kind;
  const QString* name;
  const CEntity* table;
  const CAttrib* attrib;
  const CRelation* relation;
};

QString TypText(const NameRecord& r) {
  switch (r.kind) {
    case NameRecord::Table:
      return QStringLiteral("Entity: ") + r.table->getName();
    case NameRecord::PKName:
      return QStringLiteral("Entity PK_Name: ") + r.table->getPKName();
    case NameRecord::Check:
      return QStringLiteral("CheckBedingung des Attributs ") + r.attrib->getName() + QStringLiteral(" des Entity: ") +
             r.table->getName();
    case NameRecord::Relation:
      return QStringLiteral("Relation: ") + r.relation->getName();
    case NameRecord::FKName:
      return QStringLiteral("Relation FK-Name der Relation: ") + r.relation->getName();
  }
  return QString();
}

void Report(const QString& caption, const QString& text) { ShowMessageText(false, caption, text); }

// Of two positions that may be -1, the smaller real one; -1 when neither is.
std::int32_t FirstOf(std::int32_t a, std::int32_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

bool CModell::CheckModell() const {
  const std::int32_t tableCount = getEntityCount();
  const std::int32_t relationCount = getRelationCount();
  QList<const CEntity*> tables;
  QList<const CRelation*> relations;
  tables.reserve(tableCount);
  relations.reserve(relationCount);
  for (std::int32_t i = 0; i < tableCount; ++i) tables.append(getEntity(i));
  for (std::int32_t i = 0; i < relationCount; ++i) relations.append(getRelation(i));

  // 1. Primary-key constraint names.
  for (const CEntity* t : tables) {
    if (t->getPKName().isEmpty()) {
      Report(QStringLiteral("Prüfung auf PK_Name"),
             QStringLiteral("Kein Name für den Constraint PK gesetzt\r\nName: ") + t->getName());
      return false;
    }
  }

  // 2. Names the database holds once. The pairwise order reports the first record whose name
  // occurs again, paired with the next record of that name.
  QList<NameRecord> records;
  records.reserve(2 * tableCount + 2 * relationCount);
  for (const CEntity* t : tables) {
    records.append({NameRecord::Table, &t->getName(), t, nullptr, nullptr});
    if (!t->getPKName().isEmpty()) records.append({NameRecord::PKName, &t->getPKName(), t, nullptr, nullptr});
    for (std::int32_t k = t->getAttribCount() - 1; k >= 0; --k) {
      const CAttrib* a = t->getAttrib(k);
      if (a->getCheck()) records.append({NameRecord::Check, &a->getCheckName(), t, a, nullptr});
    }
  }
  for (const CRelation* r : relations) {
    records.append({NameRecord::Relation, &r->getName(), nullptr, nullptr, r});
    records.append({NameRecord::FKName, &r->getFK_Name(), nullptr, nullptr, r});
  }
  FirstTwoPositions names;
  names.reserve(records.size());
  for (qsizetype i = 0; i < records.size(); ++i) names.add(*records[i].name, static_cast<std::int32_t>(i));
  for (qsizetype i = 0; i < records.size(); ++i) {
    const std::int32_t j = names.nextAfterFirst(*records[i].name, static_cast<std::int32_t>(i));
    if (j < 0) continue;
    const NameRecord& a = records[i];
    const NameRecord& b = records[j];
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung in der Datenbank\r\nName1: ") + *a.name +
                                  QStringLiteral("\r\nTyp1 : ") + TypText(a) + QStringLiteral("\r\n\r\nName2: ") +
                                  *b.name + QStringLiteral("\r\nTyp2:  ") + TypText(b));
    return false;
  }

  // 3. Tables against each other: equal names, else equal short names.
  FirstTwoPositions tableNames;
  FirstTwoPositions shortNames;
  tableNames.reserve(tableCount);
  shortNames.reserve(tableCount);
  for (std::int32_t i = 0; i < tableCount; ++i) {
    tableNames.add(tables[i]->getName(), i);
    shortNames.add(tables[i]->getKurzName(), i);
  }
  for (std::int32_t i = 0; i < tableCount; ++i) {
    const std::int32_t byName = tableNames.nextAfterFirst(tables[i]->getName(), i);
    const std::int32_t j = FirstOf(byName, shortNames.nextAfterFirst(tables[i]->getKurzName(), i));
    if (j < 0) continue;
    const CEntity* a = tables[i];
    const CEntity* b = tables[j];
    if (j == byName) {
      Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung in den Entities\r\nName: ") + b->getName());
    } else {
      Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung (KurzName) in den Entities\r\nName: ") +
                                    a->getName() + QStringLiteral("   Kurzname: ") + a->getKurzName() +
                                    QStringLiteral("\r\nName: ") + b->getName() + QStringLiteral("   Kurzname: ") +
                                    b->getKurzName());
    }
    return false;
  }

  // 4. Relations against each other: equal names, else equal constraint names.
  FirstTwoPositions relationNames;
  FirstTwoPositions fkNames;
  relationNames.reserve(relationCount);
  fkNames.reserve(relationCount);
  for (std::int32_t i = 0; i < relationCount; ++i) {
    relationNames.add(relations[i]->getName(), i);
    fkNames.add(relations[i]->getFK_Name(), i);
  }
  for (std::int32_t i = 0; i < relationCount; ++i) {
    const std::int32_t byName = relationNames.nextAfterFirst(relations[i]->getName(), i);
    const std::int32_t j = FirstOf(byName, fkNames.nextAfterFirst(relations[i]->getFK_Name(), i));
    if (j < 0) continue;
    const CRelation* a = relations[i];
    const CRelation* b = relations[j];
    if (j == byName) {
      Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung (Name) in den Beziehungen\r\nName: ") +
                                    a->getName() + QStringLiteral("\r\nName: ") + b->getName());
    } else {
      Report(kDuplicateCaption,
             QStringLiteral("Doppelte Bezeichnung (FK_Constraint_Name) in den Beziehungen\r\nName: ") + a->getName() +
                 QStringLiteral("   Kurzname: ") + a->getFK_Name() + QStringLiteral("\r\nName: ") + b->getName() +
                 QStringLiteral("   Kurzname: ") + b->getFK_Name());
    }
    return false;
  }

  // 5. Lengths of relation and constraint names.
  const CDataBase_TypListe& catalogue = *getDataBase_TypListe();
  for (const CRelation* r : relations) {
    if (!catalogue.CheckNameLength(false, QStringLiteral("Relations"), r->getName())) return false;
    if (!catalogue.CheckNameLength(false, QStringLiteral("RelationsFK"), r->getFK_Name())) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Der Relationsname darf maximal %1 Zeichen lange sein").arg(catalogue.getMaxNameLength()) +
                       QStringLiteral("\r\nBitte mit Taste F6 ins Relationsmenü gehen und die Namen kürzen"));
      return false;
    }
  }
  return true;
}

bool CProject::CheckModell() const { return getModell()->CheckModell(); }

}  // namespace L
