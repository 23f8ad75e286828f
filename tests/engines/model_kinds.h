#pragma once
// Models of every kind a user can build, for each built-in definition that has an engine here,
// and what an engine's catalogue must hold after their script. The known limits of the built-in
// definitions are left out by name below, each with the reason, so a changed definition shows.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "catalog/BuiltInDefinitions.h"
#include "frame/AttribRules.h"
#include "conceptual/model/K_Project.h"
#include "engines/transfer_host.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_EntityEinstRules.h"
#include "logical/model/L_RelationLinks.h"
#include "logical/model/L_SequenzFields.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/script/L_ScriptOptions.h"
#include "logical/script/L_ScriptParts.h"
#include "logical/script_models.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/RecordingMessageService.h"
#include "support/DiagramBuilder.h"
#include "support/ScopedDefDir.h"

namespace kinds {

// The built-in definitions with an engine here; the Firebird engine stands in for InterBase.
struct Definition {
  const char* def;
  const char* engine;  // "sqlite", "postgres", "mariadb", "firebird"
};
inline const QList<Definition>& Definitions() {
  static const QList<Definition> list = {
      {"sqlite.def", "sqlite"},         {"postgre_sql.def", "postgres"},  {"mySQL4.def", "mariadb"},
      {"mySQL5.def", "mariadb"},        {"interbase.def", "firebird"},    {"firebird1.0.def", "firebird"},
      {"firebird1.5.def", "firebird"},  {"firebird2.5.def", "firebird"},  {"firebird3.0.def", "firebird"},
  };
  return list;
}

// ---- known limits of the built-in definitions

// Type names the engine refuses in the form the definition writes them.
inline bool TypeLeftOut(const QString& def, const QString& type) {
  // PostgreSQL's TEXT takes no length, but the definition files it as a string type: TEXT(n).
  if (def == "postgre_sql.def") return type == "TEXT";
  // MySQL's ENUM and SET need a list of values, which a column of the model cannot carry.
  if (def.startsWith("mySQL")) return type == "ENUM" || type == "SET";
  // LONG is InterBase's own; Firebird, the engine here, does not know it.
  if (def == "interbase.def") return type == "LONG";
  return false;
}

// Type codes whose default the engine refuses for every type of that code in the definition.
inline bool DefaultLeftOut(const QString& def, std::int32_t code) {
  if (def != "postgre_sql.def") return false;
  // PostgreSQL's types of code 2 are BIT VARYING and INTERVAL: neither takes a whole number.
  if (code == T_INT_N) return true;
  // Its types of code 12 are geometric and network types, for which '' is no value.
  return code == T_BLOB;
}

// Words the engine reserves that the definition's reserved list lacks, so the dialogs let them
// through as names and the engine refuses them. Tried: every word of the built-in lists.
inline QStringList WordsLeftOut(const QString& def) {
  // Firebird 3 reserves these; the Firebird definitions were written before it.
  if (def.startsWith("firebird")) {
    return {"ROW", "START", "TRIM", "TRUE", "OFFSET", "BIT_LENGTH", "BOOLEAN", "BOTH", "CHAR_LENGTH",
            "CHARACTER_LENGTH", "CROSS", "CURSOR", "DETERMINISTIC", "FALSE", "GLOBAL", "INSENSITIVE", "LEADING",
            "LOCALTIME", "LOCALTIMESTAMP", "LOWER", "OCTET_LENGTH", "OVER", "SCROLL", "SENSITIVE", "SQLSTATE",
            "TRAILING", "UNKNOWN"};
  }
  // PostgreSQL reserves these; its definition was written for version 8.
  if (def == "postgre_sql.def") {
    return {"ARRAY", "LIMIT", "ONLY", "WINDOW", "AUTHORIZATION", "COLLATION", "CURRENT_ROLE", "DEFERRABLE",
            "INITIALLY", "LOCALTIME", "LOCALTIMESTAMP", "RETURNING"};
  }
  // MariaDB reserves these; the MySQL 4 definition writes names without its backquotes.
  if (def == "mySQL4.def") {
    return {"COLUMN", "CONVERT", "CURRENT_ROLE", "CURRENT_USER", "EACH", "EXCEPT", "INT8", "INTERSECT", "OFFSET",
            "OVER", "PARTITION", "RANGE", "RELEASE", "RETURNING", "ROWS", "TRIGGER"};
  }
  // SQLite takes most of its keywords as names, but not these.
  if (def == "sqlite.def") return {"INDEX", "DEFERRABLE", "ESCAPE", "LIMIT", "RETURNING"};
  return {};
}

// PostgreSQL's system column names are no words of any list, so the dialogs and the check let
// them through as column names, and the engine refuses them ("conflicts with a system column
// name").
inline QStringList SystemColumnsLeftOut(const QString& def) {
  if (def == "postgre_sql.def") return {"XMIN", "XMAX", "CMIN", "CMAX", "CTID", "TABLEOID"};
  return {};
}

// InterBase's short reserved list is no list of Firebird's words: the names test leaves it out.
inline bool WordsTested(const QString& def) { return def != "interbase.def"; }

// SQLite: no column gets NOT NULL (the definition's rule for its key form), so nullability is
// not compared there.
// PostgreSQL: the definition's sequence option (31) has no CYCLE clause, so its dialog and
// script leave every sequence without cycle.
// Firebird 2.5 and 3.0: the definitions write the short sequence form, so a sequence keeps none
// of its numbers there; only PostgreSQL's catalogue is compared with the model's sequences.

// ---- the models

enum Kind {
  kTypes, kDefaults, kKeys, kSequences, kNames, kNamesOverMaximum,
  // what the sequence, generator and attribute dialogs make
  kProposedNames, kDescendingSequences, kBackslashDefaults, kQuotedWords, kEdgeNumbers,
  // keys the primary-key transfer and the conceptual transfer make
  kTransferredKeys, kErmTransfer,
  // names as typed into the table dialog
  kTableDialogNames,
};
inline const char* KindName(Kind k) {
  static const char* names[] = {"types", "defaults", "keys", "sequences", "names", "names_over_maximum",
                                "proposed_names", "descending_sequences", "backslash_defaults", "quoted_words",
                                "edge_numbers", "transferred_keys", "erm_transfer", "table_dialog_names"};
  return names[k];
}
inline const QList<Kind>& Kinds() {
  static const QList<Kind> list = {kTypes, kDefaults, kKeys, kSequences, kNames, kNamesOverMaximum,
                                   kProposedNames, kDescendingSequences, kBackslashDefaults, kQuotedWords,
                                   kEdgeNumbers, kTransferredKeys, kErmTransfer, kTableDialogNames};
  return list;
}
// Kinds a definition cannot give the engine here: none.
inline bool KindLeftOut(const QString&, Kind) { return false; }
// PostgreSQL makes a sequence of its own for each serial column the script writes serial; a
// foreign-key column is written as its plain integer.
inline bool NumbersItself(const L::CAttrib& a) {
  return a.getDataTypName().endsWith("SERIAL") && !a.getForeignKey();
}
inline int SerialColumns(const L::CModell& m) {
  int n = 0;
  for (int i = 0; i < m.getEntityCount(); ++i) {
    for (int k = 0; k < m.getEntity(i)->getAttribCount(); ++k) {
      if (NumbersItself(*m.getEntity(i)->getAttrib(k))) ++n;
    }
  }
  return n;
}

// Whether the model check is to pass the model.
inline bool CheckPasses(Kind k) { return k != kNamesOverMaximum; }
// Serial types of PostgreSQL are NOT NULL by themselves: the catalogue is compared on the other
// kinds.
inline bool ReadBack(Kind k) { return k != kTypes; }

namespace detail {

using smodel::AddColumn;
using smodel::AddForeignKey;
using smodel::AddRelation;
using smodel::AddTable;
using smodel::Col;

inline QString Name(const L::CDataBase_TypListe& cat, const QString& name) {
  return name.left(cat.getMaxNameLength());
}

// One column of each type of the definition, and computed columns with and without result type.
inline void Types(L::CProject& p, const QString& def) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  L::CEntity* t = AddTable(p, "ALLTYPES", "PK_ALLTYPES", {{"ID", "INTEGER", 0, 0, true}});
  for (std::int32_t i = 0; i < cat.getDataTypCount(); ++i) {
    const TDataTyp type = cat.getDataTyp(i);
    if (TypeLeftOut(def, type.Name)) continue;
    const QString column = QString("C%1").arg(i);
    L::CAttrib* a = AddColumn(p, t, {column, type.Name, type.Typ == T_NUMERIC ? 10 : type.Typ == T_INT_N ? 6 : 20,
                                     type.Typ == T_NUMERIC ? 2 : 0});
    if (type.Typ == T_COMPUTED_BY) {
      a->setFormel("ID + 1");
      a->setDBS_DataTyp2("INTEGER", 0, 0);
      L::CAttrib* bare = AddColumn(p, t, {column + "_BARE", type.Name});
      bare->setFormel("ID * 2");
    }
  }
}

// Per type code one column with a default and one with an empty default.
inline void Defaults(L::CProject& p, const QString& def) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  L::CEntity* t = AddTable(p, "DEFAULTS", "PK_DEFAULTS", {{"ID", "INTEGER", 0, 0, true}});
  for (std::int32_t code = T_INT; code <= T_MEMO; ++code) {
    if (code == T_COMPUTED_BY || DefaultLeftOut(def, code)) continue;
    std::int32_t index = -1;
    for (std::int32_t i = 0; i < cat.getDataTypCount() && index < 0; ++i) {
      const TDataTyp type = cat.getDataTyp(i);
      if (type.Typ == code && !TypeLeftOut(def, type.Name)) index = i;
    }
    if (index < 0) continue;
    const QString type = cat.getDataTyp(index).Name;
    const std::int32_t len1 = code == T_NUMERIC ? 10 : code == T_INT_N ? 6 : 20;
    const std::int32_t len2 = code == T_NUMERIC ? 2 : 0;
    L::CAttrib* given = AddColumn(p, t, {QString("D%1").arg(code), type, len1, len2});
    switch (code) {
      case T_INT: case T_INT_N: given->setDefaultInt(7); break;
      case T_FLOAT: given->setDefaultFloat(1.5); break;
      case T_NUMERIC: given->setDefaultNumeric(2.25); break;
      case T_STRING: case T_VSTRING: given->setDefaultStr("O'Neil"); break;
      case T_DATE: given->setDefaultStr("2020-01-31"); break;
      case T_TIME: given->setDefaultStr("10:30:00"); break;
      case T_DATETIME: given->setDefaultStr("2020-01-31 10:30:00"); break;
      case T_CURRENCY: given->setDefaultStr("12.5"); break;
      case T_BOOL: given->setDefaultStr("TRUE"); break;
      default: given->setHasDefault(true); break;
    }
    AddColumn(p, t, {QString("E%1").arg(code), type, len1, len2})->setHasDefault(true);
  }
}

