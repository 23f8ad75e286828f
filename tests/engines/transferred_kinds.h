#pragma once
// Conceptual diagrams of every kind a user draws, built the way the conceptual dialogs store
// them and turned into logical models by the program's own transfer, for the four targets with
// an engine here; and the catalogue, column types included, each engine must hold after the
// script.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "engines/model_kinds.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/DiagramBuilder.h"

namespace transfer {

struct Target {
  const char* def;
  const char* engine;  // "sqlite", "postgres", "mariadb", "firebird"
};
inline const QList<Target>& Targets() {
  static const QList<Target> list = {{"postgre_sql.def", "postgres"},
                                     {"mySQL5.def", "mariadb"},
                                     {"firebird3.0.def", "firebird"},
                                     {"sqlite.def", "sqlite"}};
  return list;
}

// ---- the conceptual types a definition lacks, as a user picks another for them

// The ERM check refuses an attribute whose type code the target lacks; the user then picks the
// nearest type the target has: MySQL's definitions code their integers with a length and have
// no FLOAT or CURRENCY code, SQLite's has no CHAR, DATE, TIME or CURRENCY, Firebird's no
// CURRENCY.
struct Picked {
  QString type;
  std::int32_t length = -1;  // -1: as the attribute dialog's fields stand
  std::int32_t scale = -1;
};
inline Picked UserType(const QString& def, const QString& type, std::int32_t length = -1, std::int32_t scale = -1) {
  if (def.startsWith("mySQL")) {
    if (type == "INTEGER") return {"NUMERIC", 10, 0};
    if (type == "FLOAT") return {"NUMERIC", 15, 5};
    if (type == "CURRENCY") return {"NUMERIC", 15, 2};
  }
  if (def == "sqlite.def") {
    if (type == "CHAR") return {"VCHAR", length, scale};
    if (type == "DATE") return {"TIMESTAMP", length, scale};
    if (type == "TIME") return {"VCHAR", 8, 0};
    if (type == "CURRENCY") return {"NUMERIC", 15, 2};
  }
  if (def.startsWith("firebird") && type == "CURRENCY") return {"NUMERIC", 15, 2};
  return {type, length, scale};
}

// The nine conceptual types.
inline const QStringList& ConceptualTypes() {
  static const QStringList list = {"INTEGER", "FLOAT", "NUMERIC", "CHAR", "VCHAR",
                                   "DATE",    "TIME",  "TIMESTAMP", "CURRENCY"};
  return list;
}

// ---- the transfer, as the conceptual window's "create" runs it

// The main window's part: the chosen target, and logical projects for it, each with the
// receiver the logical window gives the transfer.
class Host : public K::TransferHost {
 public:
  explicit Host(const QString& def) : def_(def) { K::InstallTransferHost(this); }
  ~Host() override { K::InstallTransferHost(nullptr); }
  QString SelectTarget() override { return def_; }
  L::TransferTarget* NewLogicalModel(const QString& def) override {
    made_.push_back(std::make_unique<Made>(def));
    return &made_.back()->receiver;
  }
  void FreeLogicalModel(L::TransferTarget* model) override {
    for (auto it = made_.begin(); it != made_.end(); ++it) {
      if (&(*it)->receiver == model) {
        made_.erase(it);
        return;
      }
    }
  }
  // The logical project the transfer filled; nullptr when none was made.
  sscript::Target* result() { return made_.empty() ? nullptr : &made_.back()->target; }

