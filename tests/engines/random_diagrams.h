#pragma once
// Conceptual diagrams drawn at random from what the conceptual dialogs allow, one per seed, and
// a readable description of each, so that a failing seed names its diagram.
//
// Every name the transfer composes stays within the shortest maximum of the four targets
// (Firebird's 31 characters): a name over it is the logical check's name-length finding, which
// stops the check before the engine sees the model, so a seed with such a name would test nothing
// else. Entity names therefore have at most 16 characters (the foreign-key name "FK_" + entity +
// "__" + an 8-character short name, "_2" for a self many-to-many), key attributes at most 9 (a key
// name of three of them), a multi-valued attribute's entity and name together at most 23
// ("FK_Rel_" + entity + "_" + attribute) and ternary labels at most 16.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <random>

#include "engines/transferred_kinds.h"
#include "support/DiagramBuilder.h"

namespace randomdiagram {

struct AttrDraw {
  QString name;  // as typed
  QString type;  // conceptual type
  std::int32_t length = -1;
  std::int32_t scale = -1;
  bool key = false;
  bool notNull = false;
  bool check = false;
  bool unique = false;
  QString defaultText;
  bool multi = false;
};

struct EntityDraw {
  QString name;  // as typed
  QString shortName;
  bool weak = false;  // the entity dialog's weak-entity box
  QList<AttrDraw> attrs;
};

struct RelationDraw {
  int parent = 0;
  int child = 0;
  std::int32_t parentCard = 0;
  std::int32_t childCard = 0;
  bool weak = false;
  QString logicalName;  // empty: as proposed
  QString typedName;    // the relation's own name, as typed; empty: as proposed
  std::int32_t corner = 1;
  QList<AttrDraw> attrs;
};

struct TernaryDraw {
  int a = 0, b = 0, c = 0;
  QString label;
  QString name;  // empty: as proposed
  QList<std::int32_t> cards;
  QList<AttrDraw> attrs;
};

struct Diagram {
  std::uint32_t seed = 0;
  QList<EntityDraw> entities;
  QList<RelationDraw> relations;  // in drawing order
  QList<TernaryDraw> ternaries;
};

namespace detail {

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : g_(seed) {}
  // 0 to n - 1, the same on every standard library.
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const QList<T>& list) {
    return list[below(static_cast<int>(list.size()))];
  }

 private:
  std::mt19937 g_;
};

// Names the dialogs take on every target: no reserved word of any of the four definitions or
// engines. Umlauts grow into two letters when the dialogs clean a name.
inline const QList<QString>& EntityWords() {
  static const QList<QString> list = {
      "Kunde",      "Artikel",   "Lieferant",  "Größe",     "Übung",     "Bestellung", "Mitarbeiterin",
      "Straßenzug", "Lager",     "Fahrzeug",   "Prüfung",   "Ölwechsel", "Abteilung",  "Rechnungsposten",
      "Projekt",    "Gebäude",   "Raum",       "Wartung",   "Buchung",   "Zählerstand", "Geschäftspartner"};
  return list;
}
inline const QList<QString>& KeyWords() {
  static const QList<QString> list = {"NR", "LFD", "KENNZ", "SCHLÜSSEL", "JAHRGANG", "KÜRZEL", "ZEICHEN", "ORDNUNG"};
  return list;
}
inline const QList<QString>& AttrWords() {
  static const QList<QString> list = {"MENGE",      "PREIS",       "BEZEICHNUNG", "BEMERKUNG",  "GRÖSSE",
                                      "ÄNDERUNG_AM", "STRASSE",    "GUELTIG_BIS", "LIEFERZEIT", "RABATT",
                                      "GEWICHT",    "FARBE",       "TELEFON",     "ANSCHRIFT",  "BETRAG",
                                      "STÜCKZAHL",  "ERFASST_AM",  "HINWEIS"};
  return list;
}
inline const QList<QString>& VerbWords() {
  static const QList<QString> list = {"BESTELLT", "LIEFERT",  "ENTHÄLT", "BETREUT", "GEHÖRT_ZU",
                                      "VERWALTET", "NUTZT",   "PRÜFT",   "ERSETZT", "FOLGT_AUF"};
  return list;
}
inline const QList<QString>& Labels() {
  static const QList<QString> list = {"liefert an", "gehört zu", "bucht für", "prüft", "teilt mit", "Öl für"};
  return list;
}