inline L::CAttrib* Unique(L::CAttrib* a) {
  a->setUnique(true);
  return a;
}

inline void Check(L::CAttrib* a, const QString& name, const QString& text) {
  a->setCheck(true);
  a->setCheckName(name);
  a->setCheckText(text);
}

// Keys of one to three columns, identifying and non-identifying relations, a self-relation,
// a cycle, weak tables, uniques and checks.
inline void Keys(L::CProject& p) {
  L::CEntity* kunde = AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "INTEGER", 0, 0, true}});
  Unique(AddColumn(p, kunde, {"CODE", "VARCHAR", 10, 0, false, true}));
  Unique(AddColumn(p, kunde, {"EMAIL", "VARCHAR", 40}));
  Check(AddColumn(p, kunde, {"RABATT", "INTEGER"}), "CH_RABATT", "CHECK (RABATT >= 0)");
  Check(AddColumn(p, kunde, {"STUFE", "INTEGER"}), "CH_STUFE", "CHECK (\r\n  STUFE >= 0\r\n  AND STUFE < 10\r\n)");
  L::CEntity* two = AddTable(p, "KONTO", "PK_KONTO",
                             {{"BANK", "INTEGER", 0, 0, true}, {"NR", "VARCHAR", 12, 0, true}});
  L::CEntity* three = AddTable(p, "PLATZ", "PK_PLATZ",
                               {{"HALLE", "INTEGER", 0, 0, true}, {"REIHE", "VARCHAR", 4, 0, true},
                                {"FACH", "INTEGER", 0, 0, true}});

  // Non-identifying: the foreign-key columns stay outside the key.
  L::CEntity* auftrag = AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", "INTEGER", 0, 0, true}});
  AddForeignKey(p, "KUNDE_AUFTRAG", "FK_AUFTRAG_KUNDE", kunde, kunde->getAttrib(0), auftrag, "KNR");
  L::CRelation* lager = AddForeignKey(p, "PLATZ_AUFTRAG", "FK_AUFTRAG_PLATZ", three, three->getAttrib(0), auftrag,
                                      "HALLE");
  for (int k = 1; k < 3; ++k) {
    L::CAttrib* c = AddColumn(p, auftrag, {three->getAttrib(k)->getName(), three->getAttrib(k)->getDataTypName(),
                                           three->getAttrib(k)->getDatentypLen1()});
    c->setForeignKey(true);
    lager->add_Attrib_ID(three->getAttrib(k)->getObject_ID(), c->getObject_ID());
  }

  // Identifying: the parent's two key columns are part of the child's key.
  L::CEntity* buchung = AddTable(p, "BUCHUNG", "PK_BUCHUNG");
  L::CRelation* ident = AddForeignKey(p, "KONTO_BUCHUNG", "FK_BUCHUNG_KONTO", two, two->getAttrib(0), buchung,
                                      "BANK", true);
  L::CAttrib* nr = AddColumn(p, buchung, {"NR", "VARCHAR", 12, 0, true});
  nr->setForeignKey(true);
  ident->add_Attrib_ID(two->getAttrib(1)->getObject_ID(), nr->getObject_ID());
  ident->setRelationIdentify(1);
  AddColumn(p, buchung, {"LFD", "INTEGER", 0, 0, true});

  // A self-relation and a cycle of three tables.
  L::CEntity* person = AddTable(p, "PERSON", "PK_PERSON", {{"PNR", "INTEGER", 0, 0, true}});
  AddForeignKey(p, "PERSON_CHEF", "FK_PERSON_CHEF", person, person->getAttrib(0), person, "CHEF");
  L::CEntity* ring[3];
  for (int i = 0; i < 3; ++i) {
    ring[i] = AddTable(p, QString("RING%1").arg(i), QString("PK_RING%1").arg(i), {{"ID", "INTEGER", 0, 0, true}});
  }
  for (int i = 0; i < 3; ++i) {
    L::CEntity* next = ring[(i + 1) % 3];
    AddForeignKey(p, QString("RING%1_NEXT").arg(i), QString("FK_RING%1_NEXT").arg(i), next, next->getAttrib(0), ring[i],
                  "NEXT_ID");
  }

  // A weak table keyed by its own number and its parent's: the note of a customer.
  L::CEntity* notiz = AddTable(p, "NOTIZ", "PK_NOTIZ", {{"LFD", "INTEGER", 0, 0, true}});
  notiz->setWeakEntity(true);
  AddForeignKey(p, "KUNDE_NOTIZ", "FK_NOTIZ_KUNDE", kunde, kunde->getAttrib(0), notiz, "KUNDE_KNR");
  AddColumn(p, notiz, {"TEXT1", "VARCHAR", 80});
  // Weak by its relation, the parent's key already part of its own.
  L::CEntity* position = AddTable(p, "POSITION1", "PK_POSITION1", {{"POS", "INTEGER", 0, 0, true}});
  L::CRelation* weak = AddForeignKey(p, "AUFTRAG_POSITION", "FK_POSITION_AUFTRAG", auftrag, auftrag->getAttrib(0),
                                     position, "ANR", true);
  weak->setWeakRelation(true);
  weak->setRelationIdentify(1);
  position->setWeakByRelation(true);
}

