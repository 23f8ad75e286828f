/*
 * Tests the model check that CProject::CheckModell runs before a script is written. The check
 * returns false at its first finding and records it as one window, plus an error entry in one
 * case: an over-long constraint name. Each case builds a small model with the smodel helpers on a
 * catalog loaded through dbl::LoadCatalog, then compares the recorded messages exactly, which pins
 * the order of the steps. Empty key names come first, then names repeated anywhere in the
 * database, then repeated short names; foreign keys, sequence limits and name lengths are checked
 * later. PairwiseReference redoes the first steps record against record, and random models must
 * give its finding. The last tests follow per-table counts of check and unique columns through
 * every way a column arrives or leaves.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <functional>
#include <random>
#include <tuple>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_RelationLinks.h"
#include "logical/script/L_ModelCheck.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"

using smodel::AddColumn;
using smodel::AddRelation;
using smodel::AddTable;
using Entry = RecordingMessageService::Entry;

namespace {

// The window captions of the duplicate, name length and sequence steps; the tests compare them
// exactly.
const QString kDup = "Prüfung auf doppelte Namen";
const QString kLength = "Prüfung auf Namenslänge";
const QString kSequences = "Prüfung der Sequenzen";

// Builds an entry of the kind the check uses for its findings.
Entry Window(const QString& caption, const QString& text) { return {"window", caption, text}; }

// The text must match to the blank: "Typ1 : " and "Typ2:  " set their blanks differently. Name1 is
// the first record in list order that has a twin, and Name2 is that twin.
QString DbDup(const QString& n1, const QString& t1, const QString& n2, const QString& t2) {
  return "Doppelte Bezeichnung in der Datenbank\r\nName1: " + n1 + "\r\nTyp1 : " + t1 + "\r\n\r\nName2: " + n2 +
         "\r\nTyp2:  " + t2;
}

class ModelCheckTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  L::CProject project;

  ModelCheckTest() { *project.getDataBase_TypListe() = *dbl::LoadCatalog(); }  // names up to 31
};

// Build adds records to a fresh project. An empty list of expected entries means the check has to
// pass.
struct CheckCase {
  const char* what;
  std::function<void(L::CProject&)> build;
  QList<Entry> expected;  // empty: the model passes
};

// Each case's model, checked: its finding or none, and the model left as it was.
void ExpectFindings(RecordingMessageService& messages, const QList<CheckCase>& cases, const dbl::Catalog& catalog = {}) {
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own project, on the given catalog, so no case sees another's records.
    L::CProject p;
    *p.getDataBase_TypListe() = *dbl::LoadCatalog(catalog);
    c.build(p);
    // The flag is cleared after building, so the final expectation shows that the check itself
    // marks nothing as modified.
    p.setModified(false);
    messages.clear();
    // CheckModell returns true exactly when it recorded nothing.
    EXPECT_EQ(p.CheckModell(), c.expected.isEmpty());
    EXPECT_EQ(messages.entries(), c.expected);
    EXPECT_FALSE(p.isModified());
  }
}

TEST_F(ModelCheckTest, FindingsOfEachStep) {
  // 32 characters, one over the limit of the default catalog; longName.left(31) is the longest
  // name that passes.
  const QString longName = QString(32, 'R');
  const QList<CheckCase> cases = {
      {"empty model", [](L::CProject&) {}, {}},
      {"distinct names pass",
       [](L::CProject& p) {
         // Both tables have a column NR, and there is no finding: column names do not take part,
         // and only key, check, relation and constraint names do.
         auto* a = AddTable(p, "KUNDEN", "PK_KUNDEN", {{"NR", "INTEGER", 0, 0, true}});
         auto* b = AddTable(p, "BESTELLUNG", "PK_BESTELLUNG", {{"NR", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, "K_B", "FK_K_B", a, a->getAttrib(0), b, "K_NR");
       },
       {}},
      {"empty key name comes before a duplicate",
       [](L::CProject& p) {
         // The empty key name of OHNE is reported, though the two tables named A come earlier in
         // the list.
         AddTable(p, "A", "PK_A");
         AddTable(p, "A", "PK_A2");
         AddTable(p, "OHNE", "");
       },
       {Window("Prüfung auf PK_Name", "Kein Name für den Constraint PK gesetzt\r\nName: OHNE")}},
      {"table and relation of one name",
       [](L::CProject& p) {
         // Tables and relations share one namespace.
         auto* a = AddTable(p, "X", "PK_X");
         AddRelation(p, "X", "FK_X", a, a);
       },
       {Window(kDup, DbDup("X", "Entity: X", "X", "Relation: X"))}},
      {"key name equal to another table's name",
       [](L::CProject& p) {
         // The key name B of table A is listed before table B, so the key is Name1.
         AddTable(p, "A", "B");
         AddTable(p, "B", "PK_B");
       },
       {Window(kDup, DbDup("B", "Entity PK_Name: B", "B", "Entity: B"))}},
      {"two relations without constraint name",
       [](L::CProject& p) {
         // Unlike a missing key name, an empty constraint name is listed, so two of them clash on
         // the empty name.
         auto* a = AddTable(p, "A", "PK_A");
         AddRelation(p, "R1", "", a, a);
         AddRelation(p, "R2", "", a, a);
       },
       {Window(kDup, DbDup("", "Relation FK-Name der Relation: R1", "", "Relation FK-Name der Relation: R2"))}},
      {"checks of one name in two tables",
       [](L::CProject& p) {
         for (const char* n : {"A", "B"}) {
           auto* t = AddTable(p, n, QString("PK_") + n);
           auto* c = AddColumn(p, t, {"MENGE"});
           c->setCheck(true);
           c->setCheckName("CC_MENGE");
         }
       },
       {Window(kDup, DbDup("CC_MENGE", "CheckBedingung des Attributs MENGE des Entity: A", "CC_MENGE",
                           "CheckBedingung des Attributs MENGE des Entity: B"))}},
      {"checks of one table are listed last column first",
       [](L::CProject& p) {
         // C2 gets CC_X first, and then C3's name is changed to CC_X. Checks are listed from the
         // last column back, so C3 is Name1.
         auto* t = AddTable(p, "A", "PK_A");
         for (const char* n : {"C1", "C2", "C3"}) {
           auto* c = AddColumn(p, t, {n});
           c->setCheck(true);
           c->setCheckName(QString(n) == "C2" ? "CC_X" : "CC_" + QString(n));
         }
         t->getAttrib(2)->setCheckName("CC_X");
       },
       {Window(kDup, DbDup("CC_X", "CheckBedingung des Attributs C3 des Entity: A", "CC_X",
                           "CheckBedingung des Attributs C2 des Entity: A"))}},
      {"a check without its flag takes no part",
       [](L::CProject& p) {
         auto* t = AddTable(p, "A", "PK_A");
         // Table A and the check name A would clash, but without the check flag the name is not
         // listed.
         AddColumn(p, t, {"C1"})->setCheckName("A");
       },
       {}},
      {"names differing in case only",
       [](L::CProject& p) {
         AddTable(p, "Kunde", "PK_1");
         // Names are compared with case, so Kunde and KUNDE pass. The short name k2 keeps their
         // default short names from meeting.
         AddTable(p, "KUNDE", "PK_2")->setKurzName("k2");
       },
       {}},
      {"A, B, B, A reports A",
       [](L::CProject& p) {
         AddTable(p, "A", "B");
         AddTable(p, "B", "A");
       },
       {Window(kDup, DbDup("A", "Entity: A", "A", "Entity PK_Name: A"))}},
      {"equal short names",
       [](L::CProject& p) {
         // The default short name is the first eight characters in lower case, so BESTELLUNG_ALT
         // and BESTELLUNG_NEU both give "bestellu".
         AddTable(p, "BESTELLUNG_ALT", "PK_1");
         AddTable(p, "BESTELLUNG_NEU", "PK_2");
       },
       {Window(kDup,
               "Doppelte Bezeichnung (KurzName) in den Entities\r\nName: BESTELLUNG_ALT   Kurzname: bestellu\r\n"
               "Name: BESTELLUNG_NEU   Kurzname: bestellu")}},
      {"equal short names out of list order",
       [](L::CProject& p) {
         // T2 and T3 share y, but T1 is the first table in the list with a twin, so T1 and T4 are
         // reported.
         AddTable(p, "T1", "P1")->setKurzName("x");
         AddTable(p, "T2", "P2")->setKurzName("y");
         AddTable(p, "T3", "P3")->setKurzName("y");
         AddTable(p, "T4", "P4")->setKurzName("x");
       },
       {Window(kDup, "Doppelte Bezeichnung (KurzName) in den Entities\r\nName: T1   Kurzname: x\r\n"
                     "Name: T4   Kurzname: x")}},
      {"relation name of the maximum length",
       [longName](L::CProject& p) {
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, longName.left(31), "FK_A", a, a->getAttrib(0), a, "K2");
       },
       {}},
      {"relation name one longer",
       [longName](L::CProject& p) {
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         // The finding gives the name cut to 31 characters.
         smodel::AddForeignKey(p, longName, "FK_A", a, a->getAttrib(0), a, "K2");
       },
       {Window("Prüfung der Namenslänge", "Der Relations-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: " +
                                              longName + "\r\ngekürzter Name: " + longName.left(31))}},
      {"constraint name one longer",
       [longName](L::CProject& p) {
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         // An over-long constraint name adds an error after the window, asking for the relation
         // menu.
         smodel::AddForeignKey(p, "R", QString(32, 'F'), a, a->getAttrib(0), a, "K2");
       },
       {Window("Prüfung der Namenslänge", "Der RelationsFK-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: " +
                                              QString(32, 'F') + "\r\ngekürzter Name: " + QString(31, 'F')),
        {"error", "Fehler",
         "Der Relationsname darf maximal 31 Zeichen lange sein\r\nBitte mit Taste F6 ins Relationsmenü gehen und die "
         "Namen kürzen"}}},
      {"a relation name at the maximum length before one over it",
       [longName](L::CProject& p) {
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, longName.left(31), "FK_A", a, a->getAttrib(0), a, "K2");
         // The second name has 33 characters; the first, at 31, passes and is not named.
         smodel::AddForeignKey(p, longName + "2", "FK_A2", a, a->getAttrib(0), a, "K3");
       },
       {Window("Prüfung der Namenslänge", "Der Relations-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: " +
                                              longName + "2\r\ngekürzter Name: " + longName.left(31))}},
      {"table and column names are not measured",
       [](L::CProject& p) {
         // Table and column names of 40 characters pass; no length is asked of them.
         auto* t = AddTable(p, QString(40, 'T'), "PK_T", {{"K", "INTEGER", 0, 0, true}});
         AddColumn(p, t, {QString(40, 'C')});
       },
       {}},
      {"key, check and unique names at the maximum length, blanks around a check name",
       [](L::CProject& p) {
         auto* t = AddTable(p, "T", QString(31, 'P'), {{"K", "INTEGER", 0, 0, true}});
         auto* c = AddColumn(p, t, {"C"});
         c->setCheck(true);
         // 33 characters with its blanks, yet it passes, so the name is measured without them.
         c->setCheckName(" " + QString(31, 'C') + " ");
         c->setUnique(true);
         c->setUniqueName(QString(31, 'U'));
         AddColumn(p, t, {"D"})->setUniqueName(QString(40, 'V'));  // no unique flag: never written
         auto* e = AddColumn(p, t, {"E"});
         e->setCheckName(QString(40, 'W'));  // no check flag
       },
       {}},
      {"key name one longer",
       [](L::CProject& p) { AddTable(p, "T", QString(32, 'P'), {{"K", "INTEGER", 0, 0, true}}); },
       {Window(kLength, "Der Name ist länger als 31 Zeichen\r\nName: " + QString(32, 'P'))}},
      {"check name one longer",
       [](L::CProject& p) {
         auto* c = AddColumn(p, AddTable(p, "T", "PK_T"), {"C"});
         c->setCheck(true);
         c->setCheckName(QString(32, 'C'));
       },
       {Window(kLength, "Der Name ist länger als 31 Zeichen\r\nName: " + QString(32, 'C'))}},
      {"a unique column's name is never written, so not measured; a later table's key name is",
       [](L::CProject& p) {
         // The unique name of 32 characters is passed over, and the check goes on to the key name
         // of T2.
         auto* c = AddColumn(p, AddTable(p, "T", "PK_T"), {"C"});
         c->setUnique(true);
         c->setUniqueName(QString(32, 'U'));
         AddTable(p, "T2", QString(32, 'P'));
       },
       {Window(kLength, "Der Name ist länger als 31 Zeichen\r\nName: " + QString(32, 'P'))}},
      {"the proposed unique name of a column of 25 characters",
       [](L::CProject& p) {
         auto* c = AddColumn(p, AddTable(p, "T", "PK_T"), {QString(25, 'C')});
         c->setUnique(true);
         // The proposal for a column name of 25 characters has to stay within 31.
         c->setUniqueName(UniqueNameProposal(c->getName()));
       },
       {}},
      {"an index name that its number makes too long",
       [](L::CProject& p) {
         dbl::Catalog shortNames;
         // With a limit of 7, the index name built for the second table, IDX__2_1, has eight
         // characters and is reported.
         shortNames.maxNameLength = 7;
         *p.getDataBase_TypListe() = *dbl::LoadCatalog(shortNames);
         AddTable(p, "AX", "P1", {{"K", "INTEGER", 0, 0, true}});
         AddTable(p, "AY", "P2", {{"K", "INTEGER", 0, 0, true}});
       },
       {Window(kLength, "Der Name ist länger als 7 Zeichen\r\nName: IDX__2_1")}},
      {"names the dialogs refuse, read from a file, pass when short enough",
       [](L::CProject& p) {
         // A leading digit, an umlaut and reserved words pass the check, which only compares and
         // measures names.
         auto* a = AddTable(p, "1TABELLE", "PK_1TABELLE", {{"1K", "INTEGER", 0, 0, true}});
         auto* b = AddTable(p, "KÜNDE", "PK_KÜNDE", {{"SELECT", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, "TABLE", "FK_Ä", a, a->getAttrib(0), b, "1K");
       },
       {}},
      // Sequences and generators come after the relations, sequences first.
      {"two sequences of one name",
       [](L::CProject& p) {
         smodel::AddSequenz(p, "Seq_1");
         smodel::AddSequenz(p, "Seq_1");
       },
       {Window(kDup, DbDup("Seq_1", "Sequenz: Seq_1", "Seq_1", "Sequenz: Seq_1"))}},
      {"two generators of one name",
       [](L::CProject& p) {
         smodel::AddGenerator(p, "Gen_1", 0);
         // Generators clash by name alone; their start values do not matter.
         smodel::AddGenerator(p, "Gen_1", 5);
       },
       {Window(kDup, DbDup("Gen_1", "Generator: Gen_1", "Gen_1", "Generator: Gen_1"))}},
      {"a generator and a sequence of one name",
       [](L::CProject& p) {
         smodel::AddGenerator(p, "NR", 0);
         // Sequences are listed before generators, so the sequence is Name1 though it was added
         // last.
         smodel::AddSequenz(p, "NR");
       },
       {Window(kDup, DbDup("NR", "Sequenz: NR", "NR", "Generator: NR"))}},
      {"a sequence named like a table",
       [](L::CProject& p) {
         smodel::AddSequenz(p, "KUNDE");
         AddTable(p, "KUNDE", "PK_KUNDE");
       },
       {Window(kDup, DbDup("KUNDE", "Entity: KUNDE", "KUNDE", "Sequenz: KUNDE"))}},
      {"a generator named like a key",
       [](L::CProject& p) {
         AddTable(p, "KUNDE", "PK_KUNDE");
         smodel::AddGenerator(p, "PK_KUNDE", 0);
       },
       {Window(kDup, DbDup("PK_KUNDE", "Entity PK_Name: PK_KUNDE", "PK_KUNDE", "Generator: PK_KUNDE"))}},
      {"a sequence named like a relation's constraint",
       [](L::CProject& p) {
         auto* a = AddTable(p, "A", "PK_A");
         AddRelation(p, "R", "FK_A", a, a);
         smodel::AddSequenz(p, "FK_A");
       },
       {Window(kDup, DbDup("FK_A", "Relation FK-Name der Relation: R", "FK_A", "Sequenz: FK_A"))}},
      {"sequence and generator names differing in case only",
       [](L::CProject& p) {
         smodel::AddSequenz(p, "Seq_1");
         smodel::AddGenerator(p, "SEQ_1", 0);
       },
       {}},
      {"a sequence the engine refuses, after the duplicates",
       [](L::CProject& p) {
         // S1's limits would be refused, yet the duplicate A is reported first.
         smodel::AddSequenz(p, "S1")->setMin(5);
         AddTable(p, "A", "PK_A");
         AddTable(p, "A", "PK_A2");
       },
       {Window(kDup, DbDup("A", "Entity: A", "A", "Entity: A"))}},
      {"the first sequence the engine refuses, before the name lengths",
       [](L::CProject& p) {
         smodel::AddSequenz(p, "S0");
         // S1 is the first refused; S2 and the key name of 32 characters are never reached.
         smodel::AddSequenz(p, "S1")->setMin(5);
         smodel::AddSequenz(p, "S2")->setMin(6);
         AddTable(p, "T", QString(32, 'P'));
       },
       {Window(kSequences, "Die Grenzen der Sequenz passen nicht zum Startwert\r\nName: S1")}},
      {"a name with an umlaut counts its characters",
       [](L::CProject& p) { AddTable(p, "KÜNDE", "PK_" + QString(28, QChar(0xC4)) + "X"); },
       {Window(kLength, "Der Name ist länger als 31 Zeichen\r\nName: PK_" + QString(28, QChar(0xC4)) + "X")}},
  };
  // Runs every case on the default catalog.
  ExpectFindings(messages, cases);
}

// The sequences the script writes must give clauses the engine takes, the bounds counted as the
// statement gives them: written, filled from the start, or the engine's own.
TEST_F(ModelCheckTest, SequencesWhoseLimitsTheEngineRefuses) {
  struct Case {
    const char* what;
    const char* def;
    std::int32_t start, step, min, max;
    bool passes;
  };
  // The same stored bounds can pass or fail by system: a minimum of 10 above a maximum of 5 is
  // refused on PostgreSQL, while Firebird 3.0's short form writes no limits and InterBase writes
  // no sequences, so both pass there.
  const QList<Case> cases = {
      {"a new sequence", "postgre_sql.def", 0, 1, -1, -1, true},
      {"up from below zero to a maximum", "postgre_sql.def", -5, 1, -1, 1, true},
      {"up to 1 from the engine's minimum 1", "postgre_sql.def", 1, 1, -1, 1, false},
      {"down from 100 without limits", "postgre_sql.def", 100, -2, -1, -1, true},
      {"down from -10 without a minimum", "postgre_sql.def", -10, -2, -1, -1, true},
      {"down with the largest maximum", "postgre_sql.def", 0, -2, -1, -999, true},
      {"down from a minimum as its start", "postgre_sql.def", 5, -2, 5, -1, false},
      {"down from a minimum as its start with the largest maximum", "postgre_sql.def", -5, -2, -5, -999, false},
      {"a stored minimum above the maximum", "postgre_sql.def", 7, 1, 10, 5, false},
      {"a stored minimum equal to the maximum", "postgre_sql.def", 5, 1, 5, 5, false},
      {"a stored start below the minimum", "postgre_sql.def", 0, 1, 5, -1, false},
      {"a stored start above the maximum, counting down", "postgre_sql.def", 3, -2, -1, 2, false},
      {"down from the largest value, every clause", "oracle1.def", 5, -2, -1, -1, true},
      {"down from a minimum as its start, every clause", "oracle1.def", 5, -2, 5, -1, false},
      // Without MINVALUE the engine counts from 1; without INCREMENT BY every sequence counts up.
      {"no minimum written, start 0", "informix.def", 0, 1, -1, -1, false},
      {"no minimum written, start above it", "informix.def", 5, -2, 7, 10, true},
      {"the short form writes no limits", "firebird3.0.def", 7, 1, 10, 5, true},
      {"no sequences at all", "interbase.def", 7, 1, 10, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds a project whose target system comes from the named def file; each case adds one
    // sequence SEQ_X to it.
    sscript::Target t(c.def);
    L::CSequenz* s = smodel::AddSequenz(t.p(), "SEQ_X");
    s->setStart(c.start);
    s->setStep(c.step);
    s->setMin(c.min);
    s->setMax(c.max);
    messages.clear();
    // The check either passes or stops at this sequence, with no other finding.
    EXPECT_EQ(t.p().CheckModell(), c.passes);
    EXPECT_EQ(messages.entries(),
              c.passes ? QList<Entry>{}
                       : QList<Entry>{Window(kSequences, "Die Grenzen der Sequenz passen nicht zum Startwert\r\nName: SEQ_X")});
  }
}

// A new sequence or generator is proposed the first number its stem has free among the names the
// database holds once, in any case, so the proposal never makes a duplicate.
TEST_F(ModelCheckTest, NewSequencesAndGeneratorsAreProposedAFreeName) {
  struct Case {
    const char* what;
    std::function<void(L::CProject&)> build;
    QString seq, gen;
  };
  const QList<Case> cases = {
      {"empty model", [](L::CProject&) {}, "Seq_1", "Gen_1"},
      {"several of each",
       [](L::CProject& p) {
         // The first free number is taken, not the number after the highest: Seq_3 between Seq_2
         // and Seq_4.
         for (const char* n : {"Seq_1", "Seq_2", "Seq_4"}) smodel::AddSequenz(p, n);
         smodel::AddGenerator(p, "Gen_1", 0);
       },
       "Seq_3", "Gen_2"},
      {"a generator named like a sequence and the other way round",
       [](L::CProject& p) {
         // The stems do not keep to their own kind: a generator named Seq_1 takes that number from
         // the sequences.
         smodel::AddGenerator(p, "Seq_1", 0);
         smodel::AddSequenz(p, "Gen_1");
       },
       "Seq_2", "Gen_2"},
      {"table, key, check, relation and constraint names",
       [](L::CProject& p) {
         // The table, key, check, relation and constraint names take Seq_1 to Seq_4 and Gen_1. D's
         // check name Seq_5 has no flag, so it is free and gets proposed.
         auto* t = AddTable(p, "Seq_1", "Seq_2", {{"K", "INTEGER", 0, 0, true}});
         auto* c = AddColumn(p, t, {"C"});
         c->setCheck(true);
         c->setCheckName("Seq_3");
         AddColumn(p, t, {"D"})->setCheckName("Seq_5");  // no check flag: not in the database
         smodel::AddForeignKey(p, "Seq_4", "Gen_1", t, t->getAttrib(0), t, "K2");
       },
       "Seq_5", "Gen_2"},
      // The dialogs store the proposal in upper case.
      {"names in upper case are taken", [](L::CProject& p) { smodel::AddSequenz(p, "SEQ_1"); }, "Seq_2", "Gen_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    L::CProject p;
    *p.getDataBase_TypListe() = *dbl::LoadCatalog();
    c.build(p);
    EXPECT_EQ(p.getModell()->FreeObjectName("Seq_"), c.seq);
    EXPECT_EQ(p.getModell()->FreeObjectName("Gen_"), c.gen);
    // Adding both proposals must leave the check passing, so no proposal may clash. The case with
    // SEQ_1 shows that the search ignores case, even though the duplicate check does not.
    smodel::AddSequenz(p, p.getModell()->FreeObjectName("Seq_"));
    smodel::AddGenerator(p, p.getModell()->FreeObjectName("Gen_"), 0);
    messages.clear();
    EXPECT_TRUE(p.CheckModell()) << messages.texts().join("|").toStdString();
  }
}

// The check as the pairwise search it replaces, record against record.
QList<Entry> PairwiseReference(const L::CModell& m) {
  const QString dup = kDup;
  QList<L::CEntity*> tables;
  for (int i = 0; i < m.getEntityCount(); ++i) tables << m.getEntity(i);
  QList<L::CRelation*> relations;
  for (int i = 0; i < m.getRelationCount(); ++i) relations << m.getRelation(i);
  // One table without a key name ends the search before any name is compared.
  for (auto* t : tables) {
    if (t->getPKName().isEmpty()) {
      return {Window("Prüfung auf PK_Name", "Kein Name für den Constraint PK gesetzt\r\nName: " + t->getName())};
    }
  }
  // List order decides which twin is Name1: tables, each followed by its key and its flagged
  // checks, then relations, then sequences, then generators.
  QList<L::TCheckString> list;
  for (auto* t : tables) {
    list.append({t->getName(), "Entity: " + t->getName()});
    if (!t->getPKName().isEmpty()) list.append({t->getPKName(), "Entity PK_Name: " + t->getPKName()});
    // Checks are listed from the last column back.
    for (int k = t->getAttribCount() - 1; k >= 0; --k) {
      auto* a = t->getAttrib(k);
      if (a->getCheck()) {
        list.append({a->getCheckName(), "CheckBedingung des Attributs " + a->getName() + " des Entity: " + t->getName()});
      }
    }
  }
  for (auto* r : relations) {
    list.append({r->getName(), "Relation: " + r->getName()});
    // The constraint name is listed even when empty, so two empty names clash.
    list.append({r->getFK_Name(), "Relation FK-Name der Relation: " + r->getName()});
  }
  for (int i = 0; i < m.getSequenzCount(); ++i) list.append({m.getSequenz(i)->getName(), "Sequenz: " + m.getSequenz(i)->getName()});
  for (int i = 0; i < m.getGeneratorCount(); ++i) {
    list.append({m.getGenerator(i)->getName(), "Generator: " + m.getGenerator(i)->getName()});
  }
  // The outer index stops at the earliest record that has a twin, and the inner one at that twin's
  // first place in the list.
  for (int i = 0; i < list.size(); ++i) {
    for (int j = 0; j < list.size(); ++j) {
      if (i != j && list[i].Name == list[j].Name) {
        return {Window(dup, DbDup(list[i].Name, list[i].Typ, list[j].Name, list[j].Typ))};
      }
    }
  }
  for (int i = 0; i < tables.size(); ++i) {
    for (int j = 0; j < tables.size(); ++j) {
      if (i == j) continue;
      if (tables[i]->getName() == tables[j]->getName()) {
        return {Window(dup, "Doppelte Bezeichnung in den Entities\r\nName: " + tables[j]->getName())};
      }
      // Short names are compared for every pair of distinct tables, including pairs whose names
      // differ.
      if (tables[i]->getKurzName() == tables[j]->getKurzName()) {
        return {Window(dup, "Doppelte Bezeichnung (KurzName) in den Entities\r\nName: " + tables[i]->getName() +
                                "   Kurzname: " + tables[i]->getKurzName() + "\r\nName: " + tables[j]->getName() +
                                "   Kurzname: " + tables[j]->getKurzName())};
      }
    }
  }
  for (int i = 0; i < relations.size(); ++i) {
    for (int j = 0; j < relations.size(); ++j) {
      if (i == j) continue;
      if (relations[i]->getName() == relations[j]->getName()) {
        return {Window(dup, "Doppelte Bezeichnung (Name) in den Beziehungen\r\nName: " + relations[i]->getName() +
                                "\r\nName: " + relations[j]->getName())};
      }
      if (relations[i]->getFK_Name() == relations[j]->getFK_Name()) {
        return {Window(dup, "Doppelte Bezeichnung (FK_Constraint_Name) in den Beziehungen\r\nName: " +
                                relations[i]->getName() + "   Kurzname: " + relations[i]->getFK_Name() +
                                "\r\nName: " + relations[j]->getName() + "   Kurzname: " + relations[j]->getFK_Name())};
      }
    }
  }
  // For each relation its name is measured before its constraint name, and the first over the
  // limit ends the search. An over-long constraint name also adds the error entry.
  const int max = m.getDataBase_TypListe()->getMaxNameLength();
  for (auto* r : relations) {
    for (const auto& [kind, name] : {std::pair<QString, QString>{"Relations", r->getName()}, {"RelationsFK", r->getFK_Name()}}) {
      if (name.size() <= max) continue;
      QList<Entry> e = {Window("Prüfung der Namenslänge", "Der " + kind + "-Name darf maximal " + QString::number(max) +
                                                              " Zeichen lang sein:\r\nOriginal  Name: " + name +
                                                              "\r\ngekürzter Name: " + name.left(max))};
      if (kind == "RelationsFK") {
        e.append({"error", "Fehler", "Der Relationsname darf maximal " + QString::number(max) +
                                         " Zeichen lange sein\r\nBitte mit Taste F6 ins Relationsmenü gehen und die Namen kürzen"});
      }
      return e;
    }
  }
  return {};
}

// Random models drawn from small name pools, so that duplicates of every kind occur, each
// kind switched on or off per model; the linear check must give the pairwise finding.
TEST_F(ModelCheckTest, SameFindingAsThePairwiseSearch) {
  // A fixed seed draws the same 400 models on every run, so a failing round can be repeated.
  std::mt19937 rng(20261214);
  // Returns a number from 0 to n - 1.
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  QMap<QString, int> findings;  // by the first line of the finding
  for (int round = 0; round < 400; ++round) {
    L::CProject p;
    *p.getDataBase_TypListe() = *dbl::LoadCatalog();
    // A pool of 4 to 43 numbers. Every stem takes its number from the same pool, and the stem N is
    // used for tables, keys, checks, relations, constraints, sequences and generators, so names of
    // different kinds meet.
    const int pool = 4 + pick(40);
    auto name = [&](const char* stem) { return QString("%1%2").arg(stem).arg(pick(pool)); };
    // About one model in six allows empty key names, and within it about one table in eight gets
    // one. About one model in four gets long relation names.
    const bool emptyKeys = pick(6) == 0;
    const bool longNames = pick(4) == 0;
    QList<L::CEntity*> tables;
    const int tableCount = pick(12);
    for (int i = 0; i < tableCount; ++i) {
      // Each relation links the parent's key ID: its foreign key fits.
      auto* t = AddTable(p, name(pick(2) ? "N" : "T"), emptyKeys && pick(8) == 0 ? "" : name(pick(3) ? "PK" : "N"),
                         {{"ID", "INTEGER", 0, 0, true}});
      // Short names come from their own stem k, so tables clash on short names alone.
      t->setKurzName(name("k"));
      for (int k = pick(4); k > 0; --k) {
        auto* c = AddColumn(p, t, {name("C")});
        c->setCheck(pick(2) == 0);
        c->setCheckName(pick(3) ? name("CC") : name("N"));
      }
      tables << t;
    }
    // Relations are added only when there are tables to pick from. Parent and child are drawn
    // separately and may be the same table.
    for (int i = tables.isEmpty() ? 0 : pick(8); i > 0; --i) {
      // 31 to 33 R's plus a number of at least one digit: at least 32 characters, so always too
      // long. The constraint name has 30 to 32 F's plus a number, 31 to 34 characters, so it
      // sometimes lies just at the limit of 31.
      const QString rn = longNames && pick(3) == 0 ? QString(31 + pick(3), 'R') + name("") : name(pick(3) ? "R" : "N");
      const QString fk = longNames && pick(3) == 0 ? QString(30 + pick(3), 'F') + name("") : name(pick(3) ? "FK" : "N");
      // One constraint name in ten is empty, so empty names meet too.
      const QString fkName = pick(10) == 0 ? "" : fk;
      L::CEntity* parent = tables[pick(tables.size())];
      smodel::AddForeignKey(p, rn, fkName, parent, parent->getAttrib(0), tables[pick(tables.size())], "P_ID");
    }
    for (int i = pick(3); i > 0; --i) smodel::AddSequenz(p, name(pick(2) ? "S" : "N"));
    for (int i = pick(3); i > 0; --i) smodel::AddGenerator(p, name(pick(2) ? "S" : "N"), 0);
    const QList<Entry> expected = PairwiseReference(*p.getModell());
    messages.clear();
    SCOPED_TRACE(round);
    EXPECT_EQ(p.CheckModell(), expected.isEmpty());
    // ASSERT ends the test at the first round that differs, so one wrong round does not flood the
    // log.
    ASSERT_EQ(messages.entries(), expected);
    // Counts the rounds by the first 30 characters of the first line of the last entry, or by the
    // empty key for a pass. For a constraint name that is the trailing error, so it gets its own
    // key.
    ++findings[expected.isEmpty() ? QString() : expected.last().text.section("\r\n", 0, 0).left(30)];
  }
  // Every path of the check was taken by some model: passed, key name, database duplicate,
  // short name, relation and constraint name length.
  EXPECT_EQ(findings.size(), 6) << findings.keys().join(" | ").toStdString();
}

// The check passes by tables whose count of check columns is zero, so every way a flagged
// column reaches, changes in or leaves a table must keep that count right.
TEST_F(ModelCheckTest, CheckColumnsAreCountedHoweverTheyArrive) {
  // A column outside any table, with its check flag and the name CC_X that table A's column
  // already has.
  auto flagged = [](L::CProject& p, const QString& name) {
    auto c = std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), name, p.getCounter());
    c->setCheck(true);
    c->setCheckName("CC_X");
    return c;
  };
  // A table outside the model with one flagged column, to copy or read from.
  auto source = [&](L::CProject& p) {
    // The source table is not added to the project.
    auto t = std::make_unique<L::CEntity>("Q", false, &p, p.getCounter());
    t->setPKName("PK_Q");
    t->addAttrib(flagged(p, "C"));
    return t;
  };
  // The only finding that may come from B's CC_X meeting A's.
  const QString twice =
      DbDup("CC_X", "CheckBedingung des Attributs C des Entity: A", "CC_X", "CheckBedingung des Attributs C des Entity: B");
  // Every way in this list puts a flagged column into B, and each must be reported.
  const QList<std::pair<const char*, std::function<void(L::CProject&, L::CEntity*)>>> found = {
      {"flag set after adding", [](L::CProject& p, L::CEntity* b) {
         auto* c = AddColumn(p, b, {"C"});
         c->setCheck(true);
         c->setCheckName("CC_X");
       }},
      {"flagged before adding", [&](L::CProject& p, L::CEntity* b) { b->addAttrib(flagged(p, "C")); }},
      {"flagged before inserting", [&](L::CProject& p, L::CEntity* b) { b->insertAttrib(0, flagged(p, "C")); }},
      {"column assigned from a flagged one", [&](L::CProject& p, L::CEntity* b) {
         AddColumn(p, b, {"C"})->Assign(*flagged(p, "C"));
       }},
      {"table assigned from one with a check", [&](L::CProject& p, L::CEntity* b) {
         b->Assign(*source(p));
         b->setName("B");
         b->setPKName("PK_B");
       }},
      {"table read from a file", [&](L::CProject& p, L::CEntity* b) {
         BinWriter writer;
         source(p)->SaveToFile(writer);
         BinReader reader(writer.data());
         b->LoadFromFile(reader, true);
         b->setName("B");
         b->setPKName("PK_B");
       }},
      {"column taken out, flagged, put back", [&](L::CProject& p, L::CEntity* b) {
         AddColumn(p, b, {"C"});
         std::unique_ptr<L::CAttrib> c = b->DeleteAttrib(0, false);
         c->setCheck(true);
         c->setCheckName("CC_X");
         b->addAttrib(std::move(c));
       }},
  };
  // Every way in this list leaves B without a flagged column, and each must pass.
  const QList<std::pair<const char*, std::function<void(L::CProject&, L::CEntity*)>>> gone = {
      {"flag cleared", [&](L::CProject& p, L::CEntity* b) { b->addAttrib(flagged(p, "C"))->setCheck(false); }},
      {"flagged column deleted", [&](L::CProject& p, L::CEntity* b) {
         b->addAttrib(flagged(p, "C"));
         b->DeleteAttrib(0, false);
       }},
      {"column taken out, then flagged", [&](L::CProject& p, L::CEntity* b) {
         AddColumn(p, b, {"C"});
         // The column is flagged only after it leaves B, so the flag must not count for B.
         b->DeleteAttrib(0, false)->setCheck(true);
       }},
      {"table assigned from one without a check", [&](L::CProject& p, L::CEntity* b) {
         b->addAttrib(flagged(p, "C"));
         auto plain = std::make_unique<L::CEntity>("B", false, &p, p.getCounter());
         plain->setPKName("PK_B");
         // Assigning from a table without columns must drop B's flagged column from the count.
         b->Assign(*plain);
       }},
  };
  for (const bool reported : {true, false}) {
    for (const auto& [what, arrive] : reported ? found : gone) {
      SCOPED_TRACE(what);
      L::CProject p;
      *p.getDataBase_TypListe() = *dbl::LoadCatalog();
      // Table A, built from the source, always holds a flagged C named CC_X.
      p.getModell()->addCObject(source(p), false)->setName("A");
      p.getModell()->getEntity(0)->setPKName("PK_A");
      arrive(p, AddTable(p, "B", "PK_B"));
      messages.clear();
      // The check passes exactly when B ended up without a flagged column.
      EXPECT_EQ(p.CheckModell(), !reported);
      EXPECT_EQ(messages.entries(), reported ? QList<Entry>{Window(kDup, twice)} : QList<Entry>{});
    }
  }
}

// A unique column is written UNIQUE without a name, so its name is never measured, however the
// column arrives.
TEST_F(ModelCheckTest, UniqueNamesAreNotMeasuredHoweverTheirColumnArrives) {
  // One over the limit of 31; being over it is what would give a finding if unique names were
  // measured.
  const QString tooLong(32, 'U');
  auto flagged = [&](L::CProject& p) {
    auto c = std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), "C", p.getCounter());
    c->setUnique(true);
    c->setUniqueName(tooLong);
    return c;
  };
  auto source = [&](L::CProject& p) {
    auto t = std::make_unique<L::CEntity>("Q", false, &p, p.getCounter());
    t->addAttrib(flagged(p));
    return t;
  };
  // Each case puts such a column into B or takes it out again; every one must pass.
  const QList<std::pair<const char*, std::function<void(L::CProject&, L::CEntity*)>>> cases = {
      {"flag set after adding", [](L::CProject& p, L::CEntity* b) {
         auto* c = AddColumn(p, b, {"C"});
         c->setUniqueName(QString(32, 'U'));
         c->setUnique(true);
       }},
      {"flagged before inserting", [&](L::CProject& p, L::CEntity* b) { b->insertAttrib(0, flagged(p)); }},
      {"column assigned from a flagged one",
       [&](L::CProject& p, L::CEntity* b) { AddColumn(p, b, {"C"})->Assign(*flagged(p)); }},
      {"table assigned", [&](L::CProject& p, L::CEntity* b) {
         b->Assign(*source(p));
         b->setName("B");
         b->setPKName("PK_B");
       }},
      {"table read from a file", [&](L::CProject& p, L::CEntity* b) {
         BinWriter writer;
         source(p)->SaveToFile(writer);
         BinReader reader(writer.data());
         b->LoadFromFile(reader, true);
         b->setName("B");
         b->setPKName("PK_B");
       }},
      {"flag cleared", [&](L::CProject& p, L::CEntity* b) { b->addAttrib(flagged(p))->setUnique(false); }},
      {"flagged column deleted", [&](L::CProject& p, L::CEntity* b) {
         b->addAttrib(flagged(p));
         b->DeleteAttrib(0, false);
       }},
  };
  for (const auto& [what, arrive] : cases) {
    SCOPED_TRACE(what);
    L::CProject p;
    *p.getDataBase_TypListe() = *dbl::LoadCatalog();
    arrive(p, AddTable(p, "B", "PK_B"));
    messages.clear();
    EXPECT_TRUE(p.CheckModell());
    EXPECT_EQ(messages.entries(), QList<Entry>{});
  }
}

}  // namespace

namespace {

// The caption of the foreign key step.
const QString kForeignKeys = "Prüfung der Fremdschlüssel";

// Names only the relation.
Entry KeyFinding(const QString& relation) {
  return Window(kForeignKeys, "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: " + relation);
}
// Names the relation and the child's column whose type differs from its parent column.
Entry TypeFinding(const QString& relation, const QString& column) {
  return Window(kForeignKeys, "Der Datentyp des Fremdschlüssel-Attributs passt nicht zum Parent-Attribut\r\nRelation: " +
                                  relation + "\r\nAttribut: " + column);
}

// KONTO with the key (BANK, NR), and a child BUCHUNG with one column per name given.
struct Konto {
  L::CEntity* konto;
  L::CEntity* buchung;
  L::CAttrib* bank;
  L::CAttrib* nr;
  QList<L::CAttrib*> copies;
};
// Each copy ending in NR gets VARCHAR(12) like KONTO.NR, and the others get INTEGER. Copies are
// flagged as foreign keys but linked to nothing; AddRelation's pairs link them.
Konto MakeKonto(L::CProject& p, const QStringList& copies = {"K_BANK", "K_NR"}) {
  Konto k;
  k.konto = AddTable(p, "KONTO", "PK_KONTO", {{"BANK", "INTEGER", 0, 0, true}, {"NR", "VARCHAR", 12, 0, true}});
  k.bank = k.konto->getAttrib(0);
  k.nr = k.konto->getAttrib(1);
  k.buchung = AddTable(p, "BUCHUNG", "PK_BUCHUNG", {{"LFD", "INTEGER", 0, 0, true}});
  for (const QString& c : copies) {
    L::CAttrib* a = AddColumn(p, k.buchung, {c, c.endsWith("NR") ? "VARCHAR" : "INTEGER", c.endsWith("NR") ? 12 : 0});
    a->setForeignKey(true);
    k.copies << a;
  }
  return k;
}

}  // namespace

// Relations out of step with their parent's key, as a model comes to hold them: a key column
// added or retyped after the relation, a column linked by hand, a weak parent referenced by part
// of its key. The check names the first such relation, after the duplicate names.
TEST_F(ModelCheckTest, ForeignKeysMustFitTheParentsKey) {
  const QList<CheckCase> cases = {
      {"composite key stored in reversed order",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         // The pairs are matched to the key as a set, so their order does not matter.
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.nr, k.copies[1]}, {k.bank, k.copies[0]}});
       },
       {}},
      {"a second key column added after the relation",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK"});
         // KONTO's key has two columns, but only BANK is linked.
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}});
       },
       {KeyFinding("KONTO_BUCHUNG")}},
      {"one key column linked twice",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK", "K_BANK2"});
         // BANK is linked twice and NR not at all, so two pairs still do not cover the key.
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.bank, k.copies[1]}});
       },
       {KeyFinding("KONTO_BUCHUNG")}},
      {"the key and one column more",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK", "K_NR", "K_LFD"});
         // Three pairs on a two-column key: a column too many counts as a misfit, like one too
         // few.
         auto* extra = AddColumn(p, k.konto, {"INHABER", "INTEGER"});
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung,
                     {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}, {extra, k.copies[2]}});
       },
       {KeyFinding("KONTO_BUCHUNG")}},
      {"linked by hand to a column neither key nor unique",
       [](L::CProject& p) {
         auto* a = AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "INTEGER", 0, 0, true}, {"PLZ", "INTEGER"}});
         auto* b = AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", "INTEGER", 0, 0, true}, {"PLZ", "INTEGER"}});
         // PLZ is neither key nor unique in KUNDE, so it cannot be referenced.
         AddRelation(p, "KUNDE_AUFTRAG", "FK_1", a, b, {{a->getAttrib(1), b->getAttrib(1)}});
       },
       {KeyFinding("KUNDE_AUFTRAG")}},
      {"linked by hand to a unique column",
       [](L::CProject& p) {
         auto* a = AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "INTEGER", 0, 0, true}, {"CODE", "VARCHAR", 8}});
         // A unique column may be referenced in place of the key.
         a->getAttrib(1)->setUnique(true);
         auto* b = AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", "INTEGER", 0, 0, true}, {"CODE", "VARCHAR", 8}});
         AddRelation(p, "KUNDE_AUFTRAG", "FK_1", a, b, {{a->getAttrib(1), b->getAttrib(1)}});
       },
       {}},
      {"a parent without a key",
       [](L::CProject& p) {
         auto* a = AddTable(p, "LOSE", "PK_LOSE", {{"X", "INTEGER"}});
         auto* b = AddTable(p, "B", "PK_B", {{"X", "INTEGER"}});
         // A parent with no key column fits no pair.
         AddRelation(p, "LOSE_B", "FK_1", a, b, {{a->getAttrib(0), b->getAttrib(0)}});
       },
       {KeyFinding("LOSE_B")}},
      {"a weak parent referenced by its own key column only",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}});
         k.buchung->setWeakByRelation(true);
         // Once BUCHUNG is weak its key also takes in the copies K_BANK and K_NR, so LFD alone is
         // only part of it.
         auto* posten = AddTable(p, "POSTEN", "PK_POSTEN", {{"POS", "INTEGER", 0, 0, true}, {"B_LFD", "INTEGER"}});
         AddRelation(p, "BUCHUNG_POSTEN", "FK_2", k.buchung, posten, {{k.buchung->getAttrib(0), posten->getAttrib(1)}});
       },
       {KeyFinding("BUCHUNG_POSTEN")}},
      {"a weak parent referenced by its whole key, in any order",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}});
         k.buchung->setWeakByRelation(true);
         auto* posten = AddTable(p, "POSTEN", "PK_POSTEN",
                                 {{"POS", "INTEGER", 0, 0, true}, {"B_LFD", "INTEGER"}, {"B_BANK", "INTEGER"},
                                  {"B_NR", "VARCHAR", 12}});
         // All three key columns of the weak BUCHUNG are linked, in a different order, so the
         // relation fits.
         AddRelation(p, "BUCHUNG_POSTEN", "FK_2", k.buchung, posten,
                     {{k.copies[1], posten->getAttrib(3)}, {k.copies[0], posten->getAttrib(2)},
                      {k.buchung->getAttrib(0), posten->getAttrib(1)}});
       },
       {}},
      {"the parent's key retyped after the relation",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.nr, k.copies[1]}, {k.bank, k.copies[0]}});
         // The type step names the child's column K_BANK, whose type no longer matches BANK's
         // BIGINT.
         k.bank->setDBS_DataTyp("BIGINT", 0, 0);
       },
       {TypeFinding("KONTO_BUCHUNG", "K_BANK")}},
      {"the parent's key column longer after the relation",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}});
         // The same type with a different length counts as a misfit: VARCHAR(12) against 20.
         k.nr->setDBS_DataTyp("VARCHAR", 20, 0);
       },
       {TypeFinding("KONTO_BUCHUNG", "K_NR")}},
      {"a key that no longer fits is reported before a wrong type",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK"});
         k.copies[0]->setDBS_DataTyp("VARCHAR", 3, 0);
         // The key misfit is reported and the type of K_BANK is never compared.
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}});
       },
       {KeyFinding("KONTO_BUCHUNG")}},
      {"auto-numbering parents and their plain integer copies",
       [](L::CProject& p) {
         const std::pair<const char*, const char*> types[] = {
             {"SERIAL", "INTEGER"}, {"BIGSERIAL", "BIGINT"}, {"SERIAL", "SERIAL"}, {"COUNTER", "INTEGER"}};
         int n = 0;
         for (const auto& [parentType, childType] : types) {
           const QString s = QString::number(++n);
           auto* a = AddTable(p, "P" + s, "PK_P" + s, {{"ID", parentType, 0, 0, true}});
           auto* b = AddTable(p, "C" + s, "PK_C" + s, {{"ID", "INTEGER", 0, 0, true}, {"P_ID", childType}});
           AddRelation(p, "R" + s, "FK_" + s, a, b, {{a->getAttrib(0), b->getAttrib(1)}});
         }
       },
       {}},
      {"a big serial copied as a plain integer",
       [](L::CProject& p) {
         auto* a = AddTable(p, "P", "PK_P", {{"ID", "BIGSERIAL", 0, 0, true}});
         auto* b = AddTable(p, "C", "PK_C", {{"ID", "INTEGER", 0, 0, true}, {"P_ID", "INTEGER"}});
         // BIGSERIAL needs BIGINT; INTEGER is too small.
         AddRelation(p, "P_C", "FK_1", a, b, {{a->getAttrib(0), b->getAttrib(1)}});
       },
       {TypeFinding("P_C", "P_ID")}},
      {"the first of two in list order",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK", "K_BANK2"});
         // ZWEITE is added first, so it is reported though its name sorts after ERSTE.
         AddRelation(p, "ZWEITE", "FK_2", k.konto, k.buchung, {{k.bank, k.copies[1]}});
         AddRelation(p, "ERSTE", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}});
       },
       {KeyFinding("ZWEITE")}},
      {"after the duplicate names",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK"});
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}});
         // The second KONTO is a duplicate, which comes before the foreign key step.
         AddTable(p, "KONTO", "PK_X");
       },
       {Window(kDup, DbDup("KONTO", "Entity: KONTO", "KONTO", "Entity: KONTO"))}},
      {"before the length of the relation's name",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK"});
         // The 32-character name would fail the length step, but the key misfit is reported first.
         AddRelation(p, QString(32, 'R'), "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}});
       },
       {KeyFinding(QString(32, 'R'))}},
      {"a weak table related with itself in the relation dialog",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}});
         k.buchung->setWeakByRelation(true);
         AddColumn(p, k.buchung, {"S_LFD", "INTEGER"});
         AddColumn(p, k.buchung, {"S_BANK", "INTEGER"});
         AddColumn(p, k.buchung, {"S_NR", "VARCHAR", 12});
         L::CRelation* storno = AddRelation(p, "STORNO", "FK_2", k.buchung, k.buchung);
         L::RelationLinks links(p, *storno, *k.buchung, *k.buchung, *p.getCounter());
         // For i = 0 to 2, Connect pairs BUCHUNG's columns LFD, K_BANK and K_NR with S_LFD, S_BANK
         // and S_NR, and Apply stores the pairs in STORNO.
         for (int i = 0; i < 3; ++i) ASSERT_TRUE(links.Connect(i, 3 + i, true));
         links.Apply(*storno, *k.buchung, true);
       },
       {}},
      // Either would be drawn and write no foreign key.
      {"a relation whose pairs name no column",
       [](L::CProject& p) {
         Konto k = MakeKonto(p, {"K_BANK"});
         auto* r = AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung);
         // A pair whose child ID names no column.
         r->add_Attrib_ID(k.bank->getObject_ID(), -5);
         // OHNE_PAARE has no pairs either, but KONTO_BUCHUNG comes first in the list.
         AddRelation(p, "OHNE_PAARE", "FK_2", k.konto, k.buchung);
       },
       {KeyFinding("KONTO_BUCHUNG")}},
      {"a relation without a pair after one that fits",
       [](L::CProject& p) {
         Konto k = MakeKonto(p);
         AddRelation(p, "KONTO_BUCHUNG", "FK_1", k.konto, k.buchung, {{k.bank, k.copies[0]}, {k.nr, k.copies[1]}});
         // A relation with no pairs at all is a misfit, even after one that fits.
         AddRelation(p, "OHNE_PAARE", "FK_2", k.konto, k.buchung);
       },
       {KeyFinding("OHNE_PAARE")}},
  };
  // A catalog with PostgreSQL type names. SERIAL and BIGSERIAL map to the same kind as INTEGER and
  // BIGINT, and COUNTER has a kind of its own.
  dbl::Catalog postgres;
  postgres.name = "Postgre SQL-DBF";
  postgres.types = {{"INTEGER", T_INT}, {"BIGINT", T_INT},        {"SERIAL", T_INT},  {"BIGSERIAL", T_INT},
                    {"COUNTER", T_COUNTER}, {"VARCHAR", T_VSTRING}};
  ExpectFindings(messages, cases, postgres);
}
