#include "logical/script/L_ModelCheck.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_IndexNames.h"

namespace L {

// An open-addressing table that keeps each name's hash beside its first position: a probe
// compares the characters only when the hashes agree.
namespace {
constexpr std::int32_t kFree = -1;
std::int32_t FirstOf(std::int32_t stored) { return stored >= 0 ? stored : -2 - stored; }
}  // namespace

void FirstTwoPositions::reserve(qsizetype n) {
  std::size_t capacity = 16;
  while (capacity < static_cast<std::size_t>(n) + static_cast<std::size_t>(n) / 2) capacity *= 2;
  if (capacity > slots_.size()) rehash(capacity);
}

void FirstTwoPositions::rehash(std::size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  const std::size_t mask = capacity - 1;
  for (const Slot& s : old) {
    if (s.first == kFree) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].first != kFree) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

std::uint32_t FirstTwoPositions::Hash(QStringView name) {
  const std::size_t h = qHash(name, std::size_t{0});
  return static_cast<std::uint32_t>(h ^ (static_cast<std::uint64_t>(h) >> 32));
}

// The slot of that name, or the free slot where it would go.
FirstTwoPositions::Slot* FirstTwoPositions::find(QStringView name, std::uint32_t hash) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.first == kFree || (s.hash == hash && names_[FirstOf(s.first)] == name)) return &s;
  }
}

std::int32_t FirstTwoPositions::add(std::int32_t position, std::uint32_t hash) {
  if (slots_.empty() || static_cast<std::size_t>(used_ + 1) * 3 > slots_.size() * 2) {
    rehash(std::max<std::size_t>(16, slots_.size() * 2));
  }
  Slot* s = find(names_[position], hash);
  if (s->first == kFree) {
    *s = Slot{hash, position};
    ++used_;
    return -1;
  }
  if (s->first < 0) return -1;
  const std::int32_t first = s->first;
  s->first = -2 - first;
  return first;
}

std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const HashedNames& names) {
  const std::size_t count = names.names.size();
  FirstTwoPositions positions(names.names.data());
  positions.reserve(static_cast<qsizetype>(count));
  FirstRepeat repeat;
  for (std::size_t j = 0; j < count; ++j) {
    const auto position = static_cast<std::int32_t>(j);
    repeat.offer(positions.add(position, names.hashes[j]), position, 0);
  }
  return {repeat.first, repeat.second};
}

std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const std::vector<QStringView>& names) {
  // The texts lie scattered over the heap: reading a little ahead lets their loads overlap.
  constexpr std::size_t kAhead = 16;
  HashedNames hashed;
  hashed.reserve(names.size());
  for (std::size_t j = 0; j < names.size(); ++j) {
    if (j + kAhead < names.size()) __builtin_prefetch(names[j + kAhead].data());
    hashed.add(names[j]);
  }
  return FirstRepeatedName(hashed);
}

namespace {

const QString kDuplicateCaption = QStringLiteral("Prüfung auf doppelte Namen");

// A record of the duplicate test; its text is only built for the pair that is reported.
struct NameRecord {
  enum Kind { Table, PKName, Check, Relation, FKName };
  Kind kind;
  const CEntity* table;
  const CAttrib* attrib;
  const CRelation* relation;
  const QString& name() const {
    switch (kind) {
      case Table:
        return table->getName();
      case PKName:
        return table->getPKName();
      case Check:
        return attrib->getCheckName();
      case Relation:
        return relation->getName();
      case FKName:
        return relation->getFK_Name();
    }
    return table->getName();
  }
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

// The tables, relations and their names lie scattered over the heap. The walk asks for the
// objects two steps ahead and for their names one step ahead, so that on models too large
// for the cache the loads overlap and each name is hashed while its text is at hand.
constexpr std::int32_t kAhead = 8;
void PrefetchObject(const void* object) {
  const char* p = static_cast<const char*>(object);
  __builtin_prefetch(p);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 128);
}
void PrefetchText(const QString& text) { __builtin_prefetch(text.constData()); }

// The names the database holds once, in the pairwise order: each table's name, key name and
// check names (last column first), then each relation's name and constraint name. fn returns
// false to end the walk.
template <typename Fn>
void ForEachName(const CModell& model, Fn&& fn) {
  const EntityList& tables = model.getEntityList();
  const auto tableCount = static_cast<std::int32_t>(tables.size());
  for (std::int32_t i = 0; i < tableCount; ++i) {
    if (i + 2 * kAhead < tableCount) PrefetchObject(tables.at(i + 2 * kAhead));
    if (i + kAhead < tableCount) {
      const CEntity* next = tables.at(i + kAhead);
      PrefetchText(next->getName());
      PrefetchText(next->getPKName());
      PrefetchText(next->getKurzName());
    }
    const CEntity* t = tables.at(i);
    if (!fn(NameRecord{NameRecord::Table, t, nullptr, nullptr})) return;
    if (!fn(NameRecord{NameRecord::PKName, t, nullptr, nullptr})) return;
    if (t->getCheckColumnCount() == 0) continue;
    for (std::int32_t k = t->getAttribCount() - 1; k >= 0; --k) {
      const CAttrib* a = t->getAttrib(k);
      if (a->getCheck() && !fn(NameRecord{NameRecord::Check, t, a, nullptr})) return;
    }
  }
  const RelationList& relations = model.getRelationList();
  const auto relationCount = static_cast<std::int32_t>(relations.size());
  for (std::int32_t i = 0; i < relationCount; ++i) {
    if (i + 2 * kAhead < relationCount) PrefetchObject(relations.at(i + 2 * kAhead));
    if (i + kAhead < relationCount) {
      const CRelation* next = relations.at(i + kAhead);
      PrefetchText(next->getName());
      PrefetchText(next->getFK_Name());
    }
    const CRelation* r = relations.at(i);
    if (!fn(NameRecord{NameRecord::Relation, nullptr, nullptr, r})) return;
    if (!fn(NameRecord{NameRecord::FKName, nullptr, nullptr, r})) return;
  }
}

// The first name the script writes that is longer than the system allows, in table order:
// the key name, the check and unique names of each column, the name of the table's index.
std::optional<QString> FirstNameTooLong(const CModell& model, std::int32_t maxLength) {
  const EntityList& tables = model.getEntityList();
  // Index names are cut to fit; only where the number that keeps two of them apart may not
  // fit into the cut name are they worked out.
  std::optional<IndexNames> indexNames;
  if (IndexNames::CanOutgrow(maxLength, tables.size())) {
    indexNames.emplace(maxLength);
    for (const CEntity* t : tables) indexNames->reserve(*t);
  }
  const auto tableCount = static_cast<std::int32_t>(tables.size());
  for (std::int32_t i = 0; i < tableCount; ++i) {
    if (i + kAhead < tableCount) PrefetchObject(tables.at(i + kAhead));
    const CEntity* t = tables.at(i);
    if (t->getPKName().size() > maxLength) return t->getPKName();
    const std::int32_t columns = t->getCheckColumnCount() + t->getUniqueColumnCount() > 0 ? t->getAttribCount() : 0;
    for (std::int32_t k = 0; k < columns; ++k) {
      const CAttrib* a = t->getAttrib(k);
      if (a->getCheck() && a->getCheckName().trimmed().size() > maxLength) return a->getCheckName().trimmed();
      if (a->getUnique() && a->getUniqueName().size() > maxLength) return a->getUniqueName();
    }
    if (indexNames && HasUniqueIndex(*t)) {
      QString name = indexNames->take(t->getName());
      if (name.size() > maxLength) return name;
    }
  }
  return std::nullopt;
}

}  // namespace