struct SequenceCase {
  const char* name;
  std::int32_t start, step, min, max;
  bool cycle;
};
// Upwards and downwards, with and without limits, cycling, from zero and from below zero; -1 is
// "not given", -999 the largest value.
inline const QList<SequenceCase>& SequenceCases() {
  static const QList<SequenceCase> list = {
      {"SEQ_NEW", 0, 1, -1, -1, false},        {"SEQ_UP", 1, 1, -1, -1, false},
      {"SEQ_LIMITS", 5, 2, 1, 1000, true},     {"SEQ_DOWN", 100, -2, -5, 100, false},
      {"SEQ_DOWN_OPEN", -1, -3, -1000, -1, true}, {"SEQ_MAXINT", 0, 10, -1, -999, false},
      {"SEQ_BELOW", -10, 5, -50, 50, true},    {"SEQ_NOSTEP", 3, -1, -1, 10, false},
  };
  return list;
}

inline void Sequences(L::CProject& p) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  AddTable(p, "NUMMERN", "PK_NUMMERN", {{"ID", "INTEGER", 0, 0, true}});
  if (cat.getSequenz() >= 1) {
    for (const SequenceCase& c : SequenceCases()) {
      L::CSequenz* s = smodel::AddSequenz(p, c.name);
      s->setStart(c.start);
      s->setStep(c.step);
      s->setMin(c.min);
      s->setMax(c.max);
      // The dialog's cycle list is disabled where the definition has no CYCLE clause.
      s->setCycle(c.cycle && (cat.getSequenz() & L::kSeqCycle));
    }
  }
  if (cat.getGenerator()) {
    smodel::AddGenerator(p, "GEN_NULL", 0);
    smodel::AddGenerator(p, "GEN_NEG", -5);
    smodel::AddGenerator(p, "GEN_MAX", std::numeric_limits<std::int32_t>::max());
  }
}

