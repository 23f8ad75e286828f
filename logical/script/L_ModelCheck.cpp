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

// An open-addressing table that keeps each name's hash beside its first position: a probe
// compares the characters only when the hashes agree.
namespace {
constexpr std::int32_t kFree = -1;
std::int32_t FirstOf(std::int32_t stored) { return stored >= 0 ? stored : -2 - stored; }
}  // namespace

void FirstTwoPositions::reserve(qsizetype n) {
  if (!external_ && static_cast<std::size_t>(n) > names_.size()) names_.resize(static_cast<std::size_t>(n));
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
    if (s.first == kFree || (s.hash == hash && nameAt(FirstOf(s.first)) == name)) return &s;
  }
}

std::int32_t FirstTwoPositions::add(QStringView name, std::int32_t position) {
  return add(name, position, Hash(name));
}

std::int32_t FirstTwoPositions::add(QStringView name, std::int32_t position, std::uint32_t hash) {
  const auto at = static_cast<std::size_t>(position);
  if (!external_ && at >= names_.size()) names_.resize(std::max(at + 1, names_.size() * 2));
  if (slots_.empty() || static_cast<std::size_t>(used_ + 1) * 3 > slots_.size() * 2) {
    rehash(std::max<std::size_t>(16, slots_.size() * 2));
  }
  Slot* s = find(name, hash);
  if (s->first == kFree) {
    if (!external_) names_[at] = name;
    *s = Slot{hash, position};
    ++used_;
    return -1;
  }
  if (s->first < 0) return -1;
  const std::int32_t first = s->first;
  s->first = -2 - first;
  return first;
}

std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const std::vector<QStringView>& names) {
  // The names lie scattered over the model's heap: hashing them all first, reading a little
  // ahead, lets their loads overlap instead of each waiting behind a table probe.
  const std::size_t count = names.size();
  constexpr std::size_t kAhead = 16;
  std::vector<std::uint32_t> hashes(count);
  for (std::size_t j = 0; j < count; ++j) {
    if (j + kAhead < count) __builtin_prefetch(names[j + kAhead].data());
    hashes[j] = FirstTwoPositions::Hash(names[j]);
  }
  FirstTwoPositions positions(names.data());
  positions.reserve(static_cast<qsizetype>(count));
  FirstRepeat repeat;
  for (std::size_t j = 0; j < count; ++j) {
    const auto position = static_cast<std::int32_t>(j);
    repeat.offer(positions.add(names[j], position, hashes[j]), position, 0);
  }
  return {repeat.first, repeat.second};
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

// The tables and relations lie scattered over the heap; asking for the next ones early lets
// their loads overlap on models too large for the cache.
constexpr std::int32_t kAhead = 8;
void Prefetch(const void* object) {
  const char* p = static_cast<const char*>(object);
  __builtin_prefetch(p);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 128);
  __builtin_prefetch(p + 192);
}

}  // namespace

// One walk over the tables and one over the relations gather what every step needs; the
// findings are then reported in the order of the steps.
bool CModell::CheckModell() const {
  const std::int32_t tableCount = getEntityCount();
  const std::int32_t relationCount = getRelationCount();
  const CDataBase_TypListe& catalogue = *getDataBase_TypListe();
  const std::int32_t maxLength = catalogue.getMaxNameLength();

  // Step 2's names the database holds once, in the pairwise order, and step 3's short names.
  std::vector<NameRecord> records;
  std::vector<QStringView> names;
  std::vector<QStringView> shortNames;
  records.reserve(static_cast<std::size_t>(2 * tableCount + 2 * relationCount));
  names.reserve(records.capacity());
  shortNames.reserve(static_cast<std::size_t>(tableCount));
  auto add = [&](const NameRecord& r) {
    records.push_back(r);
    names.push_back(r.name());
  };
  const EntityList& tables = getEntityList();
  for (std::int32_t i = 0; i < tableCount; ++i) {
    if (i + kAhead < tableCount) Prefetch(tables.at(i + kAhead));
    const CEntity* t = tables.at(i);
    // 1. Primary-key constraint names: the first table without one is reported before all else.
    if (t->getPKName().isEmpty()) {
      Report(QStringLiteral("Prüfung auf PK_Name"),
             QStringLiteral("Kein Name für den Constraint PK gesetzt\r\nName: ") + t->getName());
      return false;
    }
    add({NameRecord::Table, t, nullptr, nullptr});
    add({NameRecord::PKName, t, nullptr, nullptr});
    if (t->getCheckColumnCount() > 0) {
      for (std::int32_t k = t->getAttribCount() - 1; k >= 0; --k) {
        const CAttrib* a = t->getAttrib(k);
        if (a->getCheck()) add({NameRecord::Check, t, a, nullptr});
      }
    }
    shortNames.push_back(t->getKurzName());
  }
  std::int32_t firstTooLong = -1;
  const RelationList& relations = getRelationList();
  for (std::int32_t i = 0; i < relationCount; ++i) {
    if (i + kAhead < relationCount) Prefetch(relations.at(i + kAhead));
    const CRelation* r = relations.at(i);
    add({NameRecord::Relation, nullptr, nullptr, r});
    add({NameRecord::FKName, nullptr, nullptr, r});
    if (firstTooLong < 0 && (r->getName().size() > maxLength || r->getFK_Name().size() > maxLength)) firstTooLong = i;
  }

  // 2. The pairwise order reports the first record whose name occurs again, paired with the
  // next record of that name.
  if (const auto [i, j] = FirstRepeatedName(names); i >= 0) {
    const NameRecord& a = records[static_cast<std::size_t>(i)];
    const NameRecord& b = records[static_cast<std::size_t>(j)];
    Report(kDuplicateCaption, QStringLiteral("Doppelte Bezeichnung in der Datenbank\r\nName1: ") + a.name() +
                                  QStringLiteral("\r\nTyp1 : ") + TypText(a) + QStringLiteral("\r\n\r\nName2: ") +
                                  b.name() + QStringLiteral("\r\nTyp2:  ") + TypText(b));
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
  if (firstTooLong >= 0) {
    const CRelation* r = getRelation(firstTooLong);
    if (!catalogue.CheckNameLength(false, QStringLiteral("Relations"), r->getName())) return false;
    if (!catalogue.CheckNameLength(false, QStringLiteral("RelationsFK"), r->getFK_Name())) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Der Relationsname darf maximal %1 Zeichen lange sein").arg(maxLength) +
                       QStringLiteral("\r\nBitte mit Taste F6 ins Relationsmenü gehen und die Namen kürzen"));
      return false;
    }
  }
  return true;
}

bool CProject::CheckModell() const { return getModell()->CheckModell(); }

}  // namespace L
