/*
 * Tests for the SQL script a project writes. They cover golden scripts of one small model on
 * several target systems, banner and section headers, what options and table selection leave out,
 * unique shortened index names, additional statements in plain and Java form, and writing the
 * script to a file. Each test builds a Target from a built-in definition file and fills its
 * project through the smodel helpers. It then compares the text from Target::script, or the bytes
 * WriteSQLScript put on disk, with what it expects. Messages go to a RecordingMessageService, so a
 * test can demand that no warning appeared or that exactly one did.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "logical/script/L_ScriptFile.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

using smodel::AddColumn;
using smodel::AddForeignKey;
using smodel::AddGenerator;
using smodel::AddRelation;
using smodel::AddSequenz;
using smodel::AddTable;
using smodel::SmallModel;
using smodel::Types;
using sscript::Crlf;
using sscript::Lines;
using sscript::Target;

namespace {

// Options shared by every golden script: sequences and primary-key indexes are switched on and all
// other fields keep their defaults, which is why each golden text ends with CREATE UNIQUE INDEX
// lines and a sequence statement.
L::TScriptOptions GoldenOptions() {
  L::TScriptOptions o;
  o.sequences = true;
  o.pkIndexes = true;
  return o;
}

// One expected script: the definition file, the column types handed to SmallModel, its identity
// flag, and the expected text written with LF ends, which Crlf turns into CR LF before comparing.
struct Golden {
  const char* def;
  Types types;
  bool identity;
  const char* text;
};

// One message service spans every target, so a warning from any system fails the test after the
// loop.
TEST(ScriptGoldenTest, SmallModel) {
  RecordingMessageService messages;
  // The texts must match to the character, blank lines and trailing spaces included (for example
  // "NO MINVALUE " ends in a space), so an editor that trims whitespace breaks these cases.
  const QList<Golden> goldens = {
      {"postgre_sql.def", {"INTEGER", 0, "CHARACTER VARYING", "NUMERIC"}, false, R"(

CREATE TABLE KUNDE (
  KNR  INTEGER  NOT NULL,
  NAME  CHARACTER VARYING(40)  NOT NULL,

  CONSTRAINT PK_KUNDE  PRIMARY KEY (KNR)
);

CREATE TABLE AUFTRAG (
  ANR  INTEGER  NOT NULL,
  KNR  INTEGER  NOT NULL,
  BETRAG  NUMERIC(8,2)  DEFAULT 0,

  CONSTRAINT PK_AUFTRAG  PRIMARY KEY (ANR)
);



ALTER TABLE AUFTRAG ADD CONSTRAINT 
   FK_AUFTRAG_KUNDE FOREIGN KEY (KNR) REFERENCES KUNDE(KNR);




ALTER TABLE AUFTRAG
     ADD CONSTRAINT CC_BETRAG CHECK (BETRAG >= 0);


CREATE UNIQUE INDEX IDX_KUNDE_1 ON KUNDE (KNR);

CREATE UNIQUE INDEX IDX_AUFTRAG_1 ON AUFTRAG (ANR);

CREATE SEQUENCE SEQ_AUFTRAG
 INCREMENT BY 1
 START WITH 1
 NO MINVALUE 
 NO MAXVALUE 
 ; )"},
      {"sqlite.def", {}, false, R"(

CREATE TABLE KUNDE (
  KNR  INTEGER   PRIMARY KEY  AUTOINCREMENT ,
  NAME  VARCHAR(40)

);

CREATE TABLE AUFTRAG (
  ANR  INTEGER   PRIMARY KEY  AUTOINCREMENT ,
  KNR  INTEGER,
  BETRAG  NUMERIC(8,2)  DEFAULT 0,

  CONSTRAINT FK_AUFTRAG_KUNDE FOREIGN KEY (KNR) REFERENCES KUNDE(KNR),
  CONSTRAINT CC_BETRAG CHECK (BETRAG >= 0)
);





CREATE UNIQUE INDEX IDX_KUNDE_1 ON KUNDE (KNR);

CREATE UNIQUE INDEX IDX_AUFTRAG_1 ON AUFTRAG (ANR);

CREATE SEQUENCE SEQ_AUFTRAG;
)"},
      {"mySQL5.def", {"INTEGER", 11}, false, R"(

CREATE TABLE `KUNDE` (
  `KNR`  INTEGER(11)  NOT NULL,
  `NAME`  VARCHAR(40)  NOT NULL,

  CONSTRAINT `PK_KUNDE`  PRIMARY KEY (`KNR`)
);

CREATE TABLE `AUFTRAG` (
  `ANR`  INTEGER(11)  NOT NULL,
  `KNR`  INTEGER(11)  NOT NULL,
  `BETRAG`  NUMERIC(8,2)  DEFAULT 0,

  CONSTRAINT `PK_AUFTRAG`  PRIMARY KEY (`ANR`)
);



ALTER TABLE `AUFTRAG` ADD CONSTRAINT 
   `FK_AUFTRAG_KUNDE` FOREIGN KEY (`KNR`) REFERENCES `KUNDE`(`KNR`);




ALTER TABLE `AUFTRAG`
     ADD CONSTRAINT CC_BETRAG CHECK (BETRAG >= 0);


CREATE UNIQUE INDEX IDX_KUNDE_1 ON `KUNDE` (`KNR`);

CREATE UNIQUE INDEX IDX_AUFTRAG_1 ON `AUFTRAG` (`ANR`);

CREATE SEQUENCE `SEQ_AUFTRAG`;
)"},
      {"ms_sqlserver.def", {"INTEGER", 0, "VARCHAR", "DECIMAL"}, true, R"(

CREATE TABLE [KUNDE] (
  [KNR]  INTEGER  IDENTITY(1,1)   NOT NULL,
  [NAME]  VARCHAR(40)  NOT NULL,

  CONSTRAINT [PK_KUNDE]  PRIMARY KEY ([KNR])
)
GO


CREATE TABLE [AUFTRAG] (
  [ANR]  INTEGER  NOT NULL,
  [KNR]  INTEGER  NOT NULL,
  [BETRAG]  DECIMAL(8,2)  DEFAULT 0,

  CONSTRAINT [PK_AUFTRAG]  PRIMARY KEY ([ANR])
)
GO




ALTER TABLE [AUFTRAG] ADD CONSTRAINT 
   [FK_AUFTRAG_KUNDE] FOREIGN KEY ([KNR]) REFERENCES [KUNDE]([KNR])
GO





ALTER TABLE AUFTRAG
     ADD CONSTRAINT CC_BETRAG CHECK (BETRAG >= 0);


CREATE UNIQUE INDEX IDX_KUNDE_1 ON KUNDE (KNR);

CREATE UNIQUE INDEX IDX_AUFTRAG_1 ON AUFTRAG (ANR);

CREATE SEQUENCE [SEQ_AUFTRAG];
)"},
      {"oracle1.def", {"INTEGER", 0, "VARCHAR2", "NUMBER"}, false, R"(

CREATE TABLE KUNDE (
  KNR  INTEGER  NOT NULL,
  NAME  VARCHAR2(40)  NOT NULL,

  CONSTRAINT PK_KUNDE  PRIMARY KEY (KNR)
);

CREATE TABLE AUFTRAG (
  ANR  INTEGER  NOT NULL,
  KNR  INTEGER  NOT NULL,
  BETRAG  NUMBER(8,2)  DEFAULT 0,

  CONSTRAINT PK_AUFTRAG  PRIMARY KEY (ANR)
);



ALTER TABLE AUFTRAG ADD CONSTRAINT 
   FK_AUFTRAG_KUNDE FOREIGN KEY (KNR) REFERENCES KUNDE(KNR);




ALTER TABLE AUFTRAG
     ADD CONSTRAINT CC_BETRAG CHECK (BETRAG >= 0);


CREATE UNIQUE INDEX IDX_KUNDE_1 ON KUNDE (KNR);

CREATE UNIQUE INDEX IDX_AUFTRAG_1 ON AUFTRAG (ANR);

CREATE SEQUENCE SEQ_AUFTRAG
 INCREMENT BY 1
 START WITH 1
 NOMINVALUE 
 NOMAXVALUE 
 NOCYCLE 
 NOCACHE 
 NOORDER;
 ; )"},
  };
  // Each case gets a fresh Target and model, so nothing carries over from one system to the next.
  for (const Golden& g : goldens) {
    // Failures name the definition file they came from.
    SCOPED_TRACE(g.def);
    Target t(g.def);
    SmallModel(t.p(), g.types, g.identity);
    EXPECT_EQ(t.script(GoldenOptions()), Crlf(g.text));
  }
  // On failure the recorded message texts are joined with "|" and printed.
  EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
}

// Messages and a fixed clock for the script tests; the clock is installed while the test runs and
// removed in the destructor, so the "Generated on" banner line is predictable.
class ScriptWriterTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
  ScriptWriterTest() { InstallClock(&clock); }
  ~ScriptWriterTest() override { InstallClock(nullptr); }
};

TEST_F(ScriptWriterTest, BannerAndSectionHeaders) {
  Target t("interbase.def");
  t.p().setProjektName("Shop");
  t.p().setFirma("Firma X");
  t.p().setCopyright("(c) X");
  auto* a = AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
  AddGenerator(t.p(), "G", 1);
  t.p().setSQL_Orders(2, "GRANT ALL ON A TO PUBLIC;");
  L::TScriptOptions o;
  o.comments = o.generators = o.sequences = true;
  o.variante = 2;
  (void)a;
  // Each banner line is 70 characters: two-character markers around a 66-character body that
  // leftJustified pads with spaces.
  const QString rule = "/*" + QString(66, '=') + "*/";
  auto line = [](const QString& s) { return "/*" + s.leftJustified(66) + "*/"; };
  EXPECT_EQ(t.script(o, "/daten/shop.sql"),
            Lines({rule, line(" Script generated with: XQ Quandrel Version 4.80, Build 537"),
                   line(" Project Filename: /daten/shop.sql"), line(" Project Name:     Shop"),
                   line(" Author:           Firma X"), line(" DBMS:             Interbase-DBF"),
                   line(" Copyright:        (c) X"), line(" Generated on:     14.12.2026 09:05:07"), rule, "", "",
                   rule, line("  Tables"), rule, "CREATE TABLE A (", "  K  INTEGER  NOT NULL,", "",
                   "  CONSTRAINT PK_A  PRIMARY KEY (K)", ");", "", "", "", "", rule, line("  Foreign Keys"), rule, "", "",
                   rule, line("  Check-Constraints"), rule, rule, line("  Indexes"), rule, rule, line("  Generatoren"), rule,
                   "CREATE GENERATOR G;", "SET GENERATOR G TO 1;", rule, line("  Sequenzen"), rule, "", "",
                   "/*   Zusaetzliche SQL-Befehle*/", "GRANT ALL ON A TO PUBLIC;"}));
}