// The words of every built-in reserved list that this definition lets through as names.
inline QStringList NameWords(const L::CDataBase_TypListe& cat, const QString& def) {
  QStringList words;
  if (!WordsTested(def)) return words;
  const QStringList missing = WordsLeftOut(def);
  for (const QString& w : catalog::CombinedReservedWords()) {
    QString name = w;
    if (w.size() > cat.getMaxNameLength() || cat.getTypeWordLists().isReservedWord(w) || missing.contains(w)) continue;
    if (!cat.MakeValidName(name) || name != w) continue;
    words << w;
  }
  return words;
}

// Names at the maximum length: two tables that differ in the last character only, with key,
// foreign-key, check, relation and column names of that length; and the words above as column
// names. Over the maximum, the names the dialogs and templates propose uncut.
inline void Names(L::CProject& p, const QString& def, bool overMaximum) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  const int max = cat.getMaxNameLength();
  const QString stem = "T" + QString(max - 2, 'N');
  QString keyName = "K" + QString(max - 1, 'K');
  // Cut to the maximum, "PK_" + name would be the same for both: the user tells them apart.
  L::CEntity* first = AddTable(p, stem + "1", Name(cat, "PK1_" + stem), {{keyName, "INTEGER", 0, 0, true}});
  L::CEntity* second = AddTable(p, stem + "2", Name(cat, "PK2_" + stem), {{keyName, "INTEGER", 0, 0, true}});
  first->setKurzName("erster");
  second->setKurzName("zweiter");
  const QString fkColumn = "F" + QString(max - 1, 'F');
  AddForeignKey(p, "R" + QString(max - 1, 'R'), Name(cat, "FK_" + stem + "2"),
                                  first, first->getAttrib(0), second, fkColumn);
  Check(AddColumn(p, first, {"WERT", "INTEGER"}), Name(cat, "CH_" + stem + "1"), "CHECK (WERT > 0)");
  if (overMaximum) {
    // The check itself has always measured foreign-key names.
    first->setPKName("PK_" + first->getName());
    first->getAttrib(1)->setCheckName("CH_" + first->getName());
    return;
  }
  const QStringList words = NameWords(cat, def);
  for (qsizetype from = 0; from < words.size(); from += 100) {
    const QString table = QString("WORTE%1").arg(from / 100);
    L::CEntity* t = AddTable(p, table, "PK_" + table, {{"WORT_ID", "INTEGER", 0, 0, true}});
    for (qsizetype i = from; i < std::min(words.size(), from + 100); ++i) AddColumn(p, t, {words[i], "INTEGER"});
  }
}

// ---- what the sequence, generator and attribute dialogs make

inline QString EngineOf(const QString& def) {
  for (const Definition& d : Definitions()) {
    if (def == d.def) return d.engine;
  }
  return QString();
}

// Several sequences and generators, each under the name proposed for it as the dialog stores it
// (in upper case), beside a table that holds a name a proposal would take.
inline void ProposedNames(L::CProject& p) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  AddTable(p, "SEQ_2", "PK_SEQ_2", {{"ID", "INTEGER", 0, 0, true}});
  for (int i = 0; i < 3; ++i) {
    if (cat.getSequenz() >= 1) smodel::AddSequenz(p, codec::AnsiUpperCase(p.getModell()->FreeObjectName("Seq_")));
    if (cat.getGenerator()) {
      smodel::AddGenerator(p, codec::AnsiUpperCase(p.getModell()->FreeObjectName("Gen_")), i);
    }
  }
}

// Every descending sequence of these starts and limits that the sequence dialog accepts, by the
// dialog's own rules; a checked minimum of 0 stands for none, as in the file.
struct Descending {
  std::int32_t start;
  std::optional<std::int32_t> min;
  std::int32_t max;  // -1 unchecked, -999 "MAX_INT_VALUE"
};
inline QList<Descending> AcceptedDescending() {
  QList<Descending> list;
  for (std::int32_t start : {-20, -10, -1, 0, 1, 100}) {
    for (std::optional<std::int32_t> min : {std::optional<std::int32_t>(), std::optional<std::int32_t>(-30),
                                            std::optional<std::int32_t>(-10), std::optional<std::int32_t>(0),
                                            std::optional<std::int32_t>(1), std::optional<std::int32_t>(100)}) {
      for (std::int32_t max : {-1, -999, 1, 100, 200}) {
        if (L::RefuseSequenzValues(start, -5, min, max) == L::SequenzRefusal::None) list.append({start, min, max});
      }
    }
  }
  return list;
}
inline L::CSequenz* AddDescending(L::CProject& p, const QString& name, const Descending& d) {
  L::CSequenz* s = smodel::AddSequenz(p, name);
  s->setStart(d.start);
  s->setStep(-5);
  s->setMin(d.min.value_or(L::CSequenz::kNotGiven));
  s->setMax(d.max);
  return s;
}
// The sequences of the list the model check passes, each checked alone; those it refuses are
// the engine test's to show refused by the engine too.
inline bool DescendingPasses(const L::CDataBase_TypListe& cat, const Descending& d) {
  L::CProject alone;
  *alone.getDataBase_TypListe() = cat;
  AddDescending(alone, "SEQ_D", d);
  return alone.CheckModell();
}
inline void DescendingSequences(L::CProject& p) {
  const L::CDataBase_TypListe cat = *p.getDataBase_TypListe();
  AddTable(p, "ABWAERTS", "PK_ABWAERTS", {{"ID", "INTEGER", 0, 0, true}});
  if (cat.getSequenz() < 1) return;
  const QList<Descending> list = AcceptedDescending();
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (DescendingPasses(cat, list[i])) AddDescending(p, QString("SEQ_D%1").arg(i), list[i]);
  }
}