// The name the dialogs keep, for length and duplicate decisions.
inline QString Clean(const QString& typed) {
  QString s = typed.toUpper();
  s.replace(QString::fromUtf8("Ä"), "AE").replace(QString::fromUtf8("Ö"), "OE").replace(QString::fromUtf8("Ü"), "UE");
  s.replace(QString::fromUtf8("ß"), "SS").replace(' ', '_');
  return s;
}

// A word of the list that is not among those used yet; used from then on.
inline QString PickUnused(Rng& r, const QList<QString>& words, QSet<QString>& used) {
  QString n;
  do n = r.pick(words);
  while (used.contains(n));
  used.insert(n);
  return n;
}

inline AttrDraw DrawAttr(Rng& r, const QString& name, bool key) {
  AttrDraw a;
  a.name = name;
  a.type = r.pick(transfer::ConceptualTypes());
  a.key = key;
  if (a.type == "CHAR" || a.type == "VCHAR") a.length = key ? 1 + r.below(20) : (r.chance(20) ? 255 : 1 + r.below(80));
  if (a.type == "NUMERIC") {
    a.length = 1 + r.below(18);
    a.scale = r.below(a.length + 1);
  }
  const bool number = a.type == "INTEGER" || a.type == "FLOAT" || a.type == "NUMERIC";
  // The proposed condition compares with 0: a user ticks it for numbers, keys included.
  a.check = number && r.chance(30);
  if (!key) {
    a.notNull = r.chance(25);
    a.unique = r.chance(15);
  }
  if (r.chance(key ? 15 : 35)) {
    const QHash<QString, QString> values = {{"INTEGER", "7"},       {"FLOAT", "1.5"},        {"NUMERIC", "0"},
                                            {"CHAR", "x"},          {"VCHAR", "Grüße"},       {"DATE", "2020-01-31"},
                                            {"TIME", "10:30:00"},   {"TIMESTAMP", "2020-01-31 10:30:00"},
                                            {"CURRENCY", "12.5"}};
    a.defaultText = values.value(a.type);
    // A user types a default the column can hold.
    if ((a.type == "CHAR" || a.type == "VCHAR") && a.length < a.defaultText.size()) a.defaultText = "x";
  }
  return a;
}

}  // namespace detail