 private:
  struct Made {
    explicit Made(const QString& def) : target(def), receiver(target.p()) {}
    sscript::Target target;
    L::CTransferReceiver receiver;
  };
  QString def_;
  std::vector<std::unique_ptr<Made>> made_;
};

// ---- the kinds

enum Kind {
  kManyToMany, kManyToManyAttributes, kSeveralManyToMany, kSelfOneToMany, kSelfManyToMany, kWeak,
  kWeakChainTopDown, kWeakChainBottomUp, kWeakManyToManyFirst, kWeakCompositeParent, kTernary,
  kMultiValued, kEveryType,
};
inline const char* KindName(Kind k) {
  static const char* names[] = {"many_to_many", "many_to_many_attributes", "several_many_to_many",
                                "self_one_to_many", "self_many_to_many", "weak", "weak_chain_top_down",
                                "weak_chain_bottom_up", "weak_many_to_many_first", "weak_composite_parent",
                                "ternary", "multi_valued", "every_type"};
  return names[k];
}
inline const QList<Kind>& Kinds() {
  static const QList<Kind> list = {kManyToMany,        kManyToManyAttributes, kSeveralManyToMany,  kSelfOneToMany,
                                   kSelfManyToMany,    kWeak,                 kWeakChainTopDown,   kWeakChainBottomUp,
                                   kWeakManyToManyFirst, kWeakCompositeParent, kTernary,           kMultiValued,
                                   kEveryType};
  return list;
}

namespace detail {

using diagram::Attr;
using diagram::C;
using diagram::CM;
using diagram::M;
using diagram::One;

// An attribute of a conceptual type, mapped for the target as a user maps it.
inline Attr Typed(const QString& def, const QString& name, const QString& type, std::int32_t length = -1,
                  std::int32_t scale = -1) {
  const Picked p = UserType(def, type, length, scale);
  return diagram::Plain(name, p.type, p.length, p.scale);
}
inline Attr KeyOf(const QString& def, const QString& name, const QString& type = "INTEGER", std::int32_t length = -1) {
  Attr a = Typed(def, name, type, length);
  a.key = true;
  return a;
}

inline void Build(diagram::Builder& b, const QString& def, Kind kind) {
  switch (kind) {
    case kManyToMany: {
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR"), Typed(def, "NAME", "VCHAR", 40)});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR"), Typed(def, "BEZEICHNUNG", "VCHAR", 60)});
      b.relation(kunde, artikel, CM, CM);
      break;
    }
    case kManyToManyAttributes: {
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      Attr menge = Typed(def, "MENGE", "INTEGER");
      menge.check = true;
      menge.defaultText = "1";
      b.relation(kunde, artikel, M, CM, false, "BESTELLT",
                 {menge, Typed(def, "BEMERKUNG", "VCHAR", 200), Typed(def, "LIEFERDATUM", "DATE")});
      break;
    }
    case kSeveralManyToMany: {
      K::CEntity* student = b.entity("Studenten", {KeyOf(def, "MATRIKELNR")});
      K::CEntity* vorlesung = b.entity("Vorlesung", {KeyOf(def, "VNR"), Typed(def, "TITEL", "VCHAR", 80)});
      b.relation(student, vorlesung, CM, CM, false, "BESUCHT");
      b.relation(student, vorlesung, CM, M, false, "PRUEFUNG", {Typed(def, "NOTE", "NUMERIC", 3, 1)});
      b.relation(vorlesung, student, CM, CM, false, "TUTOR");
      break;
    }
    case kSelfOneToMany: {
      K::CEntity* mitarbeiter = b.entity("Mitarbeiter", {KeyOf(def, "PERSNR"), Typed(def, "NAME", "VCHAR", 40)});
      b.relation(mitarbeiter, mitarbeiter, C, CM, false, "VORGESETZTER", {}, "", 3);
      break;
    }
    case kSelfManyToMany: {
      K::CEntity* teil = b.entity("Teil", {KeyOf(def, "TEILNR"), KeyOf(def, "VARIANTE", "VCHAR", 4)});
      b.relation(teil, teil, CM, CM, false, "STUECKLISTE", {Typed(def, "ANZAHL", "INTEGER")}, "", 2);
      break;
    }
    case kWeak: {
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* notiz = b.entity("Notiz", {KeyOf(def, "LFD"), Typed(def, "TEXT1", "VCHAR", 200)}, true);
      b.relation(kunde, notiz, One, CM, true);
      break;
    }
    case kWeakChainTopDown:
    case kWeakChainBottomUp: {
      K::CEntity* land = b.entity("Land", {KeyOf(def, "LANDCODE", "CHAR", 2), Typed(def, "NAME", "VCHAR", 40)});
      // The dialogs take no weak entity as a parent: REGION is weak by its relation alone.
      K::CEntity* region = b.entity("Region", {KeyOf(def, "REGIONNR")});
      K::CEntity* ort = b.entity("Ort", {KeyOf(def, "PLZ", "VCHAR", 10), Typed(def, "NAME", "VCHAR", 40)}, true);
      if (kind == kWeakChainBottomUp) b.relation(region, ort, One, CM, true);
      b.relation(land, region, One, CM, true);
      if (kind == kWeakChainTopDown) b.relation(region, ort, One, CM, true);
      break;
    }
    case kWeakManyToManyFirst: {
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR"), Typed(def, "DATUM", "DATE")});
      // POSITION is a word Firebird 3 reserves and its definition lacks.
      K::CEntity* position = b.entity("Posten", {KeyOf(def, "POS")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      b.relation(position, artikel, CM, CM, false, "POS_ART");
      b.relation(auftrag, position, One, M, true);
      break;
    }
    case kWeakCompositeParent: {
      K::CEntity* konto = b.entity("Konto", {KeyOf(def, "BANKLEITZAHL"), KeyOf(def, "KONTONR", "VCHAR", 12)});
      K::CEntity* buchung = b.entity("Buchung", {KeyOf(def, "LFD"), Typed(def, "BETRAG", "NUMERIC", 12, 2)});
      K::CEntity* beleg = b.entity("Beleg", {KeyOf(def, "BELEGNR")});
      b.relation(konto, buchung, One, CM, true);
      b.relation(buchung, beleg, C, CM);
      break;
    }
    case kTernary: {
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR"), KeyOf(def, "VARIANTE", "CHAR", 3)});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      // The proposed check names the attribute, whose column the label's name comes before.
      Attr menge = Typed(def, "MENGE", "INTEGER");
      menge.notNull = true;
      menge.check = true;
      b.ternary(lieferant, artikel, kunde, "liefert an",
                {menge, Typed(def, "PREIS", "NUMERIC", 10, 2), Typed(def, "DATUM", "DATE")});
      break;
    }
    case kMultiValued: {
      Attr telefon = Typed(def, "TELEFON", "VCHAR", 30);
      telefon.multi = true;
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR"), Typed(def, "NAME", "VCHAR", 40), telefon});
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR")});
      b.relation(kunde, auftrag, One, CM);
      break;
    }
    case kEveryType: {
      // Every type as a column with its default, with checks and uniques as the dialog proposes
      // them, and as a key copied into a child.
      QList<Attr> columns = {KeyOf(def, "ID")};
      QList<Attr> keys;
      const QHash<QString, QString> defaults = {{"INTEGER", "7"},         {"FLOAT", "1.5"},
                                                {"NUMERIC", "2.25"},      {"CHAR", "ab"},
                                                {"VCHAR", "O'Neil"},      {"DATE", "2020-01-31"},
                                                {"TIME", "10:30:00"},     {"TIMESTAMP", "2020-01-31 10:30:00"},
                                                {"CURRENCY", "12.5"}};
      for (const QString& type : ConceptualTypes()) {
        Attr a = Typed(def, "C_" + type, type);
        a.defaultText = defaults.value(type);
        if (type == "INTEGER" || type == "NUMERIC" || type == "FLOAT") a.check = true;
        if (type == "VCHAR") a.unique = true;
        columns << a;
        // Short key names: the key name joins them all.
        Attr k = Typed(def, QString("K%1").arg(keys.size() + 1), type, type == "CHAR" || type == "VCHAR" ? 12 : -1);
        k.key = true;
        keys << k;
      }
      b.entity("Typen", columns);
      K::CEntity* schluessel = b.entity("Schluessel", keys);
      K::CEntity* verweis = b.entity("Verweis", {KeyOf(def, "NR")});
      b.relation(schluessel, verweis, C, CM);
      break;
    }
  }
}

}  // namespace detail