// Defaults with backslashes, which the engine must store as typed: the additional statements
// insert a row, then one whose OK is 1 only when every default came back equal, which the
// check on OK requires.
inline void BackslashDefaults(L::CProject& p, const QString& def) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  L::CEntity* t = AddTable(p, "PFADE", "PK_PFADE", {{"ID", "INTEGER", 0, 0, true}});
  const QStringList typed = {"C:\\Daten\\", "C:\\temp", "O'Neil\\", "\\'"};
  for (qsizetype i = 0; i < typed.size(); ++i) {
    AddColumn(p, t, {QString("P%1").arg(i), cat.getDefaultStringTyp(), 20})->setDefaultStr(typed[i]);
  }
  L::CAttrib* ok = AddColumn(p, t, {"OK", "INTEGER"});
  ok->setDefaultInt(1);
  Check(ok, "CH_OK", "CHECK (OK = 1)");
  const QString engine = EngineOf(def);
  const bool mariadb = engine == "mariadb";
  const QString backslash = mariadb ? "CHAR(92 USING latin1)" : engine == "postgres" ? "chr(92)"
                            : engine == "firebird" ? "ASCII_CHAR(92)" : "char(92)";
  QStringList equal;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    QStringList pieces;
    for (const QString& piece : typed[i].split('\\')) pieces << "'" + QString(piece).replace("'", "''") + "'";
    const QString value = mariadb ? "CONCAT(" + pieces.join(", " + backslash + ", ") + ")"
                                  : "(" + pieces.join(" || " + backslash + " || ") + ")";
    equal << QString("P%1 = %2").arg(i).arg(value);
  }
  p.setSQL_Orders(1, "INSERT INTO PFADE (ID) VALUES (1);\r\nINSERT INTO PFADE (ID, OK) SELECT 2, CASE WHEN " +
                         equal.join(" AND ") + " THEN 1 ELSE 0 END FROM PFADE;\r\n");
}

// The words of the built-in lists as table and column names of check and unique index
// statements, where the definition quotes every name: a table per word, keyed and checked by a
// column of that name, with the check the attribute dialog proposes.
inline void QuotedWords(L::CProject& p, const QString& def) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  AddTable(p, "WORTE", "PK_WORTE", {{"ID", "INTEGER", 0, 0, true}});
  if (!L::script::QuotesEveryName(cat)) return;
  const QStringList words = NameWords(cat, def);
  for (qsizetype i = 0; i < words.size(); ++i) {
    L::CEntity* t = AddTable(p, words[i], QString("PK_W%1").arg(i), {{words[i], "INTEGER", 0, 0, true}});
    t->setKurzName(QString("w%1").arg(i));
    Check(t->getAttrib(0), QString("CH_W%1").arg(i),
          CheckTextProposal(cat.getBracketBegin() + words[i] + cat.getBracketEnd()));
  }
}

// The numbers at the edges of what the dialogs store, read as their fields read them: generators
// and sequences started from a number field into which 9999999999 and -9999999999 were typed;
// NUMERIC columns with the largest and smallest defaults the attribute dialog takes for them. The
// additional statements insert a row that takes every default, then one whose OK is 1 only when
// each default came back as the model holds it, which the check on OK requires.
inline void EdgeNumbers(L::CProject& p) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  EXPECT_TRUE(TryStrToInt32Clamped("9999999999", top));
  EXPECT_TRUE(TryStrToInt32Clamped("-9999999999", bottom));
  if (cat.getGenerator()) {
    smodel::AddGenerator(p, "GEN_TOP", top);
    smodel::AddGenerator(p, "GEN_BOTTOM", bottom);
  }
  if (cat.getSequenz() >= 1) {
    smodel::AddSequenz(p, "SEQ_TOP")->setStart(top);
    smodel::AddSequenz(p, "SEQ_BOTTOM")->setStart(bottom);
  }
  const QString numeric = cat.getDataTyp(cat.getFirstDataTypIndexOfCode(T_NUMERIC)).Name;
  L::CEntity* t = AddTable(p, "ZAHLEN", "PK_ZAHLEN", {{"ID", "INTEGER", 0, 0, true}});
  const struct {
    std::int32_t total, scale;
    const char* typed;
  } defaults[] = {{7, 2, "99999.99"}, {7, 2, "-99999,99"}, {7, 2, "9.999999E4"}, {5, 0, "99999"},
                  {5, 0, "-99999"},   {2, 2, "0.99"},      {2, 2, "-0.99"}};
  QStringList equal;
  int i = 0;
  for (const auto& d : defaults) {
    const DefaultEntry entry = ReadDefaultEntry(T_NUMERIC, d.total, d.scale, d.typed);
    EXPECT_TRUE(entry.ok) << d.typed;
    L::CAttrib* a = AddColumn(p, t, {QString("N%1").arg(i), numeric, d.total, d.scale});
    a->setDefault(entry.AppliedTo(a->getDefault()));
    equal << QString("N%1 = %2").arg(i++).arg(a->getDefaultString(true));
  }
  L::CAttrib* ok = AddColumn(p, t, {"OK", "INTEGER"});
  ok->setDefaultInt(1);
  Check(ok, "CH_OK", "CHECK (OK = 1)");
  p.setSQL_Orders(1, "INSERT INTO ZAHLEN (ID) VALUES (1);\r\nINSERT INTO ZAHLEN (ID, OK) SELECT 2, CASE WHEN " +
                         equal.join(" AND ") + " THEN 1 ELSE 0 END FROM ZAHLEN;\r\n");
}

}  // namespace detail


