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
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "engines/model_kinds.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/DiagramBuilder.h"
#include "support/BoxOverlap.h"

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
  kMultiValued, kEveryType, kKeyless, kLongComposedNames, kWeakSelf, kNamesThatMeet, kCheckConditions,
  kCoveredTables, kTernaryKeylessParticipant, kThirtyCharacterNames, kWeakCycle, kQuotedConditions,
  kKeylessMultiValued, kTernaryChoices, kKeyedSelfRelationAttribute, kKeyedRelationAttribute, kTypedNames, kOlderFileNames,
};
inline const char* KindName(Kind k) {
  static const char* names[] = {"many_to_many", "many_to_many_attributes", "several_many_to_many",
                                "self_one_to_many", "self_many_to_many", "weak", "weak_chain_top_down",
                                "weak_chain_bottom_up", "weak_many_to_many_first", "weak_composite_parent",
                                "ternary", "multi_valued", "every_type", "keyless", "long_composed_names",
                                "weak_self", "names_that_meet", "check_conditions", "covered_tables",
                                "ternary_keyless_participant", "thirty_character_names", "weak_cycle",
                                "quoted_conditions", "keyless_multi_valued", "ternary_choices",
                                "keyed_self_relation_attribute", "keyed_relation_attribute", "typed_names", "older_file_names"};
  return names[k];
}
inline const QList<Kind>& Kinds() {
  static const QList<Kind> list = {
      kManyToMany,      kManyToManyAttributes, kSeveralManyToMany, kSelfOneToMany,        kSelfManyToMany,
      kWeak,            kWeakChainTopDown,     kWeakChainBottomUp, kWeakManyToManyFirst,  kWeakCompositeParent,
      kTernary,         kMultiValued,          kEveryType,         kKeyless,              kLongComposedNames,
      kWeakSelf,        kNamesThatMeet,        kCheckConditions,   kCoveredTables,        kTernaryKeylessParticipant,
      kThirtyCharacterNames, kWeakCycle,       kQuotedConditions,  kKeylessMultiValued,   kTernaryChoices,
      kKeyedSelfRelationAttribute, kKeyedRelationAttribute, kTypedNames, kOlderFileNames};
  return list;
}

// A kind transferred for one target, as the parameter of a test run per kind and target.
struct KindCase {
  Target target;
  Kind kind;
};
inline void PrintTo(const KindCase& c, std::ostream* os) { *os << c.target.def << " " << KindName(c.kind); }
// Every kind for every target, as far as the filter lets them through.
inline std::vector<KindCase> KindCases(const std::function<bool(const KindCase&)>& take) {
  std::vector<KindCase> cases;
  for (const Target& t : Targets()) {
    for (Kind k : Kinds()) {
      if (take({t, k})) cases.push_back({t, k});
    }
  }
  return cases;
}
// The test name of a case: the definition without ".def" and the kind.
inline std::string KindCaseName(const ::testing::TestParamInfo<KindCase>& info) {
  QString name = QString::fromLatin1(info.param.target.def).section('.', 0, -2);
  return (name.replace('.', '_') + "_" + KindName(info.param.kind)).toStdString();
}

// Targets a kind is checked for beyond the four with an engine (transfer and check only).
inline QList<Target> CheckedOnlyFor(Kind k) {
  if (k == kThirtyCharacterNames) return {{"oracle1.def", ""}, {"oracle2.def", ""}};
  return {};
}