inline void Build(K::CProject& project, const QString& def, Kind kind) {
  diagram::Builder b(project);
  detail::Build(b, def, kind);
}

// What the transfer made and said.
struct Transferred {
  std::unique_ptr<Host> host;
  sscript::Target* target = nullptr;  // the filled logical project, owned by the host
  QStringList said;                   // the boxes and notices shown during check and transfer
};

// Transfers the conceptual project for the definition as the window's "create" does.
inline Transferred Transfer(K::CProject& project, const QString& def) {
  Transferred out;
  out.host = std::make_unique<Host>(def);
  RecordingMessageService messages;
  project.ERMTransfer();
  out.said = messages.texts();
  out.target = out.host->result();
  return out;
}

// The only thing a transfer without fault says.
inline QStringList Success() { return {"Das ERM-Modell wurde erfolgreich portiert"}; }

// A conceptual project built by build, transferred for the definition and checked: what the
// transfer or the logical check said when either did not pass it, else empty.
struct Checked {
  Transferred made;
  QString fault;
};
inline Checked TransferAndCheck(const std::function<void(K::CProject&)>& build, const QString& def) {
  Checked out;
  K::CProject project;
  build(project);
  out.made = Transfer(project, def);
  if (out.made.said != Success() || !out.made.target) {
    out.fault = "the transfer said: " + out.made.said.join(" | ");
    return out;
  }
  RecordingMessageService messages;
  if (!out.made.target->p().CheckModell()) out.fault = "the check said: " + messages.texts().join(" | ");
  return out;
}