// ---- keys the program makes: relations made by the primary-key transfer of the relation
// dialog and of the conceptual model's transfer, never by hand-ordered pairs

namespace transferred {

// A relation as the relation dialog makes it: the primary-key transfer copies the parent's key
// into the child under the names given, OK files the relation with the links as made.
inline L::CRelation* DialogTransfer(L::CProject& p, const QString& name, L::CEntity* parent, L::CEntity* child,
                                    const QStringList& columnNames, bool weak = false) {
  auto r = std::make_unique<L::CRelation>(&p, name, p.getCounter());
  r->setFK_Name("FK_" + name);
  r->setParentEntity_ID(parent->getObject_ID());
  r->setChildEntity_ID(child->getObject_ID());
  {
    RecordingMessageService answers;
    for (const QString& n : columnNames) answers.answerText(n);
    L::RelationLinks links(p, *r, *parent, *child, *p.getCounter());
    EXPECT_EQ(links.TransferPrimaryKeys(), L::RelationLinks::Transfer::Done) << name.toStdString();
    EXPECT_EQ(answers.entries().size(), columnNames.size()) << name.toStdString();
    r->setPKTransfer(links.getPKTransfer());
    r->setWeakRelation(weak);
    r->setParentCardinality(1);
    r->setChildCardinality(2);
    links.Apply(*r, *child, weak);
  }
  return p.getModell()->addCObject(std::move(r), false);
}

// A relation linked by hand with "Connect", pair by pair in the order given: a parent column and
// a column of the child, named.
inline L::CRelation* DialogConnect(L::CProject& p, const QString& name, L::CEntity* parent, L::CEntity* child,
                                   const QList<std::pair<QString, QString>>& pairs) {
  auto r = std::make_unique<L::CRelation>(&p, name, p.getCounter());
  r->setFK_Name("FK_" + name);
  r->setParentEntity_ID(parent->getObject_ID());
  r->setChildEntity_ID(child->getObject_ID());
  auto position = [](const L::CEntity* t, const QString& column) {
    for (int i = 0; i < t->getAttribCount(); ++i) {
      if (t->getAttrib(i)->getName() == column) return i;
    }
    return -1;
  };
  {
    RecordingMessageService boxes;
    L::RelationLinks links(p, *r, *parent, *child, *p.getCounter());
    for (const auto& [from, to] : pairs) {
      EXPECT_TRUE(links.Connect(position(parent, from), position(child, to), true)) << to.toStdString();
    }
    r->setParentCardinality(0);
    r->setChildCardinality(2);
    links.Apply(*r, *child, false);
  }
  return p.getModell()->addCObject(std::move(r), false);
}

// Keys of two and three columns, on PostgreSQL counted by serial types: a chain of identifying
// relations (each child weak, its key its own column and its parent's whole key), a child of
// the last weak table, two relations between the same tables, and a self-relation over a
// composite key linked by hand out of the key's order.
inline void DialogKeys(L::CProject& p, const QString& def) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  const bool pg = def == "postgre_sql.def";
  const QString text = cat.getDataTyp(cat.getFirstDataTypIndexOfCode(T_VSTRING)).Name;
  const QString integer = cat.getFirstDataTypIndexOfCode(T_INT) >= 0 ? "INTEGER" : "INT";
  const std::int32_t intLen = integer == "INT" ? 11 : 0;
  using smodel::AddTable;
  L::CEntity* kunde = AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", pg ? QString("SERIAL") : integer, intLen, 0, true}});
  L::CEntity* konto = AddTable(p, "KONTO", "PK_KONTO",
                               {{"BANK", pg ? QString("SERIAL") : integer, intLen, 0, true}, {"NR", text, 12, 0, true}});
  L::CEntity* platz = AddTable(p, "PLATZ", "PK_PLATZ",
                               {{"HALLE", pg ? QString("BIGSERIAL") : integer, intLen, 0, true}, {"REIHE", text, 4, 0, true},
                                {"FACH", integer, intLen, 0, true}});
  DialogTransfer(p, "KUNDE_KONTO", kunde, konto, {"INHABER"});

  L::CEntity* buchung = AddTable(p, "BUCHUNG", "PK_BUCHUNG", {{"LFD", integer, intLen, 0, true}});
  DialogTransfer(p, "KONTO_BUCHUNG", konto, buchung, {"K_BANK", "K_NR"}, true);
  L::CEntity* posten = AddTable(p, "POSTEN", "PK_POSTEN", {{"POS", integer, intLen, 0, true}});
  DialogTransfer(p, "BUCHUNG_POSTEN", buchung, posten, {"B_LFD", "B_BANK", "B_NR"}, true);
  L::CEntity* beleg = AddTable(p, "BELEG", "PK_BELEG", {{"BNR", integer, intLen, 0, true}});
  DialogTransfer(p, "POSTEN_BELEG", posten, beleg, {"P_POS", "P_LFD", "P_BANK", "P_NR"});

  L::CEntity* ueberweisung = AddTable(p, "UEBERWEISUNG", "PK_UEBERWEISUNG", {{"UNR", integer, intLen, 0, true}});
  DialogTransfer(p, "VON_KONTO", konto, ueberweisung, {"VON_BANK", "VON_NR"});
  DialogTransfer(p, "AN_KONTO", konto, ueberweisung, {"AN_BANK", "AN_NR"});