// One walk over the model gathers what every step needs; the findings are then reported in
// the order of the steps.
bool CModell::CheckModell() const {
  const CDataBase_TypListe& catalogue = *getDataBase_TypListe();
  const std::int32_t maxLength = catalogue.getMaxNameLength();

  HashedNames names;
  HashedNames shortNames;
  names.reserve(static_cast<std::size_t>(2 * getEntityCount() + 2 * getRelationCount()));
  shortNames.reserve(static_cast<std::size_t>(getEntityCount()));
  const CEntity* withoutKeyName = nullptr;
  const CRelation* firstTooLong = nullptr;
  ForEachName(*this, [&](const NameRecord& r) {
    if (r.kind == NameRecord::Table) {
      if (r.table->getPKName().isEmpty()) {
        withoutKeyName = r.table;
        return false;
      }
      shortNames.add(r.table->getKurzName());
    } else if (r.kind == NameRecord::Relation && !firstTooLong &&
               (r.relation->getName().size() > maxLength || r.relation->getFK_Name().size() > maxLength)) {
      firstTooLong = r.relation;
    }
    names.add(r.name());
    return true;
  });

  // 1. Primary-key constraint names.
  if (withoutKeyName) {
    Report(QStringLiteral("Prüfung auf PK_Name"),
           QStringLiteral("Kein Name für den Constraint PK gesetzt\r\nName: ") + withoutKeyName->getName());
    return false;
  }

  // 2. The pairwise order reports the first record whose name occurs again, paired with the
  // next record of that name.
  if (const auto [i, j] = FirstRepeatedName(names); i >= 0) {
    std::int32_t position = 0;
    std::optional<NameRecord> a;
    std::optional<NameRecord> b;
    ForEachName(*this, [&](const NameRecord& r) {
      if (position == i) a = r;
      if (position == j) b = r;
      return position++ < j;
    });
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung in der Datenbank\r\nName1: ") + a->name() +
                                  QStringLiteral("\r\nTyp1 : ") + TypText(*a) + QStringLiteral("\r\n\r\nName2: ") +
                                  b->name() + QStringLiteral("\r\nTyp2:  ") + TypText(*b));
    return false;
  }

  // 3. Tables against each other by short name. Equal table names, and in the relations'
  // step equal relation and constraint names, were all found above as names the database
  // holds once, so only the short names remain to be compared.
  if (const auto [i, j] = FirstRepeatedName(shortNames); i >= 0) {
    const CEntity* a = getEntity(i);
    const CEntity* b = getEntity(j);
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung (KurzName) in den Entities\r\nName: ") +
                                  a->getName() + QStringLiteral("   Kurzname: ") + a->getKurzName() +
                                  QStringLiteral("\r\nName: ") + b->getName() + QStringLiteral("   Kurzname: ") +
                                  b->getKurzName());
    return false;
  }

  // 4. Lengths of relation and constraint names.
  if (const CRelation* r = firstTooLong) {
    if (!catalogue.CheckNameLength(false, QStringLiteral("Relations"), r->getName())) return false;
    if (!catalogue.CheckNameLength(false, QStringLiteral("RelationsFK"), r->getFK_Name())) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Der Relationsname darf maximal %1 Zeichen lange sein").arg(maxLength) +
                       QStringLiteral("\r\nBitte mit Taste F6 ins Relationsmenü gehen und die Namen kürzen"));
      return false;
    }
  }

  // 5. Every other name the script writes.
  if (const std::optional<QString> name = FirstNameTooLong(*this, maxLength)) {
    Report(QStringLiteral("Prüfung auf Namenslänge"),
           QStringLiteral("Der Name ist länger als %1 Zeichen\r\nName: ").arg(maxLength) + *name);
    return false;
  }
  return true;
}

bool CProject::CheckModell() const { return getModell()->CheckModell(); }

}  // namespace L
