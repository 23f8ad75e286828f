/*
 * Tests the SQL text that the script writer produces for each kind of model object: CREATE TABLE
 * bodies, check constraints, unique indexes, foreign keys, sequences and generators, plus the
 * framing and byte output of ScriptFile. Each test opens a Target on a catalogue file name and
 * builds a small model with the smodel helpers. It then renders one piece and compares it with
 * text put together by Lines. The fixture's RecordingMessageService lets a test require that
 * writing reported nothing or, for a damaged column, a particular message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "logical/script/L_ScriptFile.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"

using smodel::AddColumn;
using smodel::AddForeignKey;
using smodel::AddRelation;
using smodel::AddTable;
using smodel::Col;
using sscript::Crlf;
using sscript::Lines;
using sscript::Target;

namespace {

// Each TEST_F gets its own recorder. CreateTable and TypeOutsideTheCatalogue clear it after
// building their model, so only messages raised while writing are judged.
class ScriptStatementsTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
};

// The table of the examples: KUNDEN_NR, NAME and, when asked, RABATT.
L::CEntity* Kunden(L::CProject& p, bool rabatt = true) {
  // KUNDEN_NR is the key, so AddColumn also marks it NOT NULL. NAME is NOT NULL by its own flag.
  auto* t = AddTable(p, "KUNDEN", "PK_KUNDEN",
                     {{"KUNDEN_NR", "INTEGER", 0, 0, true}, {"NAME", "VARCHAR", 40, 0, false, true}});
  // RABATT is neither key nor NOT NULL, so its line carries only DEFAULT 0. Callers pass false to
  // get a two-column table for the relation and Java tests.
  if (rabatt) AddColumn(p, t, {"RABATT", "NUMERIC", 5, 2})->setDefaultNumeric(0);
  return t;
}

// A single-column key is written as "CONSTRAINT name  PRIMARY KEY (col)" with two blanks before
// PRIMARY. A composite key in CreateTable has one blank and a blank before the closing
// parenthesis. An empty line always separates the columns from the key clause.
TEST_F(ScriptStatementsTest, KundenExample) {
  Target t("interbase.def");
  Kunden(t.p());
  EXPECT_EQ(t.table(0), Lines({"CREATE TABLE KUNDEN (", "  KUNDEN_NR  INTEGER  NOT NULL,", "  NAME  VARCHAR(40)  NOT NULL,",
                               "  RABATT  NUMERIC(5,2)  DEFAULT 0,", "", "  CONSTRAINT PK_KUNDEN  PRIMARY KEY (KUNDEN_NR)",
                               ");", ""}));
  // A well-formed table gives no message even though the recorder was not cleared before building.
  EXPECT_TRUE(messages.entries().isEmpty());
}

// A relation is written on its own, outside the CREATE TABLE of its child.
TEST_F(ScriptStatementsTest, BestellungExample) {
  Target t("interbase.def");
  auto* kunden = Kunden(t.p(), false);
  auto* best = AddTable(t.p(), "BESTELLUNG", "PK_BESTELLUNG", {{"BESTNR", "INTEGER", 0, 0, true}});
  // KUNDEN_NR is added to BESTELLUNG with the parent key's type and paired with KUNDEN's
  // KUNDEN_NR. It is neither key nor NOT NULL.
  auto* r = AddForeignKey(t.p(), "KUNDEN_BESTELLUNG", "FK_BESTELLUNG", kunden, kunden->getAttrib(0), best, "KUNDEN_NR");
  L::ScriptFile f;
  // writeSQL takes the file to write into, two strings left empty here, then the parent and the
  // child table. The text is "ALTER TABLE child ADD CONSTRAINT " with a trailing blank, then the
  // constraint line and two empty lines.
  r->writeSQL(f, "", "", *kunden, *best);
  EXPECT_EQ(f.text(), Lines({"ALTER TABLE BESTELLUNG ADD CONSTRAINT ",
                             "   FK_BESTELLUNG FOREIGN KEY (KUNDEN_NR) REFERENCES KUNDEN(KUNDEN_NR);", "", ""}));
}

// In Java mode each SQL line is wrapped in quotes and joined with + inside a getCreateTables
// method. The empty separator line stays unwrapped, and the method ends with an empty string
// literal.
TEST_F(ScriptStatementsTest, JavaExample) {
  Target t("interbase.def");
  Kunden(t.p(), false);
  L::TScriptOptions o;
  o.java = true;
  // With relations, checks and indexes switched off, only the table section is written. This keeps
  // the expected method body to one table.
  o.relations = o.checks = o.indexes = false;
  EXPECT_EQ(t.script(o), Lines({"", "", "public static String getCreateTables() {", "   return ",
                                "\" CREATE TABLE KUNDEN (\"+", "  \" KUNDEN_NR  INTEGER  NOT NULL,\"+",
                                "  \" NAME  VARCHAR(40)  NOT NULL,\"+", "",
                                "\"   CONSTRAINT PK_KUNDEN  PRIMARY KEY (KUNDEN_NR)\"+", "\" );\"+", "", "     \"\";",
                                "} // getCreateTables\" "}));
}

// One CREATE TABLE case: a label for SCOPED_TRACE, the catalogue file, the builder, the expected
// text and the key-name option.
struct TableCase {
  const char* what;
  const char* def;
  std::function<void(L::CProject&)> build;  // the last table added is written
  QString expected;
  // Passed as the second argument of t.table. Cases that set it to false expect the key clause
  // without its CONSTRAINT name.
  bool pkWithName = true;
};

// Covers the column and key forms of CREATE TABLE across catalogue files. The cases include key
// names, weak tables, defaults per type, quoting of names, computed columns and how numbering
// flags are dropped on foreign-key columns.
TEST_F(ScriptStatementsTest, CreateTable) {
  // The remark block that precedes a weak table. On mySQL5.def it is written instead as one line
  // framed by #.
  const QString weakRemark = Lines({"/*", "  Tabelle ist ein Weak-Entity", "*/"});
  const QList<TableCase> cases = {
      {"single key without name option", "interbase.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A", "INTEGER", 0, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER  NOT NULL,", "", "  PRIMARY KEY (A)", ");", ""}), false},
      {"two key columns with name", "interbase.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A", "INTEGER", 0, 0, true}, {"B", "CHAR", 5, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER  NOT NULL,", "  B  CHAR(5)  NOT NULL,", "",
              "  CONSTRAINT PK_T PRIMARY KEY (A, B )", ");", ""})},
      {"two key columns without name", "interbase.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A", "INTEGER", 0, 0, true}, {"B", "CHAR", 5, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER  NOT NULL,", "  B  CHAR(5)  NOT NULL,", "", "  PRIMARY KEY (A, B )",
              ");", ""}),
       false},
      {"empty key name drops the constraint name", "interbase.def",
       [](L::CProject& p) { AddTable(p, "T", " ", {{"A", "INTEGER", 0, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER  NOT NULL,", "", "  PRIMARY KEY (A)", ");", ""})},
      {"no key column", "interbase.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A"}, {"B", "NUMERIC", 7, 0}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER,", "  B  NUMERIC(7)", "", ");", ""})},
      {"weak table keyed by its foreign key", "interbase.def",
       [](L::CProject& p) {
         // W has no key column of its own. Being weak by relation, its key is the foreign key K,
         // so the clause lists K alone. K is written NOT NULL although AddForeignKey left it
         // nullable.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         auto* w = AddTable(p, "W", "PK_W", {{"X"}});
         w->setWeakByRelation(true);
         AddForeignKey(p, "A_W", "FK_A_W", a, a->getAttrib(0), w, "K");
       },
       weakRemark + Lines({"CREATE TABLE W (", "  X  INTEGER,", "  K  INTEGER  NOT NULL,", "",
                           "  CONSTRAINT PK_W PRIMARY KEY (K )", ");", ""})},
      {"weak table lists a key that is also foreign once", "interbase.def",
       [](L::CProject& p) {
         // W has its own key N, and K is a foreign key that is also key (alsoKey true). The key
         // clause lists N, then K, and K only once.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         auto* w = AddTable(p, "W", "PK_W", {{"N", "INTEGER", 0, 0, true}});
         w->setWeakEntity(true);
         AddForeignKey(p, "A_W", "FK_A_W", a, a->getAttrib(0), w, "K", true);
       },
       weakRemark + Lines({"CREATE TABLE W (", "  N  INTEGER  NOT NULL,", "  K  INTEGER  NOT NULL,", "",
                           "  CONSTRAINT PK_W PRIMARY KEY (N, K )", ");", ""})},
      {"weak table without key or foreign key", "interbase.def",
       [](L::CProject& p) { AddTable(p, "W", "PK_W", {{"X"}})->setWeakEntity(true); },
       weakRemark + Lines({"CREATE TABLE W (", "  X  INTEGER", "", ");", ""})},
      {"weak remark as one comment line", "mySQL5.def",
       [](L::CProject& p) { AddTable(p, "W", "PK_W", {{"X", "INT", 11}})->setWeakEntity(true); },
       Lines({"#  Tabelle ist ein Weak-Entity#", "CREATE TABLE `W` (", "  `X`  INT(11)", "", ");", ""})},
      {"a COUNTER column never gets NOT NULL", "accces.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"ID", "COUNTER", 0, 0, true}}); },
       Lines({"CREATE TABLE T (", "  ID  COUNTER,", "", "  CONSTRAINT PK_T  PRIMARY KEY (ID)", ");", ""})},
      {"identity, auto-increment and unique", "interbase.def",
       [](L::CProject& p) {
         // The table has no key column, so no key clause follows the empty line. IDENTITY(1,2)
         // comes from start 1 and increment 2.
         auto* t = AddTable(p, "T", "PK_T");
         auto* a = AddColumn(p, t, {"ID", "INTEGER", 0, 0, false, true});
         a->setIdentity(true);
         a->setIdentityStart(1);
         a->setIdentityIncrement(2);
         auto* b = AddColumn(p, t, {"N"});
         // N gets AUTOINCREMENT and UNIQUE on one line. Both ID and N show a triple blank after
         // the numbering clause.
         b->setAutoIncrement(true);
         b->setUnique(true);
       },
       Lines({"CREATE TABLE T (", "  ID  INTEGER  IDENTITY(1,2)   NOT NULL,", "  N  INTEGER  AUTOINCREMENT   UNIQUE", "",
              ");", ""})},
      {"defaults by type", "firebird3.0.def",
       [](L::CProject& p) {
         // On firebird3.0.def a date default is quoted and a quote inside it is doubled, so
         // O'Clock becomes 'O''Clock'. An empty default is written as DEFAULT '' only for BLOB;
         // BOOLEAN, VARCHAR and the time types drop it. Numeric 1.5 is written bare.
         auto* t = AddTable(p, "T", "PK_T");
         AddColumn(p, t, {"D", "DATE"})->setDefaultStr("2020-01-31");
         AddColumn(p, t, {"E", "DATE"})->setDefaultStr("O'Clock");
         AddColumn(p, t, {"B", "BLOB"})->setHasDefault(true);
         AddColumn(p, t, {"F", "BOOLEAN"})->setDefaultStr("TRUE");
         AddColumn(p, t, {"G", "BOOLEAN"})->setHasDefault(true);
         AddColumn(p, t, {"S", "VARCHAR", 10})->setDefaultStr("O'Neil");
         AddColumn(p, t, {"V", "VARCHAR", 10})->setHasDefault(true);
         AddColumn(p, t, {"N", "NUMERIC", 5, 2})->setDefaultNumeric(1.5);
         // Each of the three time types with an empty default is written with no DEFAULT clause at
         // all.
         for (const char* type : {"DATE", "TIME", "TIMESTAMP"}) {
           AddColumn(p, t, {QString("LEER_") + type, type})->setHasDefault(true);
         }
       },
       Lines({"CREATE TABLE T (", "  D  DATE  DEFAULT '2020-01-31',", "  E  DATE  DEFAULT 'O''Clock',",
              "  B  BLOB  DEFAULT '',", "  F  BOOLEAN  DEFAULT TRUE,", "  G  BOOLEAN,", "  S  VARCHAR(10)  DEFAULT 'O''Neil',",
              "  V  VARCHAR(10),", "  N  NUMERIC(5,2)  DEFAULT 1.5,", "  LEER_DATE  DATE,", "  LEER_TIME  TIME,",
              "  LEER_TIMESTAMP  TIMESTAMP", "", ");", ""})},
      // MySQL takes a backslash in a literal as an escape: doubled, the text is stored as typed.
      {"MySQL doubles backslashes in quoted defaults", "mySQL5.def",
       [](L::CProject& p) {
         // On mySQL5.def each backslash is doubled and quotes are doubled as well. For example,
         // C:\temp O'Neil becomes 'C:\\temp O''Neil'. DATE defaults are treated the same way.
         auto* t = AddTable(p, "T", "PK_T");
         AddColumn(p, t, {"P", "VARCHAR", 20})->setDefaultStr("C:\\Daten\\");
         AddColumn(p, t, {"Q", "CHAR", 20})->setDefaultStr("C:\\temp O'Neil");
         AddColumn(p, t, {"D", "DATE"})->setDefaultStr("2020\\01");
       },
       Lines({"CREATE TABLE `T` (", "  `P`  VARCHAR(20)  DEFAULT 'C:\\\\Daten\\\\',",
              "  `Q`  CHAR(20)  DEFAULT 'C:\\\\temp O''Neil',", "  `D`  DATE  DEFAULT '2020\\\\01'", "", ");", ""})},
      {"MySQL 4 as well", "mySQL4.def",
       [](L::CProject& p) { AddColumn(p, AddTable(p, "T", "PK_T"), {"P", "VARCHAR", 20})->setDefaultStr("C:\\"); },
       Lines({"CREATE TABLE T (", "  P  VARCHAR(20)  DEFAULT 'C:\\\\'", "", ");", ""})},
      {"other systems keep a backslash as typed", "interbase.def",
       [](L::CProject& p) { AddColumn(p, AddTable(p, "T", "PK_T"), {"P", "VARCHAR", 20})->setDefaultStr("C:\\"); },
       Lines({"CREATE TABLE T (", "  P  VARCHAR(20)  DEFAULT 'C:\\'", "", ");", ""})},
      {"an empty memo default stays", "accces.def",
       [](L::CProject& p) { AddColumn(p, AddTable(p, "T", "PK_T"), {"M", "MEMO"})->setHasDefault(true); },
       Lines({"CREATE TABLE T (", "  M  MEMO  DEFAULT ''", "", ");", ""})},
      {"computed column skips default, NOT NULL and UNIQUE", "interbase.def",
       [](L::CProject& p) {
         // C has a second type, NUMERIC(10,2), written before COMPUTED BY with the formula in
         // parentheses. Its default 3, its NOT NULL and its UNIQUE flag do not appear.
         auto* t = AddTable(p, "T", "PK_T", {{"A"}});
         auto* c = AddColumn(p, t, {"C", "COMPUTED BY", 0, 0, false, true});
         c->setDBS_DataTyp2("NUMERIC", 10, 2);
         c->setFormel("A*2");
         c->setDefaultInt(3);
         c->setUnique(true);
         // D has no second type, so its line has three blanks where C shows its type.
         auto* d = AddColumn(p, t, {"D", "COMPUTED BY"});
         d->setFormel("A+1");
       },
       Lines({"CREATE TABLE T (", "  A  INTEGER,", "  C  NUMERIC(10,2)  COMPUTED BY  ( A*2 ) ,",
              "  D   COMPUTED BY  ( A+1 ) ", "", ");", ""})},
      {"names in brackets", "ms_sqlserver.def",
       [](L::CProject& p) { AddTable(p, "MY T", "PK MY", {{"KEY A", "INTEGER", 0, 0, true}}); },
       "CREATE TABLE [MY T] (\r\n  [KEY A]  INTEGER  NOT NULL,\r\n\r\n  CONSTRAINT [PK MY]  PRIMARY KEY ([KEY A])\r\n)\r\nGO\r\n\r\n\r\n"},
      {"SQLite: one INTEGER key is the column's own", "sqlite.def",
       [](L::CProject& p) {
         // On sqlite.def a sole INTEGER key is written inline as PRIMARY KEY AUTOINCREMENT and no
         // key clause follows. N was made NOT NULL, yet the expected text has no NOT NULL for it.
         AddTable(p, "T", "PK_T", {{"ID", "INTEGER", 0, 0, true}, {"N", "VARCHAR", 20, 0, false, true}});
       },
       Lines({"CREATE TABLE T (", "  ID  INTEGER   PRIMARY KEY  AUTOINCREMENT ,", "  N  VARCHAR(20)", "", ");", ""})},
      {"SQLite: a composite key takes the clause", "sqlite.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A", "INTEGER", 0, 0, true}, {"B", "INTEGER", 0, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  INTEGER,", "  B  INTEGER,", "", "  CONSTRAINT PK_T PRIMARY KEY (A, B )", ");", ""})},
      {"SQLite: a text key takes the clause", "sqlite.def",
       [](L::CProject& p) { AddTable(p, "T", "PK_T", {{"A", "VARCHAR", 8, 0, true}}); },
       Lines({"CREATE TABLE T (", "  A  VARCHAR(8),", "", "  CONSTRAINT PK_T  PRIMARY KEY (A)", ");", ""})},
      {"SQLite: weak remark stays", "sqlite.def",
       [](L::CProject& p) { AddTable(p, "W", "PK_W", {{"X"}})->setWeakEntity(true); },
       weakRemark + Lines({"CREATE TABLE W (", "  X  INTEGER", "", ");", ""})},
      // A stored foreign-key column may carry its parent key's numbering: it holds the parent's
      // numbers, and the engines refuse a second numbered column or one that is no key.
      {"SQL Server: a foreign key beside a numbered key does not number itself", "ms_sqlserver.def",
       [](L::CProject& p) {
         // The loop gives identity to A.K, B.N and B.K. Only B's own key N keeps IDENTITY(1,1);
         // the foreign-key column K is written as a plain NOT NULL column. B is written because it
         // is the last table added.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         auto* b = AddTable(p, "B", "PK_B", {{"N", "INTEGER", 0, 0, true}});
         AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
         for (L::CAttrib* c : {a->getAttrib(0), b->getAttrib(0), b->getAttrib(1)}) {
           c->setIdentity(true);
           c->setIdentityStart(1);
           c->setIdentityIncrement(1);
         }
       },
       Lines({"CREATE TABLE [B] (", "  [N]  INTEGER  IDENTITY(1,1)   NOT NULL,", "  [K]  INTEGER  NOT NULL,", "",
              "  CONSTRAINT [PK_B]  PRIMARY KEY ([N])", ")", "GO", "", ""})},
      {"Sybase: a foreign key in the key does not number itself", "sybase.def",
       [](L::CProject& p) {
         // K is both foreign key and part of B's key, and has identity 5,2. The expected text has
         // no IDENTITY at all, and the key clause lists N, K.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         auto* b = AddTable(p, "B", "PK_B", {{"N", "INTEGER", 0, 0, true}});
         AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K", true);
         b->getAttrib(1)->setIdentity(true);
         b->getAttrib(1)->setIdentityStart(5);
         b->getAttrib(1)->setIdentityIncrement(2);
       },
       Lines({"CREATE TABLE B (", "  N  INTEGER  NOT NULL,", "  K  INTEGER  NOT NULL,", "",
              "  CONSTRAINT PK_B PRIMARY KEY (N, K )", ")", "GO", "", ""})},
      {"MySQL: a foreign key does not auto-increment", "mySQL5.def",
       [](L::CProject& p) {
         // On mySQL5.def the AUTOINCREMENT flag set on foreign-key column K is dropped. N, which
         // has no such flag, stays a plain key column.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INT", 11, 0, true}});
         auto* b = AddTable(p, "B", "PK_B", {{"N", "INT", 11, 0, true}});
         AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
         b->getAttrib(1)->setAutoIncrement(true);
       },
       Lines({"CREATE TABLE `B` (", "  `N`  INT(11)  NOT NULL,", "  `K`  INT(11)  NOT NULL,", "",
              "  CONSTRAINT `PK_B`  PRIMARY KEY (`N`)", ");", ""})},
      {"SQLite: a foreign key does not auto-increment", "sqlite.def",
       [](L::CProject& p) {
         // K carries both AUTOINCREMENT and identity yet is written as a plain INTEGER. N, the
         // sole INTEGER key, takes the inline PRIMARY KEY AUTOINCREMENT.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
         auto* b = AddTable(p, "B", "PK_B", {{"N", "INTEGER", 0, 0, true}});
         AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
         b->getAttrib(1)->setAutoIncrement(true);
         b->getAttrib(1)->setIdentity(true);
       },
       Lines({"CREATE TABLE B (", "  N  INTEGER   PRIMARY KEY  AUTOINCREMENT ,", "  K  INTEGER", "", ");", ""})},
      {"PostgreSQL: a serial foreign-key column is written as its plain integer", "postgre_sql.def",
       [](L::CProject& p) {
         // K copies SERIAL from A.K through AddForeignKey, and K2 copies BIGSERIAL by hand. As
         // foreign keys they are written as INTEGER and BIGINT, each NOT NULL. N and S are not
         // foreign keys and keep SERIAL.
         auto* a = AddTable(p, "A", "PK_A", {{"K", "SERIAL", 0, 0, true}, {"K2", "BIGSERIAL", 0, 0, true}});
         auto* b = AddTable(p, "B", "PK_B", {{"N", "SERIAL", 0, 0, true}, {"S", "SERIAL"}});
         auto* r = AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
         auto* k2 = AddColumn(p, b, {"K2", "BIGSERIAL"});
         k2->setForeignKey(true);
         // The second pair makes the relation composite. K2 is added as a foreign key without
         // being key or NOT NULL.
         r->add_Attrib_ID(a->getAttrib(1)->getObject_ID(), k2->getObject_ID());
       },
       Lines({"CREATE TABLE B (", "  N  SERIAL  NOT NULL,", "  S  SERIAL,", "  K  INTEGER  NOT NULL,",
              "  K2  BIGINT  NOT NULL,", "", "  CONSTRAINT PK_B  PRIMARY KEY (N)", ");", ""})},
  };
  // Each case gets a fresh Target, so tables and counters from one case never reach the next. The
  // trace names the failing case.
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    Target t(c.def);
    c.build(t.p());
    messages.clear();
    // getEntityCount() - 1 selects the last table the builder added. In the two-table cases that
    // is always the child.
    EXPECT_EQ(t.table(t.model().getEntityCount() - 1, c.pkWithName), c.expected);
    // On failure the recorded texts are joined with | so the unexpected messages show in the
    // output.
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
  }
}