  // The transfer refuses a table's own key names, so a self-relation is linked by hand.
  for (int k = 0; k < 3; ++k) {
    const L::CAttrib* key = platz->getAttrib(k);
    const QString type = key->getDataTypName() == "BIGSERIAL" ? "BIGINT" : key->getDataTypName();
    smodel::AddColumn(p, platz, {"N_" + key->getName(), type, key->getDatentypLen1()});
  }
  DialogConnect(p, "PLATZ_NACHBAR", platz, platz, {{"FACH", "N_FACH"}, {"HALLE", "N_HALLE"}, {"REIHE", "N_REIHE"}});
  L::CEntity* lager = AddTable(p, "LAGER", "PK_LAGER", {{"LNR", integer, intLen, 0, true}});
  DialogTransfer(p, "PLATZ_LAGER", platz, lager, {"L_HALLE", "L_REIHE", "L_FACH"});
}

// The conceptual model's transfer of a diagram drawn as the dialogs store it: a weak entity
// keyed by its own number and its parent's, a child of it, a relation of many to many with it,
// and a self-relation over a composite key. MySQL's definitions code integers with a length:
// the user picks NUMERIC there.
inline void ErmKeys(L::CProject& p, const QString& def) {
  ScopedDefDir defs;  // the conceptual types
  K::CProject diagramProject;
  diagram::Builder b(diagramProject);
  const bool mysql = def.startsWith("mySQL");
  auto key = [mysql](const QString& name) {
    diagram::Attr a = diagram::Key(name, mysql ? "NUMERIC" : "INTEGER");
    if (mysql) {
      a.length = 10;
      a.scale = 0;
    }
    return a;
  };
  K::CEntity* kunde = b.entity("Kunde", {key("KNR")});
  K::CEntity* notiz = b.entity("Notiz", {key("LFD")});
  K::CEntity* anhang = b.entity("Anhang", {key("ANR")});
  K::CEntity* artikel = b.entity("Artikel", {key("ARTNR"), key("VARIANTE")});
  b.relation(kunde, notiz, diagram::One, diagram::CM, true);
  b.relation(notiz, anhang, diagram::One, diagram::CM);
  b.relation(artikel, notiz, diagram::CM, diagram::M);
  b.relation(artikel, artikel, diagram::C, diagram::CM, false, "ERSETZT", {}, "", 3);
  RecordingMessageService messages;
  transfer::IntoProject host(p, def);
  diagramProject.ERMTransfer();
  EXPECT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
}

}  // namespace transferred

// ---- names as the table dialog takes them from what the user typed

namespace typed {

// A keyed table whose name, short name and key name were typed into the table dialog: stored in
// the form its OK makes of them.
inline L::CEntity* Table(L::CProject& p, const QString& name, const QString& kurz, const QString& pkName,
                         const QString& key) {
  L::CEntity* t = smodel::AddTable(p, "NEU", "", {{key, "INTEGER", 0, 0, true}});
  L::TEntityNames names{name, kurz, pkName};
  RecordingMessageService boxes;
  EXPECT_EQ(L::CheckEntityNames(*p.getDataBase_TypListe(), names, *t, p.getEntityList().toList(), true),
            L::EntityNameField::None)
      << boxes.texts().join("|").toStdString();
  t->setName(names.Name);
  t->setKurzName(names.KurzName);
  t->setPKName(names.PKName);
  return t;
}

// KUNDE keyed by the constraint typed "PK KUNDE", and a table named as long as the system takes;
// both the parents of an order's foreign keys.
inline void TableDialogNames(L::CProject& p) {
  const int max = p.getDataBase_TypListe()->getMaxNameLength();
  L::CEntity* kunde = Table(p, "kunde ", "kunde", "PK KUNDE", "KNR");
  EXPECT_EQ(kunde->getPKName(), "PK_KUNDE");
  const QString longest = "filiale nord " + QString(max - 13, 'n') + " ";
  L::CEntity* filiale = Table(p, longest, "filiale", "pk filiale", "FNR");
  EXPECT_EQ(filiale->getName().size(), max);
  L::CEntity* auftrag = Table(p, "auftrag", "auftrag", "pk auftrag", "ANR");
  transferred::DialogTransfer(p, "ERTEILT", kunde, auftrag, {"KNR"});
  transferred::DialogTransfer(p, "FUEHRT", filiale, auftrag, {"FNR"});
}

}  // namespace typed

inline void Build(L::CProject& p, const QString& def, Kind kind) {
  switch (kind) {
    case kTypes: detail::Types(p, def); break;
    case kDefaults: detail::Defaults(p, def); break;
    case kKeys: detail::Keys(p); break;
    case kSequences: detail::Sequences(p); break;
    case kNames: detail::Names(p, def, false); break;
    case kNamesOverMaximum: detail::Names(p, def, true); break;
    case kProposedNames: detail::ProposedNames(p); break;
    case kDescendingSequences: detail::DescendingSequences(p); break;
    case kBackslashDefaults: detail::BackslashDefaults(p, def); break;
    case kQuotedWords: detail::QuotedWords(p, def); break;
    case kEdgeNumbers: detail::EdgeNumbers(p); break;
    case kTransferredKeys: transferred::DialogKeys(p, def); break;
    case kErmTransfer: transferred::ErmKeys(p, def); break;
    case kTableDialogNames: typed::TableDialogNames(p); break;
  }
}

// ---- what the catalogue must hold

inline QString Columns(const QList<const L::CAttrib*>& columns) {
  QStringList names;
  for (const L::CAttrib* a : columns) names << a->getName().toUpper();
  return "(" + names.join(", ") + ")";
}

