#include "logical/script/L_ModelCheck.h"

#include <QHash>
#include <QList>
#include <algorithm>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"

namespace L {

// An open-addressing table that keeps each name's hash beside it: a probe compares the
// characters only when the hashes agree, which keeps the check fast on large models.
void FirstTwoPositions::reserve(qsizetype n) {
  std::size_t capacity = 16;
  while (capacity < static_cast<std::size_t>(n) * 2) capacity *= 2;
  if (capacity > slots_.size()) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(capacity);
    used_ = 0;
    for (const Slot& s : old) {
      if (s.first < 0) continue;
      Slot* slot = const_cast<Slot*>(find(s.name, s.hash));
      *slot = s;
      ++used_;
    }
  }
}

void FirstTwoPositions::grow() { reserve(qMax<qsizetype>(16, used_ * 2)); }

std::uint64_t FirstTwoPositions::Hash(QStringView name) { return qHash(name, std::size_t{0}); }

// The slot of that name, or the free slot where it would go.
const FirstTwoPositions::Slot* FirstTwoPositions::find(QStringView name, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.first < 0 || (s.hash == hash && s.name == name)) return &s;
  }
}

std::int32_t FirstTwoPositions::add(QStringView name, std::int32_t position) {
  if (static_cast<std::size_t>(used_ + 1) * 2 > slots_.size()) grow();
  const std::uint64_t hash = Hash(name);
  Slot* s = const_cast<Slot*>(find(name, hash));
  if (s->first < 0) {
    *s = Slot{hash, name, position, -1};
    ++used_;
    return -1;
  }
  if (s->second >= 0) return -1;
  s->second = position;
  return s->first;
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
  FirstRepeat repeat;
  for (qsizetype j = 0; j < records.size(); ++j) {
    const auto position = static_cast<std::int32_t>(j);
    repeat.offer(names.add(*records[j].name, position), position, 0);
  }
  if (repeat.found()) {
    const NameRecord& a = records[repeat.first];
    const NameRecord& b = records[repeat.second];
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung in der Datenbank\r\nName1: ") + *a.name +
                                  QStringLiteral("\r\nTyp1 : ") + TypText(a) + QStringLiteral("\r\n\r\nName2: ") +
                                  *b.name + QStringLiteral("\r\nTyp2:  ") + TypText(b));
    return false;
  }

  // 3. Tables against each other by short name. Equal table names, and in the relations'
  // step equal relation and constraint names, were all found above as names the database
  // holds once, so only the short names remain to be compared.
  FirstTwoPositions shortNames;
  shortNames.reserve(tableCount);
  repeat = FirstRepeat();
  for (std::int32_t j = 0; j < tableCount; ++j) repeat.offer(shortNames.add(tables[j]->getKurzName(), j), j, 0);
  if (repeat.found()) {
    const CEntity* a = tables[repeat.first];
    const CEntity* b = tables[repeat.second];
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung (KurzName) in den Entities\r\nName: ") +
                                  a->getName() + QStringLiteral("   Kurzname: ") + a->getKurzName() +
                                  QStringLiteral("\r\nName: ") + b->getName() + QStringLiteral("   Kurzname: ") +
                                  b->getKurzName());
    return false;
  }

  // 4. Lengths of relation and constraint names.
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