TEST_F(ScriptWriterTest, LongBannerTextIsWrittenWhole) {
  Target t("mySQL5.def");
  t.p().setProjektName(QString(70, 'P'));
  L::TScriptOptions o;
  o.comments = true;
  o.tables = o.checks = o.indexes = false;
  const QStringList lines = t.script(o).split("\r\n");
  EXPECT_EQ(lines[0], "#" + QString(66, '=') + "#");
  EXPECT_EQ(lines[3], "# Project Name:     " + QString(70, 'P') + "#");
}

// The selection holds one flag per table in model order, so {true, false} picks A alone.
TEST_F(ScriptWriterTest, WhatTheOptionsAndTheSelectionLeaveOut) {
  Target t("interbase.def");
  auto* a = AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
  auto* b = AddTable(t.p(), "B", "PK_B", {{"N", "INTEGER", 0, 0, true}});
  AddForeignKey(t.p(), "A_B", "FK_A_B", a, a->getAttrib(0), b, "K");
  AddForeignKey(t.p(), "A_A", "FK_A_A", a, a->getAttrib(0), a, "VATER");
  AddGenerator(t.p(), "G", 0);
  AddSequenz(t.p(), "S");

  L::TScriptOptions onlyA;
  onlyA.selection = {true, false};
  onlyA.checks = onlyA.indexes = false;
  const QString scriptA = t.script(onlyA);
  // A foreign key from A to itself is written, while the key to the unselected B is left out.
  EXPECT_TRUE(scriptA.contains("REFERENCES A(K);"));  // the table with itself
  EXPECT_FALSE(scriptA.contains("FK_A_B"));
  EXPECT_FALSE(scriptA.contains("CREATE TABLE B"));

  L::TScriptOptions noTables;
  noTables.tables = false;
  noTables.selection = {false, false};
  noTables.generators = noTables.sequences = true;
  // With tables off and nothing selected, only two empty lines, the generator and the sequence
  // remain.
  EXPECT_EQ(t.script(noTables), Lines({"", "", "CREATE GENERATOR G;", "SET GENERATOR G TO 0;", "CREATE SEQUENCE S;"}));

  L::TScriptOptions tablesOffRelationsOn;
  tablesOffRelationsOn.tables = false;
  // With tables off, no ALTER TABLE appears either, although relations keep their default.
  EXPECT_FALSE(t.script(tablesOffRelationsOn).contains("ALTER TABLE"));
}