// Writing the table changes the model. The foreign-key column K starts nullable and is both
// written NOT NULL and flagged NOT NULL afterwards.
TEST_F(ScriptStatementsTest, ForeignKeyColumnKeepsItsNotNull) {
  Target t("interbase.def");
  auto* a = AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
  auto* b = AddTable(t.p(), "B", "PK_B");
  AddForeignKey(t.p(), "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
  // AddForeignKey with alsoKey false sets NOT NULL to false. This guards the precondition that
  // makes the later check meaningful.
  ASSERT_FALSE(b->getAttrib(0)->getNotNull());
  EXPECT_EQ(t.table(1), Lines({"CREATE TABLE B (", "  K  INTEGER  NOT NULL", "", ");", ""}));
  EXPECT_TRUE(b->getAttrib(0)->getNotNull());
}

TEST_F(ScriptStatementsTest, TypeOutsideTheCatalogue) {
  Target t("interbase.def");
  auto* tab = AddTable(t.p(), "T", "PK_T", {{"A"}});
  AddColumn(t.p(), tab, {"B"});
  tab->getAttrib(0)->setDBS_DataTyp("INTEGER", 0, 0);
  // A column whose type index the catalogue does not hold, as a damaged file leaves it.
  L::CProject other;
  // X gets a name but no type call. Its type list and id counter come from the second project, not
  // from the Target's.
  tab->addAttrib(std::make_unique<L::CAttrib>(other.getDataBase_TypListe(), "X", other.getCounter()));
  messages.clear();
  // X is written as its bare name, with no type and no comma, since it is the last column. Writing
  // goes on past it rather than stopping.
  EXPECT_EQ(t.table(0), Lines({"CREATE TABLE T (", "  A  INTEGER,", "  B  INTEGER,", "  X", "", ");", ""}));
  // ASSERT rather than EXPECT stops the test before indexing [0] of an empty list.
  ASSERT_FALSE(messages.entries().isEmpty());
  EXPECT_TRUE(messages.entries()[0].text.startsWith("Falscher Parameter in Modul CDataTyp, Methode getDataTyp: "));
}

// Through InlineConstraints, foreign keys and checks are written inside CREATE TABLE after the
// columns. Each relation is given with its parent table, since the parent's column names appear
// after REFERENCES.
TEST_F(ScriptStatementsTest, SQLiteForeignKeysAndChecksInline) {
  Target t("sqlite.def");
  auto* a = AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
  auto* b = AddTable(t.p(), "B", "PK_B", {{"N", "INTEGER", 0, 0, true}});
  auto* r1 = AddForeignKey(t.p(), "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
  // An empty constraint name yields a bare FOREIGN KEY line without CONSTRAINT.
  auto* r2 = AddForeignKey(t.p(), "A_B2", "", a, a->getAttrib(0), b, "K2");
  auto* c = AddColumn(t.p(), b, {"M"});
  c->setCheck(true);
  c->setCheckName("CC_M");
  // The CR LF pairs in the check text become separate lines in the table body.
  c->setCheckText("CHECK (\r\n  M >0\r\n)");
  L::InlineConstraints inl;
  inl.foreignKeys = {{r1, a}, {r2, a}};
  inl.checks = true;
  // N is the sole INTEGER key, so it is written inline and no key clause precedes the foreign
  // keys. The check follows the last foreign key after a comma.
  EXPECT_EQ(t.table(1, true, &inl),
            Lines({"CREATE TABLE B (", "  N  INTEGER   PRIMARY KEY  AUTOINCREMENT ,", "  K  INTEGER,", "  K2  INTEGER,",
                   "  M  INTEGER,", "", "  CONSTRAINT FK_A_B FOREIGN KEY (K) REFERENCES A(K),",
                   "  FOREIGN KEY (K2) REFERENCES A(K),", "  CONSTRAINT CC_M CHECK (", "  M >0", ")", ");", ""}));
  // The check section has nothing left to write on SQLite.
  EXPECT_EQ(t.checks(1), "");
}

// Each case puts a check on column A and writes the check section of table 0. The padded name "
// CC_A " comes out as CC_A.
TEST_F(ScriptStatementsTest, CheckConstraints) {
  struct Case {
    const char* what;
    const char* def;
    QString table, name, text, expected;
  };
  const QList<Case> cases = {
      {"condition over three lines", "interbase.def", "T", " CC_A ", "CHECK (\r\n  A >0\r\n)",
       Lines({"ALTER TABLE T", "     ADD CONSTRAINT CC_A CHECK (", "  A >0", ");", "", ""})},
      {"empty name", "interbase.def", "T", "", "CHECK (A > 0)", Lines({"ALTER TABLE T", "     ADD CHECK (A > 0);", "", ""})},
      {"names with blanks in brackets, fixed semicolon", "ms_sqlserver.def", "MY T", "CC A", "CHECK (A > 0)",
       Lines({"ALTER TABLE [MY T]", "     ADD CONSTRAINT [CC A] CHECK (A > 0);", "", ""})},
      {"brackets only around names with blanks", "ms_sqlserver.def", "RELEASE", "CC_A", "CHECK (A > 0)",
       Lines({"ALTER TABLE RELEASE", "     ADD CONSTRAINT CC_A CHECK (A > 0);", "", ""})},
      {"MySQL's backquotes around every table name", "mySQL5.def", "RELEASE", "CC_A", "CHECK (`A` > 0)",
       Lines({"ALTER TABLE `RELEASE`", "     ADD CONSTRAINT CC_A CHECK (`A` > 0);", "", ""})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target t(c.def);
    // The key name "PK" is never checked here; only the ALTER TABLE statements for checks are
    // compared.
    auto* tab = AddTable(t.p(), c.table, "PK", {{"A"}, {"B"}});
    tab->getAttrib(0)->setCheck(true);
    tab->getAttrib(0)->setCheckName(c.name);
    tab->getAttrib(0)->setCheckText(c.text);
    // B gets a check name but its check flag stays off. The expected text holds no statement for
    // B.
    tab->getAttrib(1)->setCheckName("UNUSED");
    // An empty name gives "ADD CHECK" with no CONSTRAINT. On ms_sqlserver.def only names
    // containing blanks are bracketed, while mySQL5.def backquotes the table name even without
    // blanks.
    EXPECT_EQ(t.checks(0), c.expected);
  }
}

// Each case writes the unique-index section of table 0 with the option on or off. Off, or on with
// no key column, gives empty text.
TEST_F(ScriptStatementsTest, UniqueIndexes) {
  struct Case {
    const char* what;
    const char* def;
    QString table;
    QStringList keys;
    bool option;
    QString expected;
    QStringList weakForeignKeys = {};  // added before the key columns; the table is weak then
  };
  // name30 has 30 characters. The expected index name keeps only its first 25, A to Y, between
  // IDX_ and _1, which makes 31 characters in all.
  const QString name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const QList<Case> cases = {
      {"option off", "interbase.def", "T", {"A"}, false, ""},
      {"no key", "interbase.def", "T", {}, true, ""},
      {"one key column", "interbase.def", "T", {"A"}, true, Lines({"CREATE UNIQUE INDEX IDX_T_1 ON T (A);", ""})},
      {"composite key, one index", "interbase.def", "T", {"A", "B"}, true,
       Lines({"CREATE UNIQUE INDEX IDX_T_1 ON T (A, B);", ""})},
      {"long table name cut to fit", "interbase.def", name30, {"A"}, true,
       Lines({"CREATE UNIQUE INDEX IDX_ABCDEFGHIJKLMNOPQRSTUVWXY_1 ON " + name30 + " (A);", ""})},
      {"names with blanks in brackets", "ms_sqlserver.def", "MY T", {"KEY A"}, true,
       Lines({"CREATE UNIQUE INDEX [IDX_MY T_1] ON [MY T] ([KEY A]);", ""})},
      {"MySQL's backquotes around every table and column name", "mySQL5.def", "TARIF", {"RANGE", "STUFE"}, true,
       Lines({"CREATE UNIQUE INDEX IDX_TARIF_1 ON `TARIF` (`RANGE`, `STUFE`);", ""})},
      {"weak table: its key columns, then its foreign keys", "interbase.def", "NOTIZ", {"LFD"}, true,
       Lines({"CREATE UNIQUE INDEX IDX_NOTIZ_1 ON NOTIZ (LFD, KUNDE_NR, ART);", ""}), {"KUNDE_NR", "ART"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target t(c.def);
    // X is a plain first column, so the index lists only the key columns added next.
    auto* tab = AddTable(t.p(), c.table, "PK", {{"X"}});
    for (const QString& k : c.weakForeignKeys) AddColumn(t.p(), tab, {k})->setForeignKey(true);
    // The table is weak only when the case lists foreign keys.
    tab->setWeakEntity(!c.weakForeignKeys.isEmpty());
    // Key columns are added after the foreign keys. The weak case still expects LFD first, then
    // KUNDE_NR and ART, so the index follows key columns before foreign keys rather than column
    // order.
    for (const QString& k : c.keys) AddColumn(t.p(), tab, {k, "INTEGER", 0, 0, true});
    EXPECT_EQ(t.indexes(0, c.option), c.expected);
  }
}

// Each case builds on table A, with key K, and table B, with no columns. It writes one relation
// and compares the result. A relation with no pairs, or with a pair naming an unknown column id,
// writes nothing.
TEST_F(ScriptStatementsTest, ForeignKeys) {
  struct Case {
    const char* what;
    const char* def;
    // The builder returns the relation to write. The child may differ from b, as in the
    // self-relation case.
    std::function<L::CRelation*(L::CProject&, L::CEntity* a, L::CEntity* b)> build;
    QString expected;
  };
  const QList<Case> cases = {
      {"brackets", "mySQL5.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         return AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
       },
       Lines({"ALTER TABLE `B` ADD CONSTRAINT ", "   `FK_A_B` FOREIGN KEY (`K`) REFERENCES `A`(`K`);", "", ""})},
      {"terminator with line breaks", "ms_sqlserver.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         return AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
       },
       Lines({"ALTER TABLE [B] ADD CONSTRAINT ", "   [FK_A_B] FOREIGN KEY ([K]) REFERENCES [A]([K])", "GO", "", "", ""})},
      {"two pairs", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         // K2 becomes A's second key column, after K, and C2 is paired with it. The lists read K,
         // C2 and K, K2.
         auto* k2 = AddColumn(p, a, {"K2", "INTEGER", 0, 0, true});
         auto* r = AddForeignKey(p, "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
         auto* c2 = AddColumn(p, b, {"C2"});
         r->add_Attrib_ID(k2->getObject_ID(), c2->getObject_ID());
         return r;
       },
       Lines({"ALTER TABLE B ADD CONSTRAINT ", "   FK_A_B FOREIGN KEY (K, C2) REFERENCES A(K, K2);", "", ""})},
      {"pairs in the order of the parent's key, whatever order they are stored in", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         // The pairs are stored as K3, K2, K. The output follows A's key order K, K2, K3, and each
         // child column moves with its pair.
         auto* k2 = AddColumn(p, a, {"K2", "INTEGER", 0, 0, true});
         auto* k3 = AddColumn(p, a, {"K3", "INTEGER", 0, 0, true});
         auto* r = AddRelation(p, "A_B", "FK_A_B", a, b);
         for (auto* k : {k3, k2, a->getAttrib(0)}) {
           auto* c = AddColumn(p, b, {"C_" + k->getName()});
           c->setForeignKey(true);
           r->add_Attrib_ID(k->getObject_ID(), c->getObject_ID());
         }
         return r;
       },
       Lines({"ALTER TABLE B ADD CONSTRAINT ", "   FK_A_B FOREIGN KEY (C_K, C_K2, C_K3) REFERENCES A(K, K2, K3);", "",
              ""})},
      {"a weak parent's key: its own columns, then its foreign keys", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         // A gets T from TOP as a foreign key and becomes weak by relation. A's key is then its
         // own K followed by T.
         auto* top = AddTable(p, "TOP", "PK_TOP", {{"T", "INTEGER", 0, 0, true}});
         AddForeignKey(p, "TOP_A", "FK_TOP_A", top, top->getAttrib(0), a, "T");
         a->setWeakByRelation(true);
         auto* r = AddRelation(p, "A_B", "FK_A_B", a, b);
         // getAttrib(1) is T and getAttrib(0) is K, so the pairs are stored T first. The expected
         // text lists K, T, the weak parent's key order.
         for (int k : {1, 0}) {
           auto* c = AddColumn(p, b, {"C_" + a->getAttrib(k)->getName()});
           c->setForeignKey(true);
           r->add_Attrib_ID(a->getAttrib(k)->getObject_ID(), c->getObject_ID());
         }
         return r;
       },
       Lines({"ALTER TABLE B ADD CONSTRAINT ", "   FK_A_B FOREIGN KEY (C_K, C_T) REFERENCES A(K, T);", "", ""})},
      {"table with itself", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity*) {
         // VATER is added to A itself, and the relation's child is A.
         return AddForeignKey(p, "A_A", "FK_A_A", a, a->getAttrib(0), a, "VATER");
       },
       Lines({"ALTER TABLE A ADD CONSTRAINT ", "   FK_A_A FOREIGN KEY (VATER) REFERENCES A(K);", "", ""})},
      {"empty constraint name", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         // With an empty FK name the first line ends in "ADD " and the constraint line has no
         // name.
         return AddForeignKey(p, "A_B", "", a, a->getAttrib(0), b, "K");
       },
       Lines({"ALTER TABLE B ADD ", "   FOREIGN KEY (K) REFERENCES A(K);", "", ""})},
      {"no pairs", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) { return AddRelation(p, "A_B", "FK_A_B", a, b); }, ""},
      {"dangling pair", "interbase.def",
       [](L::CProject& p, L::CEntity* a, L::CEntity* b) {
         auto* r = AddRelation(p, "A_B", "FK_A_B", a, b);
         // No column has id 99999, so this pair cannot be resolved.
         r->add_Attrib_ID(a->getAttrib(0)->getObject_ID(), 99999);
         return r;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target t(c.def);
    auto* a = AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
    auto* b = AddTable(t.p(), "B", "PK_B");
    L::CRelation* r = c.build(t.p(), a, b);
    // The child is looked up by the relation's id rather than taken as b. In the self-relation
    // case this gives A.
    L::CEntity* child = t.model().getCEntity_Object_ID(r->getChildEntity_ID());
    L::ScriptFile f;
    r->writeSQL(f, "", "", *a, *child);
    EXPECT_EQ(f.text(), c.expected);
  }
}