// ---- the catalogue, column types included

// The type an engine reports for a column of that type code, length and scale, as the target's
// type for the code (the conceptual type's own name where the target has it) is written.
inline QString EngineType(const QString& engine, std::int32_t code, std::int32_t len1, std::int32_t len2) {
  const QString ls = QString("(%1,%2)").arg(len1).arg(len2);
  const QString l = QString("(%1)").arg(len1);
  if (engine == "postgres") {
    switch (code) {
      case T_INT: return "integer";
      case T_FLOAT: return "double precision";
      case T_NUMERIC: return "numeric" + ls;
      case T_STRING: return "character" + l;
      case T_VSTRING: return "character varying" + l;
      case T_DATE: return "date";
      case T_TIME: return "time without time zone";
      case T_DATETIME: return "timestamp without time zone";
      case T_CURRENCY: return "money";
    }
  } else if (engine == "mariadb") {
    switch (code) {
      case T_NUMERIC: return "decimal" + ls;
      case T_STRING: return "char" + l;
      case T_VSTRING: return "varchar" + l;
      case T_DATE: return "date";
      case T_TIME: return "time";
      case T_DATETIME: return "timestamp";
    }
  } else if (engine == "firebird") {
    switch (code) {
      case T_INT: return "integer";
      case T_FLOAT: return "float";
      case T_NUMERIC: return "numeric" + ls;
      case T_STRING: return "char" + l;
      case T_VSTRING: return "varchar" + l;
      case T_DATE: return "date";
      case T_TIME: return "time";
      case T_DATETIME: return "timestamp";
    }
  } else if (engine == "sqlite") {
    switch (code) {
      case T_INT: return "integer";
      case T_FLOAT: return "float";
      // The declared type as the script writes it: no scale when it is 0.
      case T_NUMERIC: return "numeric" + (len2 == 0 ? l : ls);
      case T_VSTRING: return "varchar" + l;
      case T_DATETIME: return "timestamp";
    }
  }
  return QString("no type for code %1").arg(code);
}

// The catalogue lines of the model kinds, each column line with the column's type after its
// name; a transferred model numbers no column itself, so no sequence is expected.
inline QStringList ExpectedCatalogue(const L::CModell& m, const L::TScriptOptions& o, const QString& engine) {
  const bool nullability = engine != "sqlite";
  QHash<QString, QString> typed;
  for (int i = 0; i < m.getEntityCount(); ++i) {
    const L::CEntity* t = m.getEntity(i);
    for (int k = 0; k < t->getAttribCount(); ++k) {
      const L::CAttrib* a = t->getAttrib(k);
      const QString column = "column " + t->getName().toUpper() + "." + a->getName().toUpper();
      typed.insert(column + (nullability && a->getNotNull() ? " not null" : ""),
                   column + " " + EngineType(engine, a->getDataTypID(), a->getDatentypLen1(), a->getDatentypLen2()) +
                       (nullability && a->getNotNull() ? " not null" : ""));
    }
  }
  QStringList lines;
  for (const QString& line : kinds::ExpectedCatalogue(m, o, nullability)) {
    if (line.startsWith("sequence ")) continue;
    lines << typed.value(line, line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace transfer