// The catalogue the script is to build, one sorted line per table, column, key, foreign key,
// unique constraint or index, and sequence; in the words engines.sh prints. Read after the
// script was written (foreign-key columns are NOT NULL by then).
inline QStringList ExpectedCatalogue(const L::CModell& m, const L::TScriptOptions& o, bool nullability) {
  QStringList lines;
  QHash<const L::CEntity*, QList<const L::CAttrib*>> keys;
  for (int i = 0; i < m.getEntityCount(); ++i) {
    const L::CEntity* t = m.getEntity(i);
    const QString name = t->getName().toUpper();
    lines << "table " + name;
    QList<const L::CAttrib*> key;
    QList<const L::CAttrib*> foreign;
    for (int k = 0; k < t->getAttribCount(); ++k) {
      const L::CAttrib* a = t->getAttrib(k);
      lines << "column " + name + "." + a->getName().toUpper() + (nullability && a->getNotNull() ? " not null" : "");
      if (a->getPrimaryKey()) key << a;
      else if (a->getForeignKey()) foreign << a;
      if (a->getUnique()) lines << "unique " + name + " " + Columns({a});
      // PostgreSQL's own sequence of a serial column, named after table and column.
      if (NumbersItself(*a)) {
        const QString type = a->getDataTypName();
        lines << QString("sequence %1_%2_SEQ start 1 increment 1 min 1 max %3")
                     .arg(name, a->getName().toUpper(),
                          type == "BIGSERIAL"     ? "9223372036854775807"
                          : type == "SMALLSERIAL" ? "32767"
                                                  : "2147483647");
      }
    }
    // A weak table's key takes the foreign keys from other tables, never its copy of itself.
    if (t->isWeakEntity() || t->isWeakByRelation()) {
      QSet<std::int32_t> ownCopies;
      for (int r = 0; r < m.getRelationCount(); ++r) {
        const L::CRelation* rel = m.getRelation(r);
        if (rel->getParentEntity_ID() != t->getObject_ID() || rel->getChildEntity_ID() != t->getObject_ID()) continue;
        for (int k = 0; k < rel->getAttrib_ID_Count(); ++k) ownCopies.insert(rel->getChild_Attrib_ID(k));
      }
      for (const L::CAttrib* a : foreign) {
        if (!ownCopies.contains(a->getObject_ID())) key << a;
      }
    }
    keys.insert(t, key);
    if (key.isEmpty()) continue;
    lines << "key " + name + " " + Columns(key);
    if (o.indexes && o.pkIndexes) lines << "unique " + name + " " + Columns(key);
  }
  for (int i = 0; o.relations && i < m.getRelationCount(); ++i) {
    const L::CRelation* r = m.getRelation(i);
    const L::CEntity* parent = m.getCEntity_Object_ID(r->getParentEntity_ID());
    const L::CEntity* child = m.getCEntity_Object_ID(r->getChildEntity_ID());
    // The engines list a foreign key's columns in the order of the parent's key.
    QList<std::pair<const L::CAttrib*, const L::CAttrib*>> pairs;
    for (int k = 0; k < r->getAttrib_ID_Count(); ++k) {
      pairs.append(std::pair<const L::CAttrib*, const L::CAttrib*>(parent->findCAttrib_Object_ID(r->getParent_Attrib_ID(k)),
                                                                  child->findCAttrib_Object_ID(r->getChild_Attrib_ID(k))));
    }
    const QList<const L::CAttrib*>& key = keys[parent];
    std::stable_sort(pairs.begin(), pairs.end(), [&key](const auto& a, const auto& b) {
      return (key.contains(a.first) ? key.indexOf(a.first) : key.size()) <
             (key.contains(b.first) ? key.indexOf(b.first) : key.size());
    });
    QList<const L::CAttrib*> from;
    QList<const L::CAttrib*> to;
    for (const auto& [parentColumn, childColumn] : pairs) {
      to << parentColumn;
      from << childColumn;
    }
    lines << "fk " + child->getName().toUpper() + " " + Columns(from) + " -> " + parent->getName().toUpper() + " " +
                 Columns(to);
  }
  for (int i = 0; o.sequences && i < m.getSequenzCount(); ++i) {
    const L::CSequenz* s = m.getSequenz(i);
    const auto given = [](std::int32_t v) { return v != 0 && v != -1 && v != L::CSequenz::kMaxIntValue; };
    const std::int64_t step = s->getStep() != 0 && s->getStep() != -1 ? s->getStep() : 1;
    // A descending sequence runs from its start down without end; an ascending one from 1, or
    // from a start below it, up without end.
    const std::int64_t min = given(s->getMin())          ? s->getMin()
                             : step < 0                  ? std::numeric_limits<std::int64_t>::min()
                             : s->getStart() < 1         ? s->getStart()
                                                         : 1;
    const std::int64_t max = given(s->getMax()) ? s->getMax()
                             : step > 0         ? std::numeric_limits<std::int64_t>::max()
                                                : s->getStart();
    lines << QString("sequence %1 start %2 increment %3 min %4 max %5%6")
                 .arg(s->getName().toUpper())
                 .arg(s->getStart())
                 .arg(step)
                 .arg(min)
                 .arg(max)
                 .arg(s->getCycle() ? " cycle" : "");
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The lines only one side holds; empty when the engine built what the model holds.
inline QString Difference(const QStringList& engine, const QStringList& model) {
  QStringList lacking;
  QStringList besides;
  for (const QString& l : model) {
    if (engine.count(l) < model.count(l) && !lacking.contains(l)) lacking << l;
  }
  for (const QString& l : engine) {
    if (model.count(l) < engine.count(l) && !besides.contains(l)) besides << l;
  }
  if (lacking.isEmpty() && besides.isEmpty()) return QString();
  return "the engine lacks: " + lacking.join("; ") + "\nthe engine holds besides: " + besides.join("; ");
}

}  // namespace kinds