inline Diagram Draw(std::uint32_t seed) {
  using namespace detail;
  Rng r(seed);
  Diagram d;
  d.seed = seed;
  QSet<QString> names;   // every name of the logical model's tables and relations so far
  QSet<QString> shorts;  // the entities' short names
  // The entities' check names, which the logical check wants once: the ERM check names a second
  // one and the user renames it. Relations' attributes take any check name; the transfer makes
  // them distinct.
  QSet<QString> checks;
  const int entityCount = 2 + r.below(5);
  for (int i = 0; i < entityCount; ++i) {
    EntityDraw e;
    do {
      e.name = r.pick(EntityWords());
      // Long names: a word and a second one, cut to what every composed name allows.
      if (r.chance(30)) e.name += r.pick(EntityWords()).toLower();
      e.name = e.name.left(16);
      while (Clean(e.name).size() > 16) e.name.chop(1);
    } while (names.contains(Clean(e.name)));
    names.insert(Clean(e.name));
    QString shortName = ProposeKurzName(Clean(e.name)).left(8);
    // The user types another short name when the proposal is taken.
    for (int n = 2; shorts.contains(shortName); ++n) shortName = shortName.left(7) + QString::number(n);
    shorts.insert(shortName);
    e.shortName = shortName;
    const int keys = 1 + r.below(3);
    QSet<QString> used;
    // An attribute of a name the entity has not yet; a check name another entity has is left off.
    auto drawOwn = [&](const QStringList& words, bool key) {
      const QString n = PickUnused(r, words, used);
      AttrDraw a = DrawAttr(r, n, key);
      if (a.check && checks.contains("CH_" + Clean(n))) a.check = false;
      if (a.check) checks.insert("CH_" + Clean(n));
      return a;
    };
    for (int k = 0; k < keys; ++k) e.attrs << drawOwn(KeyWords(), true);
    const int others = r.below(5);
    for (int k = 0; k < others; ++k) {
      AttrDraw a = drawOwn(AttrWords(), false);
      const QString& n = a.name;
      if (Clean(e.name).size() + Clean(n).size() <= 23 && r.chance(10)) {
        a.multi = true;
        a.unique = false;
        names.insert(Clean(e.name) + "_" + Clean(n));
        names.insert("REL_" + Clean(e.name) + "_" + Clean(n));
      }
      e.attrs << a;
    }
    e.weak = r.chance(15);
    d.entities << e;
  }
  auto fresh = [&](const QString& wanted) {
    QString n = Clean(wanted);
    if (n.size() <= 27 && !names.contains(n) && !names.contains("FK_" + n)) return wanted;
    for (int k = 2;; ++k) {
      QString v = r.pick(VerbWords());
      if (k > 3) v += QString("_%1").arg(k);
      if (!names.contains(Clean(v)) && !names.contains("FK_" + Clean(v))) return v;
    }
  };
  // Binary relations: every cardinality pair the relation dialog takes, self relations, several
  // relations between one pair; weak relations only downwards in entity order, so that keys do
  // not contain each other.
  const int relationCount = r.below(7);
  QSet<int> weakSoFar;
  for (int i = 0; i < relationCount; ++i) {
    RelationDraw rel;
    QList<int> parents;
    for (int k = 0; k < entityCount; ++k) {
      if (!d.entities[k].weak) parents << k;
    }
    if (parents.isEmpty()) break;
    rel.parent = r.pick(parents);
    rel.child = r.chance(10) ? rel.parent : r.below(entityCount);
    // Chains of weak entities: a weak child of an entity that is weak by a relation so far.
    bool chain = false;
    if (!weakSoFar.isEmpty() && r.chance(30)) {
      const int middle = r.pick(weakSoFar.values());
      if (!d.entities[middle].weak && middle + 1 < entityCount) {
        rel.parent = middle;
        rel.child = middle + 1 + r.below(entityCount - middle - 1);
        chain = true;
      }
    }
    const bool self = rel.parent == rel.child;
    do {
      rel.parentCard = r.below(4);
      rel.childCard = r.below(4);
    } while ((!self && rel.parentCard >= diagram::CM && rel.childCard <= diagram::One) ||
             (chain && rel.parentCard > diagram::One));
    const bool manyToMany = rel.parentCard >= diagram::CM && rel.childCard >= diagram::CM;
    const bool downwards = rel.child > rel.parent;
    rel.weak = chain || (downwards && rel.parentCard <= diagram::One && r.chance(40)) || d.entities[rel.child].weak;
    if (rel.weak) weakSoFar.insert(rel.child);
    const QString proposed = Clean(d.entities[rel.parent].name) + "_" + Clean(d.entities[rel.child].name);
    rel.logicalName = fresh(proposed);
    if (manyToMany) {
      // The link table's relations are named entity + "__" + the foreign-key name: the user
      // shortens the relation's name until they fit ("_2" for the second of a self relation).
      const int limit = 23 - static_cast<int>(std::max(Clean(d.entities[rel.parent].name).size(),
                                                       Clean(d.entities[rel.child].name).size())) -
                        (self ? 2 : 0);
      for (int k = 1; Clean(rel.logicalName).size() > limit || (k > 1 && names.contains(Clean(rel.logicalName)));
           ++k) {
        const QString number = k > 1 ? QString::number(k) : QString();
        rel.logicalName = Clean(r.pick(VerbWords())).left(limit - number.size()) + number;
      }
    }
    if (rel.logicalName == proposed) rel.logicalName.clear();
    names.insert(Clean(rel.logicalName.isEmpty() ? proposed : rel.logicalName));
    names.insert("FK_" + Clean(rel.logicalName.isEmpty() ? proposed : rel.logicalName));
    if (r.chance(30)) rel.typedName = r.pick(VerbWords()).toLower() + QString::fromUtf8(" für");
    rel.corner = 1 + r.below(4);
    const int attrs = r.chance(35) ? 1 + r.below(3) : 0;
    QSet<QString> used;
    for (int k = 0; k < attrs; ++k) {
      AttrDraw a = DrawAttr(r, "R_" + PickUnused(r, AttrWords(), used).left(12), false);
      a.unique = a.unique && manyToMany;
      rel.attrs << a;
    }
    d.relations << rel;
  }
  // A weak table's key holds the foreign keys of every relation into it: relations into a weak
  // entity come from entities before it, so that no key holds itself.
  QSet<int> weakChildren;
  for (const RelationDraw& rel : d.relations) {
    if (rel.weak) weakChildren.insert(rel.child);
  }
  for (qsizetype i = d.relations.size() - 1; i >= 0; --i) {
    if (weakChildren.contains(d.relations[i].child) && d.relations[i].parent >= d.relations[i].child) {
      d.relations.removeAt(i);
    }
  }
  // Any drawing order.
  for (qsizetype i = d.relations.size() - 1; i > 0; --i) d.relations.swapItemsAt(i, r.below(static_cast<int>(i) + 1));
  QList<int> strong;
  for (int k = 0; k < entityCount; ++k) {
    if (!d.entities[k].weak) strong << k;
  }
  const int ternaryCount = strong.size() >= 3 && r.chance(40) ? 1 + r.below(2) : 0;
  for (int i = 0; i < ternaryCount; ++i) {
    TernaryDraw t;
    QList<int> pool = strong;
    t.a = pool.takeAt(r.below(static_cast<int>(pool.size())));
    t.b = pool.takeAt(r.below(static_cast<int>(pool.size())));
    t.c = pool.takeAt(r.below(static_cast<int>(pool.size())));
    t.label = r.pick(Labels());
    const QString proposed = Clean(d.entities[t.a].name) + "_" + Clean(d.entities[t.b].name) + "_" +
                             Clean(d.entities[t.c].name);
    t.name = fresh(proposed);
    if (t.name == proposed) t.name.clear();
    names.insert(Clean(t.name.isEmpty() ? proposed : t.name));
    for (int k = 0; k < 3; ++k) t.cards << r.below(4);
    const int attrs = r.below(4);
    QSet<QString> used;
    for (int k = 0; k < attrs; ++k) {
      AttrDraw a = DrawAttr(r, PickUnused(r, AttrWords(), used).left(12), false);
      a.unique = false;
      t.attrs << a;
    }
    d.ternaries << t;
  }
  // MariaDB and Firebird take no key of more than 16 columns: a user whose weak entities and
  // link tables would need more draws fewer relations.
  for (;;) {
    QList<int> keys;
    for (int e = 0; e < entityCount; ++e) {
      int n = 0;
      for (const AttrDraw& a : d.entities[e].attrs) n += a.key ? 1 : 0;
      keys << n;
    }
    QSet<int> weakTables;
    for (const RelationDraw& rel : d.relations) {
      if (rel.weak) weakTables.insert(rel.child);
    }
    // Relations into a weak table come from entities before it: its key is known in entity order.
    int over = -1;
    for (int e = 0; e < entityCount && over < 0; ++e) {
      for (qsizetype i = 0; i < d.relations.size() && weakTables.contains(e); ++i) {
        const RelationDraw& rel = d.relations[i];
        const bool manyToMany = rel.parentCard >= diagram::CM && rel.childCard >= diagram::CM;
        if (rel.child == e && !manyToMany) keys[e] += keys[rel.parent];
        if (keys[e] > 16) over = static_cast<int>(i);
      }
    }
    for (qsizetype i = 0; i < d.relations.size() && over < 0; ++i) {
      const RelationDraw& rel = d.relations[i];
      const bool manyToMany = rel.parentCard >= diagram::CM && rel.childCard >= diagram::CM;
      if (manyToMany && keys[rel.parent] + keys[rel.child] > 16) over = static_cast<int>(i);
    }
    if (over >= 0) {
      d.relations.removeAt(over);
      continue;
    }
    for (qsizetype i = d.ternaries.size() - 1; i >= 0; --i) {
      const TernaryDraw& t = d.ternaries[i];
      if (keys[t.a] + keys[t.b] + keys[t.c] > 16) d.ternaries.removeAt(i);
    }
    for (int e = 0; e < entityCount; ++e) {
      for (AttrDraw& a : d.entities[e].attrs) a.multi = a.multi && keys[e] < 16;
    }
    return d;
  }
}