// Index names cut to the system's maximum (31 here, so the table part keeps 25 characters)
// stay unique within the script.
TEST_F(ScriptWriterTest, CutIndexNamesAreUniqueInTheScript) {
  const QString p = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25: "IDX_" + p + "_1" just fits
  // A numbered name needs a shorter table part: 4 for "IDX_" plus 23 plus 2 for "_2" plus 2 for
  // "_1" gives 31; from "_10" on, only 22 characters fit.
  const QString p23 = p.left(23);
  struct Table {
    QString name;
    bool key = true;
    bool chosen = true;
  };
  struct Case {
    const char* what;
    QList<Table> tables;
    QStringList expected;  // the index names in the order written
  };
  QList<Table> eleven;
  QStringList elevenNames = {"IDX_" + p + "_1"};
  // Eleven tables, each p plus a six-digit number (p + "000001"), all 31 characters long, so each
  // one must be cut.
  for (int i = 1; i <= 11; ++i) eleven.append({p + QString("%1").arg(i, 6, 10, QChar('0'))});
  for (int i = 2; i <= 9; ++i) elevenNames << "IDX_" + p23 + QString("_%1_1").arg(i);
  elevenNames << "IDX_" + p.left(22) + "_10_1" << "IDX_" + p.left(22) + "_11_1";
  const QList<Case> cases = {
      {"two of the maximum length differing in the last character",
       {{p + "XXXXX1"}, {p + "XXXXX2"}},
       {"IDX_" + p + "_1", "IDX_" + p23 + "_2_1"}},
      {"the number grows to two digits", eleven, elevenNames},
      {"a cut name equal to an uncut one written before",
       {{p}, {p + "Z"}},
       {"IDX_" + p + "_1", "IDX_" + p23 + "_2_1"}},
      {"a cut name never takes an uncut one written after it",
       {{p + "Z"}, {p}},
       {"IDX_" + p23 + "_2_1", "IDX_" + p + "_1"}},
      {"a number another table's own name takes is skipped",
       {{p23 + "_2"}, {p + "A"}, {p + "B"}},
       {"IDX_" + p23 + "_2_1", "IDX_" + p + "_1", "IDX_" + p23 + "_3_1"}},
      {"tables without key or not chosen take no name",
       {{p + "A", false}, {p + "B", true, false}, {p, false}, {p + "C"}},
       {"IDX_" + p + "_1"}},
  };
  // Each case starts from a fresh Target with tables and checks off, so only the index statements
  // count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target t("interbase.def");
    L::TScriptOptions o;
    o.tables = o.checks = false;
    o.pkIndexes = true;
    for (const Table& table : c.tables) {
      AddTable(t.p(), table.name, "PK", {{"K", "INTEGER", 0, 0, table.key}});
      // Selection flags are appended in the same order the tables are added.
      o.selection << table.chosen;
    }
    QStringList names;
    for (const QString& line : t.script(o).split("\r\n")) {
      // The fourth space-separated word of "CREATE UNIQUE INDEX name ON ..." is the index name.
      if (line.startsWith("CREATE UNIQUE INDEX ")) names << line.section(' ', 3, 3);
    }
    EXPECT_EQ(names, c.expected);
  }
}