// The check conditions of the relations' attributes after the transfer: only the whole words
// that name an attribute of the relation, case ignored and outside apostrophes, become its
// column's name; every other character stays as typed.
struct Condition {
  Kind kind;
  const char* table;
  const char* column;
  const char* text;
};
inline const QList<Condition>& TransferredConditions() {
  static const QList<Condition> list = {
      {kCheckConditions, "LIEFERANT_ARTIKEL_KUNDE", "LIEFERT_AN_MENGE", "CHECK (LIEFERT_AN_MENGE <= LIEFERT_AN_MAXMENGE)"},
      {kCheckConditions, "LIEFERANT_ARTIKEL_KUNDE", "LIEFERT_AN_ART", "CHECK (LIEFERT_AN_ART IN ('ART', 'TYP'))"},
      {kCheckConditions, "LIEFERANT_ARTIKEL_KUNDE", "LIEFERT_AN_RABATT",
       "check (LIEFERT_AN_RABATT >= 0 and LIEFERT_AN_RABATT < LIEFERT_AN_MAXMENGE)"},
      {kCheckConditions, "AUFTRAG", "MENGE_2", "check (MENGE_2 > 0)"},
      {kQuotedConditions, "LIEFERANT_ARTIKEL_KUNDE", "LIEFERT_AN_ART",
       "CHECK (LIEFERT_AN_ART <> 'O''Neil''s ART' AND (LIEFERT_AN_ART = 'art' OR ARTIKEL_ARTNR > 0))"},
      {kQuotedConditions, "LIEFERANT_ARTIKEL_KUNDE", "LIEFERT_AN_KARTE",
       "CHECK (LIEFERT_AN_KARTE>=0 AND 'KARTE' <> LIEFERT_AN_ART||'''')"},
  };
  return list;
}

// What a kind's transfer and check are to say, as TransferAndCheck words it: empty when the
// transfer shows only its closing notice and the check passes.
// Whether the ERM check lets the kind's diagram through to a logical model.
inline bool Transfers(Kind k) { return k != kTernaryKeylessParticipant && k != kKeylessMultiValued; }