// The diagram drawn for the target: its types mapped as a user maps them.
inline void Build(K::CProject& project, const Diagram& d, const QString& def) {
  diagram::Builder b(project);
  auto attr = [&def](const AttrDraw& a) {
    const transfer::Picked p = transfer::UserType(def, a.type, a.length, a.scale);
    diagram::Attr x = diagram::Plain(a.name, p.type, p.length, p.scale);
    x.key = a.key;
    x.notNull = a.notNull;
    x.check = a.check;
    x.unique = a.unique;
    x.defaultText = a.defaultText;
    x.multi = a.multi;
    return x;
  };
  auto attrs = [&](const QList<AttrDraw>& list) {
    QList<diagram::Attr> out;
    for (const AttrDraw& a : list) out << attr(a);
    return out;
  };
  QList<K::CEntity*> entities;
  for (const EntityDraw& e : d.entities) entities << b.entity(e.name, attrs(e.attrs), e.weak, e.shortName);
  for (const RelationDraw& r : d.relations) {
    b.relation(entities[r.parent], entities[r.child], r.parentCard, r.childCard, r.weak, r.logicalName, attrs(r.attrs),
               r.typedName, r.corner);
  }
  for (const TernaryDraw& t : d.ternaries) {
    b.ternary(entities[t.a], entities[t.b], entities[t.c], t.label, attrs(t.attrs), t.name, t.cards);
  }
}