// Each case sets every field of a sequence not added to the model and writes it against the
// catalogue. On interbase.def and firebird3.0.def the short form ignores all the other fields.
// Where step, minimum or maximum is written, 0 counts as not given: start 5, step 0, min 0, max 0
// gives only START WITH 5 and the NO forms.
TEST_F(ScriptStatementsTest, Sequences) {
  struct Case {
    const char* what;
    const char* def;
    std::int32_t start, step, min, max;
    bool cycle, cache, order;
    QString expected;  // the last piece has no line end
  };
  const QList<Case> cases = {
      {"short form", "interbase.def", 1, 1, -1, -1, false, false, false, Lines({"CREATE SEQUENCE S;"})},
      {"short form for value 1", "firebird3.0.def", 5, 1, 3, 9, true, true, true, Lines({"CREATE SEQUENCE S;"})},
      {"every clause, order on", "oracle1.def", 5, 2, -1, -1, false, false, true,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY 2", " START WITH 5", " NOMINVALUE ", " NOMAXVALUE ", " NOCYCLE ",
              " NOCACHE ", " ORDER; "}) + " ; "},
      {"every clause, order off, limits given", "oracle1.def", 5, 1, 3, 1000, true, true, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY 1", " START WITH 5", " MINVALUE 3", " MAXVALUE 1000", " CYCLE ",
              " CACHE ", " NOORDER;"}) + " ; "},
      {"largest value, no step, start below one", "oracle1.def", -1, -1, -1, -999, false, false, false,
       Lines({"CREATE SEQUENCE S", " START WITH -1", " MINVALUE -1", " NOMAXVALUE ", " NOCYCLE ", " NOCACHE ",
              " NOORDER;"}) + " ; "},
      {"PostgreSQL's no-forms", "postgre_sql.def", 1, 2, -1, -999, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY 2", " START WITH 1", " NO MINVALUE ", " NO MAXVALUE "}) + " ; "},
      {"start and maximum only", "informix.def", 1, 1, -1, 50, false, false, false,
       Lines({"CREATE SEQUENCE S", " START WITH 1", " MAXVALUE 50"}) + " ; "},
      {"counting down below zero", "postgre_sql.def", -1, -2, -100, -5, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY -2", " START WITH -1", " MINVALUE -100", " MAXVALUE -5"}) + " ; "},
      {"0 as step, minimum and maximum is not given", "postgre_sql.def", 5, 0, 0, 0, false, false, false,
       Lines({"CREATE SEQUENCE S", " START WITH 5", " NO MINVALUE ", " NO MAXVALUE "}) + " ; "},
      // Counting down, the start is the maximum the engine's own (-1) would fall short of, and
      // no minimum lets it run on below the start.
      {"counting down from above zero without limits", "postgre_sql.def", 100, -2, -1, -1, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY -2", " START WITH 100", " NO MINVALUE ", " MAXVALUE 100"}) + " ; "},
      {"counting down from below zero without a minimum", "postgre_sql.def", -10, -2, -1, -1, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY -2", " START WITH -10", " NO MINVALUE ", " MAXVALUE -10"}) + " ; "},
      {"counting down with the largest value", "postgre_sql.def", 0, -3, -1, -999, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY -3", " START WITH 0", " NO MINVALUE ", " MAXVALUE 0"}) + " ; "},
      {"counting down, every clause", "oracle1.def", 5, -2, -1, -1, false, false, false,
       Lines({"CREATE SEQUENCE S", " INCREMENT BY -2", " START WITH 5", " NOMINVALUE ", " MAXVALUE 5", " NOCYCLE ",
              " NOCACHE ", " NOORDER;"}) + " ; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target t(c.def);
    // The sequence lives on the stack and is never handed to the model. Only its writeSQL output
    // is checked.
    L::CSequenz s("S", &t.p(), t.p().getCounter());
    s.setStart(c.start);
    s.setStep(c.step);
    s.setMin(c.min);
    s.setMax(c.max);
    s.setCycle(c.cycle);
    s.setCache(c.cache);
    s.setOrder(c.order);
    L::ScriptFile f;
    // The catalogue decides the clause set and spelling, for example NOMINVALUE against NO
    // MINVALUE.
    s.writeSQL(f, "", "", t.catalogue());
    EXPECT_EQ(f.text(), c.expected);
  }
}

// Both generators write into one file, each as a CREATE statement followed by a SET to its start.
// A start of 0 is written like any other value.
TEST_F(ScriptStatementsTest, Generators) {
  Target t("interbase.def");
  L::ScriptFile f;
  // Each pair holds a name and a start value. Each generator is built with the project's counter
  // but never added to the model.
  for (auto [name, start] : {std::pair<const char*, int>{"G1", 0}, {"G2", 100}}) {
    L::CGenerator g(name, &t.p(), t.p().getCounter());
    g.setStart(start);
    g.writeSQL(f, "", "", t.catalogue());
  }
  EXPECT_EQ(f.text(), Lines({"CREATE GENERATOR G1;", "SET GENERATOR G1 TO 0;", "CREATE GENERATOR G2;",
                             "SET GENERATOR G2 TO 100;"}));
}

// The first file is in Java mode. framedLine escapes backslash, quote, CR and LF in its middle
// part only, commentLine prefixes //, and line writes its text unchanged.
TEST(ScriptFileTest, JavaEscapesFramedPiecesOnly) {
  L::ScriptFile f(true, true);
  f.framedLine("\" ", "a\\b \"c\"\r\nd", "\"+");
  f.commentLine("# note #");
  f.line("plain \"x\"");
  EXPECT_EQ(f.text(), Lines({"\" a\\\\b \\\"c\\\"\\r\\nd\"+", "// # note #", "plain \"x\""}));
  // Outside Java mode the middle part of framedLine is written as given, and a comment line keeps
  // its own # marks.
  L::ScriptFile plain(false, true);
  plain.framedLine("", "a\\b \"c\"", "");
  plain.commentLine("# note #");
  EXPECT_EQ(plain.text(), Lines({"a\\b \"c\"", "# note #"}));
}

// bytes() gives the encoded text. One line with non-ASCII characters must equal a fixed byte
// string ending in CR LF.
TEST(ScriptFileTest, EncodedOnceToTheCodePage) {
  L::ScriptFile f;
  f.line(QString::fromUtf8("Größe Ω €"));
  EXPECT_EQ(f.bytes(), QByteArray("Gr\xF6\xDF" "e ? \x80\r\n"));
}

}  // namespace
