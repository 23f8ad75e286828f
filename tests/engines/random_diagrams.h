#pragma once
// Conceptual diagrams drawn at random from what the conceptual dialogs allow, one per seed, and
// a readable description of each, so that a failing seed names its diagram.
//
// Names are as long as the dialogs take (30 characters); a proposal past that is cut by the
// user, as the dialog refuses it. The names the transfer composes from them are its own to keep
// within each target's maximum.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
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
  QString checkName;  // typed over the proposal; empty: as proposed
  QString checkText;  // typed over the proposal; empty: as proposed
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
  static const QList<QString> list = {"liefert an", "gehört zu", "bucht für",
                                      "prüft",      "teilt mit", "Öl für",
                                      "liefert regelmäßig an kunden"};
  return list;
}

// The name the dialogs keep, for length and duplicate decisions.
inline QString Clean(const QString& typed) {
  QString s = typed.toUpper();
  s.replace(QString::fromUtf8("Ä"), "AE").replace(QString::fromUtf8("Ö"), "OE").replace(QString::fromUtf8("Ü"), "UE");
  s.replace(QString::fromUtf8("ß"), "SS").replace(' ', '_');
  return s;
}

// A name draw makes that is not among those used yet (compared as cleaned); used from then on.
inline QString PickUnused(QSet<QString>& used, const std::function<QString()>& draw) {
  QString n;
  do n = draw();
  while (used.contains(Clean(n)));
  used.insert(Clean(n));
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

// A name of one to three words of the list, as long as the dialogs take at most (30 characters
// once cleaned).
inline QString LongName(Rng& r, const QList<QString>& words, bool lowerTail) {
  QString n = r.pick(words);
  const int more = r.chance(25) ? 1 + (r.chance(40) ? 1 : 0) : 0;
  for (int k = 0; k < more; ++k) n += lowerTail ? r.pick(words).toLower() : "_" + r.pick(words);
  while (Clean(n).size() > 30 || n.endsWith('_')) n.chop(1);
  return n;
}

// A name the dialogs take once they cut it to 30 characters, as a user cuts a refused proposal.
inline QString Fitted(const QString& name) {
  QString cut = name.left(30);
  while (cut.endsWith('_')) cut.chop(1);
  return cut;
}

// Conditions a user types for a relation's attributes instead of the proposed one: comparisons
// with another number of the relation, a list of values that are the attributes' names, in
// upper or lower case.
inline void DrawConditions(Rng& r, QList<AttrDraw>& attrs) {
  auto number = [](const AttrDraw& a) { return a.type == "INTEGER" || a.type == "FLOAT" || a.type == "NUMERIC"; };
  for (AttrDraw& a : attrs) {
    const bool text = a.type == "CHAR" || a.type == "VCHAR";
    if (!(number(a) && a.check) && !(text && r.chance(30))) continue;
    if (!r.chance(60)) continue;
    QList<const AttrDraw*> numbers;
    for (const AttrDraw& b : attrs) {
      if (&b != &a && number(b)) numbers << &b;
    }
    QString condition;
    if (text) {
      a.check = true;
      condition = "CHECK (" + Clean(a.name) + " IN ('" + Clean(r.pick(attrs).name) + "', '" + Clean(a.name) +
                  "', 'X'))";
    } else if (!numbers.isEmpty()) {
      condition = "CHECK (" + Clean(a.name) + " <= " + Clean(r.pick(numbers)->name) + " OR " + Clean(a.name) + " = 0)";
    } else {
      condition = "CHECK (" + Clean(a.name) + " >= 0)";
    }
    a.checkText = r.chance(40) ? condition.toLower() : condition;
  }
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
  QStringList multiChecks;  // the multi-valued attributes' check names, which relations share
  const int entityCount = 2 + r.below(5);
  QList<bool> keyless;
  for (int i = 0; i < entityCount; ++i) {
    EntityDraw e;
    e.name = PickUnused(names, [&] { return LongName(r, EntityWords(), true); });
    QString shortName = ProposeKurzName(Clean(e.name)).left(8);
    // The user types another short name when the proposal is taken.
    for (int n = 2; shorts.contains(shortName); ++n) shortName = shortName.left(7) + QString::number(n);
    shorts.insert(shortName);
    e.shortName = shortName;
    // A table drawn without key (a log) takes part in no relation and owns no multi-valued
    // attribute: the ERM check refuses it there.
    const int keys = r.chance(12) ? 0 : 1 + r.below(3);
    keyless << (keys == 0);
    QSet<QString> used;
    // An attribute of a name the entity has not yet; a check name another entity has is left off.
    auto drawOwn = [&](const QList<QString>& words, bool key) {
      const QString n = PickUnused(used, [&] { return LongName(r, words, false); });
      AttrDraw a = DrawAttr(r, n, key);
      const QString check = Fitted("CH_" + Clean(n));
      if (a.check && checks.contains(check)) a.check = false;
      if (a.check) checks.insert(check);
      return a;
    };
    for (int k = 0; k < keys; ++k) e.attrs << drawOwn(KeyWords(), true);
    // A table without any column is no table an engine makes: a log has at least one.
    const int others = r.below(5) + (keys == 0 ? 1 : 0);
    for (int k = 0; k < others; ++k) {
      AttrDraw a = drawOwn(AttrWords(), false);
      // The multi-valued fields propose entity_attribute and Rel_entity_attribute; a user keeps
      // them within the 30 characters the other names take.
      const QString table = Clean(e.name) + "_" + Clean(a.name);
      if (keys > 0 && table.size() <= 26 && !names.contains(table) && r.chance(10)) {
        a.multi = true;
        a.unique = false;
        names.insert(table);
        names.insert("REL_" + table);
        if (a.check) multiChecks << Fitted("CH_" + Clean(a.name));
      }
      e.attrs << a;
    }
    e.weak = r.chance(15);
    d.entities << e;
  }
  // A relation's names as the relation dialog keeps them: the logical name and "FK_" before it,
  // cut by the user to the 30 characters it takes.
  auto taken = [&](const QString& n) { return names.contains(n) || names.contains(Fitted("FK_" + n)); };
  auto fresh = [&](const QString& wanted) {
    if (!taken(Clean(wanted))) return wanted;
    for (int k = 2;; ++k) {
      QString v = r.pick(VerbWords());
      if (k > 3) v += QString("_%1").arg(k);
      if (!taken(Clean(v))) return v;
    }
  };
  auto relationAttrs = [&](bool manyToMany, bool ternary) {
    QList<AttrDraw> out;
    const int count = ternary ? r.below(4) : (r.chance(35) ? 1 + r.below(3) : 0);
    QSet<QString> used;
    for (int k = 0; k < count; ++k) {
      // Named as an entity's attribute now and then: the column and its check name meet theirs.
      const QString n = PickUnused(used, [&] {
        return Fitted((ternary || r.chance(50) ? QString() : QString("R_")) + LongName(r, AttrWords(), false));
      });
      AttrDraw a = DrawAttr(r, n, false);
      a.unique = a.unique && manyToMany;
      if (a.check && !multiChecks.isEmpty() && r.chance(40)) a.checkName = r.pick(multiChecks);
      out << a;
    }
    DrawConditions(r, out);
    return out;
  };
  QList<int> keyed;
  for (int k = 0; k < entityCount; ++k) {
    if (!keyless[k]) keyed << k;
  }
  // Binary relations: every cardinality pair the relation dialog takes, self relations, several
  // relations between one pair; weak relations only downwards in entity order or of an entity
  // with itself, so that keys of different entities do not contain each other.
  const int relationCount = keyed.size() < 2 ? 0 : r.below(7);
  QSet<int> weakSoFar;
  for (int i = 0; i < relationCount; ++i) {
    RelationDraw rel;
    QList<int> parents;
    for (int k : keyed) {
      if (!d.entities[k].weak) parents << k;
    }
    if (parents.isEmpty()) break;
    rel.parent = r.pick(parents);
    rel.child = r.chance(10) ? rel.parent : r.pick(keyed);
    // Chains of weak entities: a weak child of an entity that is weak by a relation so far, or
    // that entity with itself ("TEIL besteht aus TEIL").
    bool chain = false;
    bool weakSelf = false;
    if (!weakSoFar.isEmpty() && r.chance(30)) {
      const int middle = r.pick(weakSoFar.values());
      QList<int> below;
      for (int k : keyed) {
        if (k > middle) below << k;
      }
      if (!d.entities[middle].weak && r.chance(30)) {
        rel.parent = rel.child = middle;
        weakSelf = true;
      } else if (!d.entities[middle].weak && !below.isEmpty()) {
        rel.parent = middle;
        rel.child = r.pick(below);
        chain = true;
      }
    }
    const bool self = rel.parent == rel.child;
    do {
      rel.parentCard = r.below(4);
      rel.childCard = r.below(4);
    } while ((!self && rel.parentCard >= diagram::CM && rel.childCard <= diagram::One) ||
             ((chain || weakSelf) && rel.parentCard > diagram::One));
    const bool manyToMany = rel.parentCard >= diagram::CM && rel.childCard >= diagram::CM;
    const bool downwards = rel.child > rel.parent;
    rel.weak = chain || weakSelf || (downwards && rel.parentCard <= diagram::One && r.chance(40)) ||
               d.entities[rel.child].weak;
    if (rel.weak) weakSoFar.insert(rel.child);
    const QString proposed = Fitted(Clean(d.entities[rel.parent].name) + "_" + Clean(d.entities[rel.child].name));
    rel.logicalName = fresh(proposed);
    // The relation's own name is proposed as the logical one is, cut alike.
    if (rel.logicalName == proposed) rel.logicalName.clear();
    const QString logical = Clean(rel.logicalName.isEmpty() ? proposed : rel.logicalName);
    names.insert(logical);
    names.insert(Fitted("FK_" + logical));
    if (r.chance(30)) rel.typedName = r.pick(VerbWords()).toLower() + QString::fromUtf8(" für");
    rel.corner = 1 + r.below(4);
    rel.attrs = relationAttrs(manyToMany, false);
    d.relations << rel;
  }
  // A weak table's key holds the foreign keys of every relation into it from another entity:
  // those come from entities before it, so that no key holds itself.
  QSet<int> weakChildren;
  for (const RelationDraw& rel : d.relations) {
    if (rel.weak) weakChildren.insert(rel.child);
  }
  for (qsizetype i = d.relations.size() - 1; i >= 0; --i) {
    if (weakChildren.contains(d.relations[i].child) && d.relations[i].parent > d.relations[i].child) {
      d.relations.removeAt(i);
    }
  }
  // Any drawing order.
  for (qsizetype i = d.relations.size() - 1; i > 0; --i) d.relations.swapItemsAt(i, r.below(static_cast<int>(i) + 1));
  QList<int> strong;
  for (int k : keyed) {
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
    const QString proposed = Fitted(Clean(d.entities[t.a].name) + "_" + Clean(d.entities[t.b].name) + "_" +
                                    Clean(d.entities[t.c].name));
    t.name = fresh(proposed);
    if (t.name == proposed) t.name.clear();
    names.insert(Clean(t.name.isEmpty() ? proposed : t.name));
    for (int k = 0; k < 3; ++k) t.cards << r.below(4);
    t.attrs = relationAttrs(false, true);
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
        if (rel.child == e && rel.parent != e && !manyToMany) keys[e] += keys[rel.parent];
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
    x.checkName = a.checkName;
    x.checkText = a.checkText;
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
    if (a.check) s += " check" + (a.checkName.isEmpty() ? QString() : " " + a.checkName) +
                      (a.checkText.isEmpty() ? QString() : " '" + a.checkText + "'");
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