// The diagram in words.
inline QString Describe(const Diagram& d) {
  static const char* cards[] = {"C", "1", "CM", "M"};
  auto attr = [](const AttrDraw& a) {
    QString s = (a.key ? "*" : "") + a.name + " " + a.type;
    if (a.length >= 0) s += QString("(%1%2)").arg(a.length).arg(a.scale >= 0 ? QString(",%1").arg(a.scale) : QString());
    if (a.notNull) s += " not null";
    if (!a.defaultText.isEmpty()) s += " default '" + a.defaultText + "'";
    if (a.check) s += " check";
    if (a.unique) s += " unique";
    if (a.multi) s += " multi-valued";
    return s;
  };
  auto list = [&](const QList<AttrDraw>& attrs) {
    QStringList out;
    for (const AttrDraw& a : attrs) out << attr(a);
    return out.join(", ");
  };
  QStringList lines;
  lines << QString("diagram of seed %1").arg(d.seed);
  for (const EntityDraw& e : d.entities) {
    lines << QString("  entity %1 (short %2)%3: %4").arg(e.name, e.shortName, e.weak ? " weak" : "", list(e.attrs));
  }
  lines << "  relations in drawing order:";
  for (const RelationDraw& r : d.relations) {
    lines << QString("  %1 -> %2 %3:%4%5%6%7 corner %8%9")
                 .arg(d.entities[r.parent].name, d.entities[r.child].name, cards[r.parentCard], cards[r.childCard])
                 .arg(r.weak ? " weak" : "")
                 .arg(r.logicalName.isEmpty() ? QString() : " named " + r.logicalName)
                 .arg(r.typedName.isEmpty() ? QString() : " typed '" + r.typedName + "'")
                 .arg(r.corner)
                 .arg(r.attrs.isEmpty() ? QString() : " {" + list(r.attrs) + "}");
  }
  for (const TernaryDraw& t : d.ternaries) {
    lines << QString("  ternary %1, %2, %3 %4:%5:%6 label '%7'%8%9")
                 .arg(d.entities[t.a].name, d.entities[t.b].name, d.entities[t.c].name, cards[t.cards[0]],
                      cards[t.cards[1]], cards[t.cards[2]], t.label)
                 .arg(t.name.isEmpty() ? QString() : " named " + t.name)
                 .arg(t.attrs.isEmpty() ? QString() : " {" + list(t.attrs) + "}");
  }
  return lines.join("\n");
}

}  // namespace randomdiagram