inline QString Refusal(Kind k) {
  switch (k) {
    case kTernaryKeylessParticipant:
      return QString::fromUtf8("the transfer said: Folgende Fehler sind aufgetreten\r\n\r\n"
                               "Das Entity hat keinen Primärschlüssel: PROTOKOLL\r\n");
    case kKeylessMultiValued:
      return QString::fromUtf8("the transfer said: Folgende Fehler sind aufgetreten\r\n\r\n"
                               "Das Entity hat keinen Primärschlüssel: KONTAKT\r\n"
                               "Das Entity hat keinen Primärschlüssel: NOTIZ\r\n");
    case kWeakCycle:
      return QString::fromUtf8("the check said: Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des "
                               "Parent\r\nRelation: HUHN_EI");
    default:
      return QString();
  }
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
// The attribute with its check box ticked and, where given, the condition typed over the proposal.
inline Attr Checked(Attr a, const QString& condition = QString()) {
  a.check = true;
  a.checkText = condition;
  return a;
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
    case kKeyless: {
      // A log table drawn without key and without relations, beside an ordinary pair.
      b.entity("Protokoll", {Typed(def, "ZEITPUNKT", "TIMESTAMP"), Typed(def, "MELDUNG", "VCHAR", 200)});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR")});
      b.relation(kunde, auftrag, One, CM);
      break;
    }
    case kLongComposedNames: {
      // The names the relation dialog proposes: the link table's relations join entity and
      // foreign-key name past Firebird's 31 characters (BESTELLUNG_FK_BESTELLUNG_ARTIKEL).
      K::CEntity* bestellung = b.entity("Bestellung", {KeyOf(def, "BESTELLNR"), Typed(def, "DATUM", "DATE")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      b.relation(bestellung, artikel, CM, CM);
      K::CEntity* gruppe = b.entity("Artikelgruppe", {KeyOf(def, "GRUPPENNR")});
      b.relation(gruppe, artikel, CM, M);
      // A key copy that meets a column of its name gets the short name before it: past 31.
      const QString platz = "LAGERPLATZNUMMER_IM_HAUPTLAGER";
      K::CEntity* lager = b.entity("Lager", {KeyOf(def, platz)});
      K::CEntity* bewegung = b.entity("Lagerbewegung", {KeyOf(def, "BEWEGUNGSNR"), Typed(def, platz, "INTEGER")});
      b.relation(lager, bewegung, One, CM);
      break;
    }
    case kWeakSelf: {
      // TEIL is weak by its product (the dialogs take no entity marked weak as a parent), and
      // so is its self relation "besteht aus".
      K::CEntity* produkt = b.entity("Produkt", {KeyOf(def, "PRODNR")});
      K::CEntity* teil = b.entity("Teil", {KeyOf(def, "TEILNR"), Typed(def, "BEZEICHNUNG", "VCHAR", 40)});
      b.relation(produkt, teil, One, CM, true);
      b.relation(teil, teil, C, CM, true, "BESTEHT_AUS", {}, "besteht aus", 2);
      K::CEntity* lieferung = b.entity("Lieferung", {KeyOf(def, "LIEFERNR")});
      b.relation(teil, lieferung, C, CM);
      break;
    }
    case kNamesThatMeet: {
      // The self relation's second name HAT_2 meets the drawn relation HAT_2; a relation
      // attribute's long check name gives way past 31 characters; a multi-valued attribute's
      // check CH_MENGE comes after a relation attribute's.
      Attr menge = Typed(def, "MENGE", "INTEGER");
      menge.multi = true;
      menge.check = true;
      K::CEntity* vertrag = b.entity("Vertrag", {KeyOf(def, "VERTRAGSNR"), menge});
      K::CEntity* partner = b.entity("Partner", {KeyOf(def, "PARTNERNR")});
      Attr stamm = Typed(def, "MENGE_VERWALTUNGSSTAMMDATEN", "INTEGER");
      stamm.check = true;
      b.relation(vertrag, vertrag, CM, CM, false, "HAT", {stamm}, "", 2);
      b.relation(vertrag, partner, CM, CM, false, "HAT_2", {stamm});
      Attr bestellt = Typed(def, "MENGE", "INTEGER");
      bestellt.check = true;
      K::CEntity* abruf = b.entity("Abruf", {KeyOf(def, "ABRUFNR")});
      b.relation(partner, abruf, One, CM, false, "", {bestellt});
      break;
    }
    case kCheckConditions: {
      // Conditions that name other attributes of their relation, hold a value equal to an
      // attribute's name, and are typed in lower case.
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      const Attr menge = Checked(Typed(def, "MENGE", "INTEGER"), "CHECK (MENGE <= MAXMENGE)");
      const Attr art = Checked(Typed(def, "ART", "VCHAR", 10), "CHECK (ART IN ('ART', 'TYP'))");
      const Attr rabatt = Checked(Typed(def, "RABATT", "INTEGER"), "check (rabatt >= 0 and rabatt < maxmenge)");
      b.ternary(lieferant, artikel, kunde, "liefert an", {menge, Typed(def, "MAXMENGE", "INTEGER"), art, rabatt});
      // A relation attribute that meets a column of the child gets a number.
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR"), Typed(def, "MENGE", "INTEGER")});
      Attr bestellt = Typed(def, "MENGE", "INTEGER");
      bestellt.check = true;
      bestellt.checkName = "CH_BESTELLMENGE";
      bestellt.checkText = "check (menge > 0)";
      b.relation(kunde, auftrag, One, CM, false, "", {bestellt});
      break;
    }
    case kCoveredTables: {
      // The transferred diagram hid a link table under the ternary table, and the multi-valued
      // and self link tables over their entities.
      Attr telefon = Typed(def, "TELEFON", "VCHAR", 30);
      telefon.multi = true;
      K::CEntity* bestellung = b.entity("Bestellung", {KeyOf(def, "BESTELLNR"), Typed(def, "DATUM", "DATE")});
      K::CEntity* artikel = b.entity(
          "Artikel", {KeyOf(def, "ARTNR"), Typed(def, "BEZEICHNUNG", "VCHAR", 60), Typed(def, "PREIS", "NUMERIC", 10, 2),
                      Typed(def, "GEWICHT", "NUMERIC", 8, 3), Typed(def, "FARBE", "VCHAR", 20)});
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR"), Typed(def, "NAME", "VCHAR", 40)});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR"), Typed(def, "NAME", "VCHAR", 40), telefon});
      const int places[4][2] = {{100, 400}, {100, 700}, {350, 100}, {350, 900}};
      K::CEntity* drawn[4] = {bestellung, artikel, lieferant, kunde};
      for (int k = 0; k < 4; ++k) {
        drawn[k]->setTop(places[k][0]);
        drawn[k]->setLeft(places[k][1]);
      }
      b.relation(bestellung, artikel, CM, CM);
      b.relation(artikel, artikel, CM, CM, false, "", {}, "", 2);
      b.ternary(lieferant, artikel, kunde, "liefert an", {Typed(def, "MENGE", "INTEGER")});
      break;
    }
    case kTernaryKeylessParticipant: {
      // Refused by the ERM check, as a keyless end of a binary relation is.
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      K::CEntity* protokoll = b.entity("Protokoll", {Typed(def, "MELDUNG", "VCHAR", 200)});
      b.ternary(lieferant, artikel, protokoll, "meldet");
      break;
    }
    case kKeylessMultiValued: {
      // Refused by the ERM check: the table of a multi-valued attribute gets a foreign key to
      // its owner's key, which these owners lack; NOTIZ has no other attribute.
      Attr telefon = Typed(def, "TELEFON", "VCHAR", 30);
      telefon.multi = true;
      b.entity("Kontakt", {Typed(def, "NAME", "VCHAR", 40), telefon});
      Attr text = Typed(def, "TEXT1", "VCHAR", 200);
      text.multi = true;
      b.entity("Notiz", {text});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR")});
      b.relation(kunde, auftrag, One, CM);
      break;
    }
    case kThirtyCharacterNames: {
      // Every entity, attribute and relation name as long as the dialogs take; proposals past
      // that are cut by the user to it.
      auto n30 = [](const QString& word) { return (word + "_MIT_EINEM_RECHT_LANGEN_NAMEN").left(30); };
      auto key = [&](const QString& word) { return KeyOf(def, n30(word)); };
      Attr betrag = Typed(def, n30("BETRAG"), "NUMERIC", 12, 2);
      betrag.check = true;
      K::CEntity* kunde = b.entity(n30("KUNDENSTAMM"), {key("KUNDENNUMMER"), Typed(def, n30("NAME"), "VCHAR", 40)});
      K::CEntity* artikel = b.entity(n30("ARTIKELSTAMM"), {key("ARTIKELNUMMER"), key("VARIANTE")});
      K::CEntity* lieferant = b.entity(n30("LIEFERANTEN"), {key("LIEFERANTENNUMMER")});
      K::CEntity* auftrag = b.entity(n30("AUFTRAGSKOPF"), {key("AUFTRAGSNUMMER"), betrag});
      K::CEntity* zeile = b.entity(n30("BESTELLZEILE"), {key("ZEILENNUMMER")}, true);
      b.relation(kunde, auftrag, One, CM, false, n30("ERTEILT"), {}, n30("ERTEILT"));
      b.relation(auftrag, zeile, One, CM, true, n30("ENTHAELT"), {}, n30("ENTHAELT"));
      b.relation(artikel, lieferant, CM, CM, false, n30("WIRD_GELIEFERT_VON"),
                 {Typed(def, n30("PREIS"), "NUMERIC", 10, 2)}, n30("WIRD_GELIEFERT_VON"));
      b.relation(artikel, artikel, CM, CM, false, n30("ERSETZT"), {}, n30("ERSETZT"), 2);
      b.relation(kunde, kunde, C, CM, false, n30("WIRBT"), {}, n30("WIRBT"), 3);
      b.relation(artikel, zeile, One, CM, false, n30("NENNT"), {}, n30("NENNT"));
      Attr menge = Typed(def, n30("MENGE"), "INTEGER");
      menge.check = true;
      b.ternary(kunde, artikel, lieferant, "bezieht", {menge}, n30("BEZUG"));
      break;
    }
    case kWeakCycle: {
      // Two entities each weak by the other: no key can be made for them.
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* huhn = b.entity("Huhn", {KeyOf(def, "HUHNNR")});
      K::CEntity* ei = b.entity("Ei", {KeyOf(def, "EINR")});
      b.relation(huhn, ei, One, CM, true);
      b.relation(ei, huhn, One, CM, true);
      b.relation(kunde, huhn, C, CM);
      break;
    }
    case kQuotedConditions: {
      // Apostrophes, doubled apostrophes and words that hold an attribute's name stay as typed;
      // only whole words naming an attribute of the relation are renamed.
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTNR")});
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      const Attr art = Checked(Typed(def, "ART", "VCHAR", 20),
                                  "CHECK (Art <> 'O''Neil''s ART' AND (ART = 'art' OR ARTIKEL_ARTNR > 0))");
      const Attr karte = Checked(Typed(def, "KARTE", "INTEGER"), "CHECK (KARTE>=0 AND 'KARTE' <> ART||'''')");
      b.ternary(lieferant, artikel, kunde, "liefert an", {art, karte});
      break;
    }
    case kTernaryChoices: {
      // Every choice the ternary dialog offers a participant, each in a place of its own.
      K::CEntity* mitarbeiter = b.entity("Mitarbeiter", {KeyOf(def, "PERSNR")});
      K::CEntity* projekt = b.entity("Projekt", {KeyOf(def, "PROJNR")});
      K::CEntity* ware = b.entity("Ware", {KeyOf(def, "WARENNR")});
      K::CEntity* lager = b.entity("Lager", {KeyOf(def, "LAGERNR")});
      b.ternary(mitarbeiter, projekt, ware, "verbraucht", {}, QString(), {CM, One, C});
      b.ternary(lager, ware, projekt, "liefert", {}, QString(), {M, One, C});
      break;
    }
    case kKeyedSelfRelationAttribute:
    case kKeyedRelationAttribute: {
      // A relation attribute with its key tick, in a relation that becomes no table of its own.
      Attr status = Typed(def, "STATUS", "VCHAR", 10);
      status.key = status.notNull = true;
      if (kind == kKeyedSelfRelationAttribute) {
        K::CEntity* teil = b.entity("Teil", {KeyOf(def, "TEILNR"), Typed(def, "NAME", "VCHAR", 40)});
        b.relation(teil, teil, One, C, false, "ERSETZT", {status}, "ersetzt", 2);
        break;
      }
      // AUFTRAG -> POSTEN drawn first: its pair is made before KUNDE's relation reaches AUFTRAG.
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KUNDENNR")});
      K::CEntity* auftrag = b.entity("Auftrag", {KeyOf(def, "AUFTRAGNR"), Typed(def, "DATUM", "DATE")});
      K::CEntity* posten = b.entity("Posten", {KeyOf(def, "POS")});
      b.relation(auftrag, posten, One, CM);
      b.relation(kunde, auftrag, One, CM, false, "ERTEILT", {status});
      break;
    }
    case kTypedNames: {
      // Names typed with blanks and a minus, of which the transfer makes names of the logical
      // model: the table and relation of a multi-valued attribute, and a short name that goes
      // before the key copies of a ternary relation's table.
      Attr telefon = Typed(def, "TELEFON", "VCHAR", 30);
      telefon.multi = true;
      telefon.multiEntity = "Telefon Nummer";
      telefon.multiRelation = "hat Telefon ";
      K::CEntity* kunde = b.entity("Kunde", {KeyOf(def, "KNR"), telefon});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTIKELNR")}, false, "art-nr");
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      b.ternary(lieferant, artikel, kunde, "liefert an", {Typed(def, "MENGE", "INTEGER")});
      break;
    }
    case kOlderFileNames: {
      // Names as an older file holds them, stored before the dialogs cleaned them: the
      // multi-valued attributes' table and relation names as typed, emptied, unusable or too
      // long, a short name with a minus, ternary labels that begin with a digit or have no letter.
      const QString multiNames[4][2] = {{"Telefon Nummer", "hat Telefon"},
                                        {"", ""},
                                        {"2te Mail", "order"},
                                        {"Faxnummern der Kunden im Aussendienst", "hat Faxnummern im Aussendienst"}};
      QList<Attr> attrs = {KeyOf(def, "KUNDENNR")};
      for (const char* name : {"TELEFON", "MAIL", "FAX", "FAX_AUSSENDIENST"}) {
        attrs << Typed(def, name, "VCHAR", 40);
        attrs.last().multi = true;
      }
      K::CEntity* kunde = b.entity("Kunde", attrs);
      for (int k = 0; k < 4; ++k) {
        kunde->getAttrib(k + 1)->setMultiAttributEntityName(multiNames[k][0]);
        kunde->getAttrib(k + 1)->setMultiAttributRelationName(multiNames[k][1]);
      }
      K::CEntity* lieferant = b.entity("Lieferant", {KeyOf(def, "LIEFNR")});
      K::CEntity* artikel = b.entity("Artikel", {KeyOf(def, "ARTIKELNR")});
      artikel->setKurzName("art-nr");
      b.ternary(lieferant, artikel, kunde, "1. Wahl", {Typed(def, "MENGE", "INTEGER")});
      b.ternary(lieferant, artikel, kunde, "2.", {Typed(def, "MENGE", "INTEGER")}, "Liefert");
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

// TEIL (key TEILNR, BEZ) with its many-to-many relation STUECKLISTE to itself, whose attribute
// ANZAHL is NOT NULL: the link table holds a copy of TEIL's key for each of its two relations.
inline void BuildSelfLinkTable(K::CProject& project) {
  diagram::Builder b(project);
  K::CEntity* teil = b.entity("Teil", {diagram::Key("TEILNR"), diagram::Plain("BEZ")});
  diagram::Attr anzahl = diagram::Plain("ANZAHL", "INTEGER");
  anzahl.notNull = true;
  b.relation(teil, teil, diagram::CM, diagram::CM, false, "STUECKLISTE", {anzahl}, "", 2);
}

// Names of the logical model that meet, compared without regard to case: a table, relation,
// foreign-key, key or check name given twice, or a column name twice in one table.
inline QStringList RepeatedNames(const L::CModell& m) {
  QStringList out;
  QHash<QString, QString> model;
  auto add = [&](QHash<QString, QString>& seen, const QString& name, const QString& what) {
    if (name.trimmed().isEmpty()) return;
    const QString key = name.trimmed().toUpper();
    if (seen.contains(key)) out << seen.value(key) + " and " + what + ": " + name;
    else seen.insert(key, what);
  };
  for (int i = 0; i < m.getEntityCount(); ++i) {
    const L::CEntity* t = m.getEntity(i);
    add(model, t->getName(), "table");
    add(model, t->getPKName(), "key of " + t->getName());
    QHash<QString, QString> columns;
    for (int k = 0; k < t->getAttribCount(); ++k) {
      const L::CAttrib* a = t->getAttrib(k);
      add(columns, a->getName(), "column of " + t->getName());
      if (a->getCheck()) add(model, a->getCheckName(), "check of " + t->getName() + "." + a->getName());
    }
  }
  for (int i = 0; i < m.getRelationCount(); ++i) {
    const L::CRelation* r = m.getRelation(i);
    add(model, r->getName(), "relation");
    add(model, r->getFK_Name(), "foreign key of " + r->getName());
  }
  return out;
}

// The relations of the logical model marked weak, "PARENT -> CHILD" by table, and those the
// diagram names: each weak relation into an entity weak by relation that is neither many to many
// nor of an entity with itself, and each relation into a multi-valued attribute's table. The
// entities' tables come first in the model, in entity order; the multi-valued attributes' come
// last, in the order of their entities and attributes.
struct WeakMarks {
  QStringList marked;
  QStringList named;
};
inline WeakMarks MarkedWeak(const K::CModell& source, const L::CModell& m) {
  WeakMarks out;
  QHash<std::int32_t, QString> tables;  // by number, on either side
  for (const L::CEntity* t : m.getEntityList()) tables.insert(t->getObject_ID(), t->getName());
  for (const L::CRelation* r : m.getRelationList()) {
    if (r->getWeakRelation()) {
      out.marked << tables.value(r->getParentEntity_ID()) + " -> " + tables.value(r->getChildEntity_ID());
    }
  }
  QHash<std::int32_t, QString> entityTables;
  QHash<std::int32_t, bool> weakEntities;
  QStringList multiValuedOwners;
  for (qsizetype i = 0; i < source.getEntityList().size(); ++i) {
    const K::CEntity* e = source.getEntityList().at(i);
    entityTables.insert(e->getObject_ID(), m.getEntity(static_cast<std::int32_t>(i))->getName());
    weakEntities.insert(e->getObject_ID(), e->isWeakByRelation());
    for (const K::CAttrib* a : e->getAttribliste().items()) {
      if (a->getMultiAttribut()) multiValuedOwners << entityTables.value(e->getObject_ID());
    }
  }
  for (const K::CRelation* r : source.getRelationList()) {
    const bool manyToMany = r->getParentCardinality() > 1 && r->getChildCardinality() > 1;
    if (r->getWeakRelation() && !manyToMany && r->getParentEntity_ID() != r->getChildEntity_ID() &&
        weakEntities.value(r->getChildEntity_ID())) {
      out.named << entityTables.value(r->getParentEntity_ID()) + " -> " + entityTables.value(r->getChildEntity_ID());
    }
  }
  const std::int32_t firstMultiValued = m.getEntityCount() - static_cast<std::int32_t>(multiValuedOwners.size());
  for (qsizetype i = 0; i < multiValuedOwners.size(); ++i) {
    out.named << multiValuedOwners[i] + " -> " + m.getEntity(firstMultiValued + static_cast<std::int32_t>(i))->getName();
  }
  out.marked.sort();
  out.named.sort();
  return out;
}

// A conceptual project built by build, transferred for the definition and checked: what the
// transfer or the logical check said when either did not pass it (fault), and of a model that
// passed, names that meet and boxes the transfer placed over others (flaws); else empty.
struct Checked {
  Transferred made;
  QString fault;
  QString flaws;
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
  const L::CModell& m = out.made.target->model();
  // A refusing check leaves the model as it was.
  const QString before = out.made.target->script(L::TScriptOptions());
  messages.clear();
  if (!out.made.target->p().CheckModell()) {
    out.fault = "the check said: " + messages.texts().join(" | ");
    if (out.made.target->script(L::TScriptOptions()) != before) out.fault += " | and changed the model";
    return out;
  }
  QStringList flaws;
  if (const QStringList repeated = RepeatedNames(m); !repeated.isEmpty()) flaws << "names meet: " + repeated.join(" | ");
  // A relation without a column pair ties no row to its parent, and neither check nor script says so.
  QStringList unpaired;
  for (int i = 0; i < m.getRelationCount(); ++i) {
    if (m.getRelation(i)->getAttrib_ID_Count() == 0) unpaired << m.getRelation(i)->getName();
  }
  if (!unpaired.isEmpty()) flaws << "relations without a column pair: " + unpaired.join(" | ");
  // A relation marked weak draws and opens as the one that identifies its child.
  if (const WeakMarks weak = MarkedWeak(*project.getModell(), m); weak.marked != weak.named) {
    flaws << "relations marked weak: " + weak.marked.join(", ") + "; identifying: " + weak.named.join(", ");
  }
  const QString covered = boxes::PlacedBoxOverlap(out.made.target->p(), project.getModell()->getEntityCount());
  if (!covered.isEmpty()) flaws << "boxes overlap: " + covered;
  out.flaws = flaws.join("\n");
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