// The text stored under slot 3 is compared at the end of a script written with variante 3, in
// plain and in Java form.
TEST_F(ScriptWriterTest, AdditionalStatements) {
  struct Case {
    QString text;
    bool java;
    QStringList tail;
  };
  const QList<Case> cases = {
      {"A;\r\nB;", false, {"", "", "A;", "B;"}},
      {"A;\r\n", false, {"", "", "A;", ""}},
      {"A;\r\n", true, {"", "", "\" A;\"+", "\" \"+", "     \"\";", "} // getCreateTables\" "}},
  };
  for (const Case& c : cases) {
    Target t("interbase.def");
    t.p().setSQL_Orders(3, c.text);
    L::TScriptOptions o;
    o.variante = 3;
    o.java = c.java;
    const QStringList lines = t.script(o).split("\r\n");
    // The final element after the split is the empty piece behind the last CR LF, so the tail is
    // taken just before it; in the second case the text's own line end adds one more empty line.
    EXPECT_EQ(lines.mid(lines.size() - 1 - c.tail.size(), c.tail.size()), c.tail) << c.text.toStdString();
  }
}

// mySQL5 comments start with "#", so Java output puts "// " before every comment line, and no line
// may start with a bare "#".
TEST_F(ScriptWriterTest, JavaOnLineCommentSystems) {
  Target t("mySQL5.def");
  AddTable(t.p(), "W", "PK_W", {{"X", "INT", 11}})->setWeakEntity(true);
  auto* c = t.model().getEntity(0)->getAttrib(0);
  c->setCheck(true);
  c->setCheckName("CC_X");
  c->setCheckText("CHECK (\r\n  X > 0\r\n)");
  L::TScriptOptions o;
  o.java = o.comments = true;
  o.relations = o.indexes = false;
  const QStringList lines = t.script(o).split("\r\n");
  EXPECT_EQ(lines[0], "// #" + QString(66, '=') + "#");
  EXPECT_TRUE(lines.contains("// #  Tabelle ist ein Weak-Entity#"));
  // The line breaks inside the check text become literal \r\n escapes within one Java string line.
  EXPECT_TRUE(lines.contains("\"      ADD CONSTRAINT CC_X CHECK (\\r\\n  X > 0\\r\\n);\"+"));
  for (const QString& l : lines) {
    EXPECT_FALSE(l.startsWith("#")) << l.toStdString();
  }
}

// Writes into a temporary folder; the table name holds non-ASCII letters so that the code page
// conversion shows.
class ScriptFileWriteTest : public ScriptWriterTest {
 protected:
  QTemporaryDir dir{TestEnvironment::Root() + "tmp/script-XXXXXX"};
  Target t{"interbase.def"};
  ScriptFileWriteTest() { AddTable(t.p(), QString::fromUtf8("Größe"), "PK", {{"A", "INTEGER", 0, 0, true}}); }
  QByteArray read(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
};

TEST_F(ScriptFileWriteTest, WritesTheCodePageWithCrLf) {
  const QString name = dir.path() + "/a.sql";
  QFile old(name);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // An older and longer file stands at the name first; the full comparison below proves that none
  // of its bytes remain.
  old.write(QByteArray(5000, 'x'));
  old.close();
  EXPECT_TRUE(t.p().WriteSQLScript(name, L::TScriptOptions()));
  EXPECT_TRUE(read(name).startsWith("\r\n\r\nCREATE TABLE Gr\xF6\xDF" "e (\r\n"));
  // The file equals the script text converted by codec::ToAnsi, CR LF ends kept.
  EXPECT_EQ(read(name), codec::ToAnsi(t.script(L::TScriptOptions(), name)));
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ScriptFileWriteTest, MissingFolderWritesNothing) {
  // A folder that does not exist and a bare relative name are both refused.
  for (const QString& name : {dir.path() + "/nicht/da.sql", QString("da.sql")}) {
    // Cleared on each pass, so each name must raise exactly its own warning.
    messages.clear();
    EXPECT_FALSE(t.p().WriteSQLScript(name, L::TScriptOptions()));
    EXPECT_EQ(messages.entries(), (QList<RecordingMessageService::Entry>{
                                      {"warning", "Hinweis", "Der eingebene Pfad ist ungültig"}}));
    EXPECT_FALSE(QFile::exists(name));
  }
}

TEST_F(ScriptFileWriteTest, FailedWriteRaisesAndKeepsTheEarlierFile) {
  // A folder standing where the file should go cannot be replaced.
  const QString name = dir.path() + "/b.sql";
  // mkpath creates a folder at the very path the script should take.
  ASSERT_TRUE(QDir().mkpath(name));
  // This failure throws IOError instead of returning false as a bad path does.
  EXPECT_THROW(t.p().WriteSQLScript(name, L::TScriptOptions()), IOError);
  // The folder survives the failed write.
  EXPECT_TRUE(QFileInfo(name).isDir());
}

}  // namespace
