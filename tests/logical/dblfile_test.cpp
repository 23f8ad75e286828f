/*
 * Checks how CProject reads and writes the binary .dbl project file: header and version checks,
 * which project fields each file version carries, the merging of repeated load messages,
 * byte-for-byte round trips, truncated or oversized input, and saves that fail. DblFileTest
 * installs a FixedClock so every save stamps the same date as kNow. It writes its input files into
 * a directory of its own under the test root and reads results back with content. Expected files
 * come from the dbl:: builders, so a saved file can be compared with a built one. SortedFile is
 * the shared sample model most tests start from.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script/L_ScriptOptions.h"
#include "platform/Clock.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/CutShort.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

using L::CAttrib;
using L::CEntity;
using L::CProject;

namespace {

// Text form of the fixture's fixed clock time. NewProjectRecord puts it in both dates, so a built
// record equals what a save at that clock writes.
const QString kNow = "05.03.2024 14:30:15";

// Fixture shared by every test here. The clock goes in before a test body runs and comes out in
// the destructor, so later suites see no fixed clock.
class DblFileTest : public ::testing::Test {
 protected:
  // Collects what the code under test reports. Tests clear it before the step whose messages they
  // compare, because earlier steps may have added entries.
  RecordingMessageService messages;
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  // Created by the constructor. put and content take names relative to it, and every test writes
  // its files here.
  QString dir = TestEnvironment::Root() + "dbl/";

  DblFileTest() {
    InstallClock(&clock);
    QDir().mkpath(dir);
  }
  ~DblFileTest() override { InstallClock(nullptr); }

  // Writes bytes to a file in dir and returns the full path. WriteOnly truncates, so a file of
  // that name from an earlier round is replaced. A failed open is recorded as a test failure, but
  // the path is still returned and the test goes on.
  QString put(const QString& name, const QByteArray& bytes) {
    QFile f(dir + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir + name;
  }
  // Reads a whole file back. A file that cannot be opened records a failure and yields an empty
  // array.
  static QByteArray content(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // "Speichern unter" with the name chosen in the dialog; a file of that name is replaced ("Ja").
  void saveAs(CProject& p, const QString& path) {
    // Both services live only for this call, so the chosen name and the yes to replacing apply to
    // this SaveAs alone.
    TestDialogService chooser;
    chooser.saveAnswer = path;
    RecordingMessageService replace;
    replace.answerYesNo(true);
    // Receives the name SaveAs used. Callers look only at the file on disk.
    QString out;
    p.SaveAs(out);
  }
};

// Builds the project record a fresh save stamps: the counter as given, with the created and
// modified dates both kNow.
dbl::Project NewProjectRecord(std::int32_t counter) {
  dbl::Project p;
  p.counter = counter;
  p.createDate = p.modifiedDate = kNow;
  return p;
}

// A file whose tables and relations stand in sorted order, with a stale pair slot and a
// stored version, as this program writes it; change alters its current model.
QByteArray SortedFile(const std::function<void(dbl::Model&)>& change = {}) {
  dbl::Model m;
  m.id = 1;
  m.name = "Bestellwesen";
  m.datum = 45356.0;
  dbl::Table auftrag;
  auftrag.id = 20;
  auftrag.name = "AUFTRAG";
  auftrag.kurzName = "auftrag";
  auftrag.pkName = "PK_ANR";
  // Among KNR's positional values, 30 is the relation's id and 11 is KUNDE.KNR's id, the pair the
  // relation's first slot joins.
  auftrag.attribs = {{21, "ANR", "INTEGER", 0, 0, true, true},
                     {22, "KNR", "INTEGER", 0, 0, true, false, true, 30, 0, 11, 10}};
  dbl::Table kunde;
  kunde.id = 10;
  kunde.name = "KUNDE";
  kunde.kurzName = "kunde";
  kunde.pkName = "PK_KNR";
  kunde.attribs = {{11, "KNR", "INTEGER", 0, 0, true, true}, {12, "NAME", "VARCHAR", 40, 0}};
  // AUFTRAG comes before KUNDE, the sorted order this program writes, so reading and saving leaves
  // the bytes in place.
  m.tables = {auftrag, kunde};
  dbl::Relation r;
  r.id = 30;
  r.name = "KUNDE_AUFTRAG";
  r.fkName = "FK_KUNDE_AUFTRAG";
  r.parentId = 10;
  r.childId = 20;
  r.count = 1;
  // Slot 0 is the one live pair (count 1), joining KUNDE.KNR 11 to AUFTRAG.KNR 22. Slot 1 lies
  // past the count, and its 12 and 23 must survive a read and a write for the round trips to
  // match.
  r.pairSlots[0] = {11, 22};
  r.pairSlots[1] = {12, 23};
  m.relations = {r};
  dbl::Generator g;
  g.name = "GEN_A";
  g.start = 5;
  dbl::Sequenz s;
  s.name = "SEQ_A";
  s.max = -999;
  m.generators = {g};
  m.sequenzen = {s};
  // The change goes in before the copy below, so the stored version carries it as well.
  if (change) change(m);
  // The stored version differs from the current model only in id and name, which tests use to tell
  // the two apart.
  dbl::Model old = m;
  old.id = 2;
  old.name = "Alt";
  dbl::Project p = NewProjectRecord(40);
  p.order2 = "GRANT ALL";
  // SortedFileIsWrittenBackByteForByte reads this back as getNotation() == 3.
  p.notation = 3;
  // Reserved cells hold what some other writer put there.
  p.reserved1 = 11;
  p.reserved2 = 12;
  p.reserved3 = 13;
  p.reserved4 = 14;
  p.relationReserved = 15;
  // Format version 8, with one stored version after the current model.
  return dbl::File(8, p, m, {old}).bytes();
}

}  // namespace

TEST_F(DblFileTest, HeaderDecidesWhetherTheFileIsRead) {
  // The body is the file without its first 7 bytes: 3 of magic and 4 of version. Each case
  // supplies only its own header in front of the same project data.
  const QByteArray body = dbl::File(8, NewProjectRecord(5), {}).bytes().mid(7);
  const struct {
    const char* what;
    QByteArray magic;
    std::int32_t version;
    QString message;  // empty: read; "raise": the read error
  } cases[] = {
      {"current", "DBL", 8, ""},
      {"old magic", "JVK", 8, ""},
      // A magic that does not fit shows the project's previous version, not the one stored.
      {"other magic", "DBX", 5, "Die Datei hat einen falschen Dateiheader: 8\r\n"},
      {"mixed magic", "DVK", 6, "Die Datei hat einen falschen Dateiheader: 8\r\n"},
      {"version 3", "DBL", 3, "Die Datei hat einen falschen Dateiheader: 3\r\n"},
      {"version 0", "JVK", 0, "Die Datei hat einen falschen Dateiheader: 0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteBuilder file;
    // The case's header comes first, then the unchanged body. The file name is reused, because put
    // replaces the file each round.
    file.raw(c.magic).i32(c.version).raw(body);
    const QString path = put("header.dbl", file.bytes());
    messages.clear();
    // A new project per case, so a name left by an earlier case cannot hide a failed read.
    CProject p;
    bool read = false;
    if (c.message == "raise") {
      EXPECT_THROW(read = p.OpenFile(path), IOError);
    } else {
      read = p.OpenFile(path);
    }
    // The file is read exactly when the case expects no message. A refused header returns false
    // instead of raising.
    EXPECT_EQ(read, c.message.isEmpty());
    if (c.message.isEmpty() || c.message == "raise") {
      EXPECT_TRUE(messages.entries().isEmpty());
    } else {
      // The refusal text ends with the file's path, which the case strings leave out.
      EXPECT_EQ(messages.texts(), QStringList({c.message + path}));
    }
    // A refused file leaves the project nameless and without a file name. An accepted file gives
    // the project its path.
    EXPECT_EQ(p.getNoName(), !read);
    EXPECT_EQ(p.getFileName(), read ? path : QString());
  }
}

TEST_F(DblFileTest, NewerVersionsAreRefusedNamingTheFileAndWhat) {
  const dbl::Project project = NewProjectRecord(40);
  dbl::Model model;
  dbl::Table table;
  table.id = 10;
  table.name = "KUNDE";
  model.tables = {table};
  // A default relation gives the relation case a record whose version it can raise.
  model.relations = {dbl::Relation()};
  // The catalogue block's version follows the model record's version and number.
  const qsizetype catalogueAt = 3 + 4 + dbl::ProjectRecord(8, project).bytes().size() + 8;
  // Builds a valid file, then overwrites the four bytes at catalogueAt, the catalogue block's
  // version, with the given value. Everything else stays as the builder wrote it.
  auto withCatalogue = [&](std::int32_t version) {
    QByteArray bytes = dbl::File(8, project, model).bytes();
    ByteBuilder v;
    v.i32(version);
    bytes.replace(catalogueAt, 4, v.bytes());
    return bytes;
  };
  // Three copies of the model, each with one version raised past what the reader accepts: the
  // model's own, the table's and the relation's.
  dbl::Model newerModel = model;
  newerModel.version = 4;
  dbl::Model newerTable = model;
  newerTable.tables[0].version = 4;
  dbl::Model newerRelation = model;
  newerRelation.relations[0].version = 3;

  // Each reason names the refused part and the highest version read. The file format has 9 against
  // 8, the catalogue 6 against 5, a model 4 against 3 (current or stored), a table 4 against 3 and
  // a relation 3 against 2.
  const struct {
    const char* what;
    QByteArray bytes;
    QString refused;
  } cases[] = {
      {"file", dbl::File(9, project, model).bytes(), "Das Dateiformat hat die Version 9, gelesen werden Versionen bis 8."},
      {"catalogue", withCatalogue(6), "Der Katalog des Zielsystems hat die Version 6, gelesen werden Versionen bis 5."},
      {"model", dbl::File(8, project, newerModel).bytes(), "Ein Modell hat die Version 4, gelesen werden Versionen bis 3."},
      {"stored version", dbl::File(8, project, model, {newerModel}).bytes(),
       "Ein Modell hat die Version 4, gelesen werden Versionen bis 3."},
      {"table", dbl::File(8, project, newerTable).bytes(), "Eine Tabelle hat die Version 4, gelesen werden Versionen bis 3."},
      {"relation", dbl::File(8, project, newerRelation).bytes(),
       "Eine Relation hat die Version 3, gelesen werden Versionen bis 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = put("newer.dbl", c.bytes);
    CProject p;
    // A newer file must raise and never return. Reaching ADD_FAILURE means OpenFile came back
    // normally.
    try {
      p.OpenFile(path);
      ADD_FAILURE() << "read";
    } catch (const IOError& e) {
      // The text names the file, says a newer program version wrote it, and ends with the case's
      // reason after a line break.
      EXPECT_EQ(e.text(), "Die Datei " + path + " stammt von einer neueren Programmversion und wird nicht gelesen:\r\n" +
                              c.refused);
    }
    // The raise leaves the project nameless.
    EXPECT_TRUE(p.getNoName());
  }
}

TEST_F(DblFileTest, IdenticalMessagesOfOneLoadAreShownOnceWithTheirCount) {
  // A catalogue that lacks two of the types its columns use.
  dbl::Model m;
  // Only INTEGER and VARCHAR are known, so every BLOB2 and XTYP column yields a type error while
  // loading.
  m.catalog.types = {{"INTEGER", 1}, {"VARCHAR", 6}};
  dbl::Table t;
  t.id = 10;
  t.name = "T";
  // Columns A0 to A199. A7 gets XTYP and the other 199 get BLOB2.
  for (int i = 0; i < 200; ++i) t.attribs.append({100 + i, QString("A%1").arg(i), i == 7 ? "XTYP" : "BLOB2"});
  m.tables = {t};
  dbl::Model stored = m;
  // The stored version adds one more BLOB2 column, so one load reports BLOB2 199 + 1 = 200 times.
  stored.tables[0].attribs = {{500, "B", "BLOB2"}};
  const QString path = put("damaged.dbl", dbl::File(8, NewProjectRecord(900), m, {stored}).bytes());
  CProject p;
  ASSERT_TRUE(p.OpenFile(path));
  // A faulty type does not stop the load, and all 200 columns come in.
  EXPECT_EQ(p.getModell()->getEntity(0)->getAttribCount(), 200);  // reading went on
  const QString box = "Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: ";
  // Identical messages become one entry with its count appended. Entries keep the order of first
  // occurrence: BLOB2 at A0 comes before XTYP at A7. A message seen only once carries no count.
  EXPECT_EQ(messages.entries(),
            (QList<RecordingMessageService::Entry>{{"error", "Fehler", box + "BLOB2\r\n\r\n(200-mal aufgetreten)"},
                                                    {"error", "Fehler", box + "XTYP"}}));
  // The next load counts afresh.
  messages.clear();
  // A new file with one faulty column. The previous load's count must not carry over, so the
  // message shows without a count.
  m.tables[0].attribs = {{1, "C", "BLOB2"}};
  ASSERT_TRUE(p.OpenFile(put("one.dbl", dbl::File(8, NewProjectRecord(900), m).bytes())));
  EXPECT_EQ(messages.texts(), QStringList({box + "BLOB2"}));
}

TEST_F(DblFileTest, OldModelRecordsShareOneReadingOfTheDefinition) {
  // Records before the catalogue block take "Datenbank.def"; this one has a faulty type line,
  // which is reported each time the file is read.
  ScopedDefDir defs;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  QByteArray def = defs.read("interbase.def");
  // The search includes a line break on both sides, so only a line that is exactly T_INT matches.
  // at + 1 skips the leading newline, and the 5 characters replaced are T_INT itself.
  const qsizetype at = def.indexOf("\nT_INT\r\n");
  ASSERT_GT(at, 0);
  def.replace(at + 1, 5, "T_KAPUTT");
  defs.write("Datenbank.def", def);
  dbl::Model old;
  // Version 2 puts the model record before the catalogue block, so the record takes its types from
  // Datenbank.def.
  old.version = 2;
  // The current model and three stored versions make four old records, all read from the same file
  // in each of two loads.
  const QString path = put("old.dbl", dbl::File(8, NewProjectRecord(900), old, {old, old, old}).bytes());
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    messages.clear();
    CProject p;
    ASSERT_TRUE(p.OpenFile(path));
    // One message per load: the four records share one reading of the definition. The second load
    // reads it afresh and reports again.
    EXPECT_EQ(messages.texts(),
              QStringList({"Fehlerhafter Eintrag in der Datei " + defs.path("Datenbank.def") + "\r\nTyp: T_KAPUTT"}));
    const std::int32_t types = p.getDataBase_TypListe()->getDataTypCount();
    EXPECT_GT(types, 0);
    ASSERT_EQ(p.getVersionCount(), 3);
    // Every stored version sees as many types as the project's own list.
    for (int v = 0; v < 3; ++v) EXPECT_EQ(p.getVersion(v)->getDataBase_TypListe()->getDataTypCount(), types);
  }
}

TEST_F(DblFileTest, MissingFileIsReportedAndLeavesNoName) {
  CProject p;
  // A missing file is reported and returns false, without raising.
  EXPECT_FALSE(p.OpenFile(dir + "fehlt.dbl"));
  EXPECT_EQ(messages.texts(), QStringList({"Datei existiert nicht\r\n" + dir + "fehlt.dbl"}));
  EXPECT_TRUE(p.getFileName().isEmpty());
  EXPECT_TRUE(p.getNoName());
}

TEST_F(DblFileTest, EachFileVersionReadsItsProjectFields) {
  // Every field is set so each version case shows which ones it carries. The reserved values
  // differ from the before values set below.
  dbl::Project stored = NewProjectRecord(7);
  stored.dbmsName = "Interbase";
  stored.bemerkung = "Bemerkung";
  stored.scriptFile = "/tmp/s.sql";
  stored.order1 = "O1";
  stored.order2 = "O2";
  stored.order3 = "O3";
  stored.varianten = "V";
  stored.notation = 2;  // read as 1
  stored.reserved1 = 7;
  stored.reserved2 = 9;
  stored.reserved3 = 10;
  stored.reserved4 = 11;
  stored.relationReserved = 12;
  stored.relationBack = 0x0A0B0C;
  stored.relationFont = {0x111111, 12, 0, 1, ""};
  stored.pkTyp = 0;  // read as 1 with precision 38
  stored.pkNumerik = 10;
  stored.fonts[2].name = "Courier";
  stored.treeFont = "Tahoma";
  dbl::Model m;
  m.name = "Nach dem Projektsatz";

  // Only version 4 keeps the DBMS name. Version 5 adds the notation and the reserved cells, 6 the
  // relation font and colour, 7 the first order and the variants, and 8 all three orders.
  const struct {
    std::int32_t v;
    QString dbms;
    QStringList orders;  // 1, 2, 3, variants
    bool hasNotation, hasRelationFont;
  } cases[] = {
      {4, "Interbase", {"", "", "", ""}, false, false},
      {5, "", {"", "", "", ""}, true, false},
      {6, "", {"", "", "", ""}, true, true},
      {7, "", {"O1", "", "", "V"}, true, true},
      {8, "", {"O1", "O2", "O3", "V"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    // Version 6 is written with the JVK magic, the other magic the header test accepts.
    const QString path = put("v.dbl", dbl::File(c.v, stored, m, {}, c.v == 6 ? "JVK" : "DBL").bytes());
    CProject p;
    // What a file does not hold keeps the value the project had (reading, not opening, which
    // starts from a fresh project).
    p.setNotation(3);
    // These values match no stored one, so each expectation below tells whether the file replaced
    // the field or left it alone.
    TProjektRecord before = p.getProjektRecord();
    before.Reserved35 = 4;
    before.Reserved36 = 5;
    before.Reserved44 = 6;
    before.Reserved45 = 7;
    before.Reserved38 = 8;
    before.RelationBackColor = 0x777777;
    before.RelationFontSize = 20;
    before.Fonts[3].FontName = "Symbol";
    before.RelationFontName = "Wingdings";
    p.setProjektRecord(before);
    // LoadFromFile reads the file named here into this project and keeps whatever the file does
    // not hold.
    p.setFileName(path);
    ASSERT_TRUE(p.LoadFromFile());
    EXPECT_EQ(p.getModell()->getName(), "Nach dem Projektsatz");
    EXPECT_EQ(p.getFileVersion(), c.v);
    EXPECT_EQ(p.getDBMSName(), c.dbms);
    EXPECT_EQ(QStringList({p.getSQL_Orders(1), p.getSQL_Orders(2), p.getSQL_Orders(3), p.getSQL_Varianten()}),
              c.orders);
    const TProjektRecord& r = p.getProjektRecord();
    EXPECT_EQ(r.Bemerkung, "Bemerkung");
    EXPECT_EQ(p.getScriptFileName(), "/tmp/s.sql");
    // The stored 2 is read as 1 in every version that holds a notation. Older versions leave the 3
    // set above.
    EXPECT_EQ(r.Notation, c.hasNotation ? 1 : 3);
    EXPECT_EQ(r.Reserved35, c.hasNotation ? 7 : 4);
    EXPECT_EQ(r.Reserved36, c.hasNotation ? 9 : 5);
    EXPECT_EQ(r.Reserved44, c.hasNotation ? 10 : 6);
    EXPECT_EQ(r.Reserved45, c.hasNotation ? 11 : 7);
    // Reserved38 goes with the relation font block, not with the other reserved cells.
    EXPECT_EQ(r.Reserved38, c.hasRelationFont ? 12 : 8);
    EXPECT_EQ(r.RelationBackColor, c.hasRelationFont ? 0x0A0B0Cu : 0x777777u);
    EXPECT_EQ(r.RelationFontSize, c.hasRelationFont ? 12 : 20);
    EXPECT_EQ(r.RelationFontItalic, c.hasRelationFont ? 1 : 0);
    EXPECT_EQ(r.PrimarykeyTyp, 1);
    EXPECT_EQ(r.PrimaryNumerik, 38);
    EXPECT_EQ(r.Fonts[2].FontName, "Courier");
    EXPECT_EQ(r.Fonts[3].FontName, "Symbol");  // never stored
    // The relation font name set before the load survives every version.
    EXPECT_EQ(r.RelationFontName, "Wingdings");
    EXPECT_EQ(p.getTreeFontName(), "Tahoma");
    // A load leaves the project unmodified and named.
    EXPECT_FALSE(p.isModified());
    EXPECT_FALSE(p.getNoName());
  }
}

TEST_F(DblFileTest, SmallProjectIsWrittenAsTheRecordTablesSay) {
  CProject p;
  *p.getDataBase_TypListe() = *dbl::LoadCatalog();
  // The objects created below take their numbers from this counter. The expected file reads the
  // numbers back from the objects, so only their order matters.
  p.getCounter()->setValue(100);
  p.setSQL_Orders(2, "GRANT ALL");
  // Adds an INTEGER column. Key columns are also made NOT NULL.
  auto column = [&](CEntity* t, const QString& name, bool key) {
    CAttrib* a = t->addAttrib(std::make_unique<CAttrib>(p.getDataBase_TypListe(), name, p.getCounter()));
    a->setDBS_DataTyp("INTEGER", 0, 0);
    a->setPrimaryKey(key);
    a->setNotNull(key);
    return a;
  };
  CEntity* kunde = p.AddEntity(std::make_unique<CEntity>("KUNDE", true, &p, p.getCounter()));
  CAttrib* knr = column(kunde, "KNR", true);
  CAttrib* name = column(kunde, "NAME", false);
  kunde->setTop(30);
  kunde->setLeft(40);
  kunde->setBoxSize(120, 60);
  CEntity* auftrag = p.AddEntity(std::make_unique<CEntity>("AUFTRAG", true, &p, p.getCounter()));
  column(auftrag, "ANR", true);
  CAttrib* fk = column(auftrag, "KNR", false);
  fk->setForeignKey(true);
  L::CRelation* r = p.AddRelation(std::make_unique<L::CRelation>(&p, "kunde_auftrag", p.getCounter()));
  r->setFK_Name("fk_kunde_auftrag");
  r->setParentEntity_ID(kunde->getObject_ID());
  r->setChildEntity_ID(auftrag->getObject_ID());
  // Slot 0 joins KUNDE.KNR to AUFTRAG.KNR. Slot 1 gets NAME with 999, a number no column has.
  r->add_Attrib_ID(knr->getObject_ID(), fk->getObject_ID());
  r->add_Attrib_ID(name->getObject_ID(), 999);
  r->delete_Attrib_ID(1);  // its numbers stay behind in slot 1
  fk->setRelation_ID(r->getObject_ID());
  p.AddGenerator(std::make_unique<L::CGenerator>("GEN_KUNDE", &p, p.getCounter()))->setStart(7);
  p.AddSequenz(std::make_unique<L::CSequenz>("SEQ_AUFTRAG", &p, p.getCounter()))->setMax(-999);
  // Read after every object exists and before saving, because the saved record's counter must
  // equal it.
  const std::int32_t counter = p.getCounter()->getValue();
  saveAs(p, dir + "golden.dbl");

  // The file the save should produce, built from the same objects' numbers.
  dbl::Model m;
  m.id = 1;
  m.datum = 45356.0;
  dbl::Table tk;
  tk.id = kunde->getObject_ID();
  tk.name = "KUNDE";
  tk.kurzName = "kunde";
  // KUNDE's box as set above.
  tk.top = 30;
  tk.left = 40;
  tk.width = 120;
  tk.height = 60;
  tk.attribs = {{knr->getObject_ID(), "KNR", "INTEGER", 0, 0, true, true},
                {name->getObject_ID(), "NAME", "INTEGER", 0, 0}};
  dbl::Table ta;
  ta.id = auftrag->getObject_ID();
  ta.name = "AUFTRAG";
  ta.kurzName = "auftrag";
  // AUFTRAG's box was never set, so the file holds these values for it.
  ta.top = 100;
  ta.left = 100;
  ta.width = 100;
  ta.height = 200;
  ta.attribs = {{auftrag->getAttrib(0)->getObject_ID(), "ANR", "INTEGER", 0, 0, true, true},
                {fk->getObject_ID(), "KNR", "INTEGER", 0, 0, false, false, true, r->getObject_ID()}};
  m.tables = {ta, tk};  // by short name
  dbl::Relation rel;
  rel.id = r->getObject_ID();
  // The names were given in lower case, yet both are written in upper case.
  rel.name = "KUNDE_AUFTRAG";
  rel.fkName = "FK_KUNDE_AUFTRAG";
  rel.parentId = kunde->getObject_ID();
  rel.childId = auftrag->getObject_ID();
  rel.count = 1;
  rel.pairSlots[0] = {knr->getObject_ID(), fk->getObject_ID()};
  // The deleted pair's numbers stay in slot 1 while count is 1.
  rel.pairSlots[1] = {name->getObject_ID(), 999};
  m.relations = {rel};
  dbl::Generator dg;
  dg.name = "GEN_KUNDE";
  dg.start = 7;
  dbl::Sequenz ds;
  ds.name = "SEQ_AUFTRAG";
  ds.max = -999;
  m.generators = {dg};
  m.sequenzen = {ds};
  dbl::Project dp = NewProjectRecord(counter);
  dp.order2 = "GRANT ALL";
  // The whole saved file must match the built one, byte for byte.
  EXPECT_EQ(content(dir + "golden.dbl"), dbl::File(8, dp, m).bytes());
}

TEST_F(DblFileTest, SortedFileIsWrittenBackByteForByte) {
  const QByteArray original = SortedFile();
  const QString path = put("sorted.dbl", original);
  CProject p;
  ASSERT_TRUE(p.OpenFile(path));
  // Reading yields one stored version: the copy named Alt, with both tables.
  EXPECT_EQ(p.getVersionCount(), 1);
  EXPECT_EQ(p.getVersion(0)->getName(), "Alt");
  EXPECT_EQ(p.getVersion(0)->getEntityCount(), 2);
  EXPECT_EQ(p.getNotation(), 3);
  // Saved under a new name, so the original file stays for comparison.
  saveAs(p, dir + "again.dbl");
  const QByteArray again = content(dir + "again.dbl");
  // Finds the first differing byte so a failure reports its offset. The size check below catches a
  // file that differs only in length.
  qsizetype at = 0;
  while (at < again.size() && at < original.size() && again[at] == original[at]) ++at;
  EXPECT_EQ(at, original.size()) << "first difference at " << at;
  EXPECT_EQ(again.size(), original.size());
  // The round trip reports nothing.
  EXPECT_TRUE(messages.entries().isEmpty());
}

// A file whose sequences or names the engine would refuse gets the check's finding naming the
// object, and no script; reading and saving it changes none of its bytes.
TEST_F(DblFileTest, ModelTheEngineWouldRefuseGetsNoScriptAndStaysAsStored) {
  const QString dup = "Prüfung auf doppelte Namen";
  // Builds the text the duplicate-name check shows for two objects of one name, with their kinds.
  auto twice = [](const QString& name, const QString& typ1, const QString& typ2) {
    return "Doppelte Bezeichnung in der Datenbank\r\nName1: " + name + "\r\nTyp1 : " + typ1 + "\r\n\r\nName2: " +
           name + "\r\nTyp2:  " + typ2;
  };
  // The defaults give a plain sequence: start 0, step 1, min and max -1. A case overrides only
  // what makes it faulty.
  auto sequenz = [](const char* name, std::int32_t start = 0, std::int32_t step = 1, std::int32_t min = -1,
                    std::int32_t max = -1) {
    dbl::Sequenz s;
    s.name = name;
    s.start = start;
    s.step = step;
    s.min = min;
    s.max = max;
    return s;
  };
  auto generator = [](const char* name) {
    dbl::Generator g;
    g.name = name;
    return g;
  };
  // Each case adds one object to the sample model. Three names clash with a table, a sequence or a
  // primary key name. Two sequences have bounds that do not fit their start: SEQ_B starts at its
  // minimum 5 and counts down by 2, and SEQ_C has a minimum of 10 above its maximum of 5.
  const struct {
    const char* what;
    std::function<void(dbl::Model&)> change;
    RecordingMessageService::Entry finding;
  } cases[] = {
      {"a sequence named like a table", [&](dbl::Model& m) { m.sequenzen.append(sequenz("KUNDE")); },
       {"window", dup, twice("KUNDE", "Entity: KUNDE", "Sequenz: KUNDE")}},
      {"a generator named like a sequence", [&](dbl::Model& m) { m.generators.append(generator("SEQ_A")); },
       {"window", dup, twice("SEQ_A", "Sequenz: SEQ_A", "Generator: SEQ_A")}},
      {"a generator named like a key", [&](dbl::Model& m) { m.generators.append(generator("PK_KNR")); },
       {"window", dup, twice("PK_KNR", "Entity PK_Name: PK_KNR", "Generator: PK_KNR")}},
      {"a sequence counting down from its minimum",
       [&](dbl::Model& m) { m.sequenzen.append(sequenz("SEQ_B", 5, -2, 5)); },
       {"window", "Prüfung der Sequenzen", "Die Grenzen der Sequenz passen nicht zum Startwert\r\nName: SEQ_B"}},
      {"a sequence whose minimum lies above its maximum",
       [&](dbl::Model& m) { m.sequenzen.append(sequenz("SEQ_C", 7, 1, 10, 5)); },
       {"window", "Prüfung der Sequenzen", "Die Grenzen der Sequenz passen nicht zum Startwert\r\nName: SEQ_C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray original = SortedFile(c.change);
    const QString path = put("refused.dbl", original);
    const QString script = dir + "refused.sql";
    // Removed first, so the check below proves no script was written in this round.
    QFile::remove(script);
    CProject p;
    ASSERT_TRUE(p.OpenFile(path));
    TestDialogService dialogs;
    int asked = 0;
    // Counts how often the script options dialog is asked. The model check refuses before that
    // dialog, so the count must stay 0.
    dialogs.scriptOptions = [&](CProject&, QString& name, L::TScriptOptions&) {
      ++asked;
      name = script;
      return true;
    };
    messages.clear();
    p.CreateSQLScript();
    // The only message is the check's finding for the case.
    EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>({c.finding}));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(script));
    // Neither the refused script nor the check marks the project modified.
    EXPECT_FALSE(p.isModified());
    saveAs(p, dir + "refused-again.dbl");
    // The new copy and the file that was read both keep the original bytes.
    EXPECT_EQ(content(dir + "refused-again.dbl"), original);
    EXPECT_EQ(content(path), original);
  }
}

// A foreign-key column stored with its parent key's IDENTITY or AUTOINCREMENT keeps it in the
// model and in its file; the script numbers the parent's key alone.
TEST_F(DblFileTest, NumberedForeignKeyColumnsStayStoredAndAreScriptedWithoutNumbering) {
  // Two ways a column can be numbered, each with the column line the script must write for
  // KUNDE.KNR.
  const struct {
    const char* what;
    std::function<void(dbl::Attrib&)> number;
    QString numberedKey;
  } cases[] = {
      {"identity",
       [](dbl::Attrib& a) {
         a.identity = true;
         a.identityStart = 1;
         a.identityIncrement = 1;
       },
       "  KNR  INTEGER  IDENTITY(1,1)   NOT NULL,"},
      {"auto-increment", [](dbl::Attrib& a) { a.autoIncrement = true; }, "  KNR  INTEGER  AUTOINCREMENT   NOT NULL,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray original = SortedFile([&](dbl::Model& m) {
      c.number(m.tables[0].attribs[1]);  // AUFTRAG.KNR, the foreign key
      c.number(m.tables[1].attribs[0]);  // KUNDE.KNR, the key it references
    });
    const QString path = put("numbered.dbl", original);
    CProject p;
    ASSERT_TRUE(p.OpenFile(path));
    // Entity 0 is AUFTRAG, first in sorted order, and attribute 1 is its KNR.
    const CAttrib* fk = p.getModell()->getEntity(0)->getAttrib(1);
    ASSERT_TRUE(fk->getForeignKey());
    EXPECT_TRUE(fk->getIdentity() || fk->getAutoIncrement());
    messages.clear();
    // A numbered foreign key must pass the model check. On failure, the messages are shown.
    ASSERT_TRUE(p.CheckModell()) << messages.texts().join("|").toStdString();
    L::ScriptFile script;
    // The script is built in memory with default options, without asking any dialog.
    p.BuildSQLScript(script, dir + "numbered.sql", L::TScriptOptions());
    // AUFTRAG.KNR comes out as a plain NOT NULL column.
    EXPECT_TRUE(script.text().contains(
        "CREATE TABLE AUFTRAG (\r\n  ANR  INTEGER  NOT NULL,\r\n  KNR  INTEGER  NOT NULL,\r\n"))
        << script.text().toStdString();
    EXPECT_TRUE(script.text().contains("CREATE TABLE KUNDE (\r\n" + c.numberedKey + "\r\n"))
        << script.text().toStdString();
    saveAs(p, dir + "numbered-again.dbl");
    // The flags stay stored, so saving gives back the same bytes.
    EXPECT_EQ(content(dir + "numbered-again.dbl"), original);
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST_F(DblFileTest, FileCutShortAnywhereRaisesAndLeavesNoName) {
  // Every prefix the helper hands over must raise. The handler checks the project's state and then
  // rethrows, so the helper sees the error.
  ExpectEveryCutRaises(SortedFile(), [&](const QByteArray& bytes) {
    // A file of its own per length: rewriting one file in place is slow on some file systems.
    const QString path = put(QString("cut%1.dbl").arg(bytes.size()), bytes);
    CProject p;
    try {
      p.OpenFile(path);
    } catch (const IOError& e) {
      // A raise part-way leaves the project without a name, even though the file existed.
      EXPECT_TRUE(p.getFileName().isEmpty());
      EXPECT_TRUE(p.getNoName());
      // Several files may be opened at once: the error says which one.
      EXPECT_TRUE(e.text().endsWith("\r\nDatei: " + path)) << e.text().toStdString();
      // Rethrown so ExpectEveryCutRaises sees the IOError.
      throw;
    }
  });
}

TEST_F(DblFileTest, OpeningStartsFromAFreshProject) {
  const QString good = put("good.dbl", SortedFile());
  // The first half of the sample file, which fails part-way through reading.
  const QString cut = put("cut.dbl", SortedFile().left(SortedFile().size() / 2));
  auto saved = [&](CProject& p, const QString& name) {
    saveAs(p, dir + name);
    return content(dir + name);
  };
  // A project that opens good.dbl with nothing before it. Its state and saved bytes are the
  // reference for each case.
  CProject fresh;
  ASSERT_TRUE(fresh.OpenFile(good));
  const QByteArray once = saved(fresh, "once.dbl");

  // Each case puts the project into some state before it opens good.dbl: the same file already
  // open, a failed open, a missing file, or objects and font settings of its own.
  const struct {
    const char* what;
    std::function<void(CProject&)> before;
  } cases[] = {
      {"the same file opened before", [&](CProject& p) { ASSERT_TRUE(p.OpenFile(good)); }},
      {"an open that failed part-way", [&](CProject& p) { EXPECT_THROW(p.OpenFile(cut), IOError); }},
      {"a missing file", [&](CProject& p) { EXPECT_FALSE(p.OpenFile(dir + "fehlt.dbl")); }},
      {"objects and settings of its own",
       [&](CProject& p) {
         p.AddEntity(std::make_unique<CEntity>("ALT", true, &p, p.getCounter()));
         p.setEntityFontName(4, "Symbol");
         p.setTreeFontSize(20);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CProject p;
    c.before(p);
    messages.clear();
    // Opening must discard the earlier state. The counts, the project record, the tree font size
    // and the saved bytes all equal the fresh project's.
    ASSERT_TRUE(p.OpenFile(good));
    EXPECT_EQ(p.getEntityCount(), 2);
    EXPECT_EQ(p.getRelationCount(), 1);
    EXPECT_EQ(p.getModell()->getGeneratorCount(), 1);
    EXPECT_EQ(p.getModell()->getSequenzCount(), 1);
    EXPECT_EQ(p.getVersionCount(), 1);
    EXPECT_EQ(p.getProjektRecord(), fresh.getProjektRecord());
    EXPECT_EQ(p.getTreeFontSize(), fresh.getTreeFontSize());
    EXPECT_EQ(saved(p, "again.dbl"), once);
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST_F(DblFileTest, ImpossibleCountsRaiseWithoutAllocating) {
  ByteBuilder file;
  // The header and the project record come first, then a model record.
  file.raw("DBL").i32(8).append(dbl::ProjectRecord(8, NewProjectRecord(1)));
  // A model record whose count claims 2000000000 entries with no data after it. The reader must
  // raise rather than make room for them.
  file.i32(3).i32(1).append(dbl::CatalogBlock({})).str("M").f64(0).str("").i32(2000000000);
  CProject p;
  EXPECT_THROW(p.OpenFile(put("huge.dbl", file.bytes())), IOError);
  ByteBuilder versions;
  // A valid file with its last four bytes replaced by the largest int32 count. It must raise as
  // well.
  versions.raw(dbl::File(8, NewProjectRecord(1), {}).bytes().chopped(4)).i32(0x7FFFFFFF);
  CProject q;
  EXPECT_THROW(q.OpenFile(put("versions.dbl", versions.bytes())), IOError);
}

TEST_F(DblFileTest, CounterContinuesAfterTheStoredValue) {
  // One stored value above and one below the 500 set beforehand.
  for (const std::int32_t stored : {40, 3}) {
    SCOPED_TRACE(stored);
    dbl::Model m;
    // Two generators with default numbers, so the file holds objects besides the counter.
    m.generators = {dbl::Generator(), dbl::Generator()};
    CProject p;
    // A value the load must replace, whether the stored one is higher or lower.
    p.getCounter()->setValue(500);
    ASSERT_TRUE(p.OpenFile(put("counter.dbl", dbl::File(8, NewProjectRecord(stored), m).bytes())));
    // Numbering continues from the stored value: 40 gives 41 and 3 gives 4, never 501.
    EXPECT_EQ(p.getCounter()->getNext(), stored + 1);
  }
}

TEST_F(DblFileTest, WritingAndReadingBackKeepsTheProjectFields) {
  CProject p;
  // A two-line remark shows that line breaks survive the round trip.
  p.setBemerkung("Bemerkung\r\nzweite Zeile");
  p.setProjektName("Lager");
  p.setFirma("Firma");
  p.setCopyright("(c)");
  p.setConstraint_Name_PK("PKX_%TAB_NAME%");
  p.setScriptStart("-- a");
  p.setScriptEnde("-- e");
  p.setSQL_Orders(1, "1");
  p.setSQL_Orders(3, "3");
  p.setSQL_Varianten("v");
  p.setDiagrammWidth(3000);
  p.setNotation(3);
  p.setEntityFontName(2, "Verdana");
  p.setEntityFontSize(4, 11);
  p.setEntityFontBold(3, 1);
  p.setTreeFontColor(0x123);
  p.setTreeFontBold(1);
  p.setPrimarykeyTyp(2);
  p.setPrimaryNumerik(18);
  p.setScriptFileName("/x/y.sql");
  // The relation font size and background colour have no setter, so they go in through the record.
  TProjektRecord r = p.getProjektRecord();
  r.RelationFontSize = 14;
  r.RelationBackColor = 0x42;
  p.setProjektRecord(r);
  saveAs(p, dir + "fields.dbl");

  CProject back;
  // Opened from disk into a new project, so nothing comes from p.
  ASSERT_TRUE(back.OpenFile(dir + "fields.dbl"));
  EXPECT_EQ(back.getProjektRecord(), p.getProjektRecord());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(back.getSQL_Orders(n), p.getSQL_Orders(n));
  EXPECT_EQ(back.getSQL_Varianten(), "v");
  EXPECT_EQ(back.getConstraint_Name_PK(), "PKX_%TAB_NAME%");
  EXPECT_EQ(back.getScriptStart(), "-- a");
  EXPECT_EQ(back.getScriptEnde(), "-- e");
  EXPECT_EQ(back.getScriptFileName(), "/x/y.sql");
  EXPECT_EQ(back.getTreeFontColor(), 0x123u);
  EXPECT_EQ(back.getTreeFontBold(), 1);
  // The save stamped the fixed clock's time.
  EXPECT_EQ(back.getModifiedDate(), kNow);
}

TEST_F(DblFileTest, ProjectWithoutNameIsNotWritten) {
  // A file that must keep its bytes.
  const QString path = put("keep.dbl", "old");
  CProject p;
  // Setting a file name does not give the project a name. It is still NoName, so SaveToFile
  // refuses.
  p.setFileName(path);
  p.SaveToFile();
  EXPECT_EQ(messages.texts(), QStringList({"NoName Datei kann nicht gespeichert werden"}));
  EXPECT_EQ(content(path), "old");
}

TEST_F(DblFileTest, FailedSaveKeepsTheOldFileAndTheOldName) {
  CProject p;
  // The first save names the project, and its bytes are kept for comparison.
  saveAs(p, dir + "first.dbl");
  const QByteArray first = content(dir + "first.dbl");
  p.setModified(true);
  // The folder does not exist, so SaveAs raises.
  EXPECT_THROW(saveAs(p, dir + "no/such/folder/x.dbl"), IOError);
  // The project keeps the first file's name, its named state and its modified flag.
  EXPECT_EQ(p.getFileName(), dir + "first.dbl");
  EXPECT_FALSE(p.getNoName());
  EXPECT_TRUE(p.isModified());
  EXPECT_EQ(content(dir + "first.dbl"), first);
}

TEST_F(DblFileTest, SaveThatFailsPartWayKeepsTheOldBytesAndLeavesNoTemporaryFile) {
  const QString folder = dir + "atomic/";
  QDir().mkpath(folder);
  CProject p;
  saveAs(p, folder + "kunden.dbl");
  const QByteArray old = content(folder + "kunden.dbl");
  // A second existing file, the one the failed SaveAs targets.
  put("atomic/other.dbl", "other");
  // Far more than the file may grow to: the writer gets part of it on disk, then fails.
  for (int i = 0; i < 300; ++i) {
    CEntity* t = p.AddEntity(std::make_unique<CEntity>(QString("T%1").arg(i), true, &p, p.getCounter()));
    // 300 descriptions of 1000 characters each.
    t->setBeschreibung(QString(1000, QChar('x')));
  }
  QString out;
  {
    // Caps file writes at 64 KiB until this scope ends.
    FileSizeLimit limit(64 * 1024);
    // Saving under the project's own name fails part-way.
    EXPECT_THROW(p.SaveFile(out), IOError);
    // Saving over another existing file fails as well.
    EXPECT_THROW(saveAs(p, folder + "other.dbl"), IOError);
  }
  EXPECT_EQ(content(folder + "kunden.dbl"), old);
  EXPECT_EQ(content(folder + "other.dbl"), "other");
  // Only the two files remain, hidden ones included, so neither failed save left a temporary file.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"kunden.dbl", "other.dbl"}));
  // The project keeps its name and stays modified.
  EXPECT_EQ(p.getFileName(), folder + "kunden.dbl");
  EXPECT_FALSE(p.getNoName());
  EXPECT_TRUE(p.isModified());
}

TEST_F(DblFileTest, LargeModelTravelsInPiecesAndComesBackWhole) {
  // Several hundred kilobytes: written and read in pieces, with records across piece borders.
  CProject p;
  *p.getDataBase_TypListe() = *dbl::LoadCatalog();
  for (int i = 0; i < 300; ++i) {
    CEntity* t =
        p.AddEntity(std::make_unique<CEntity>(QString("TABELLE_%1").arg(i, 3, 10, QChar('0')), true, &p, p.getCounter()));
    for (int c = 0; c < 10; ++c) {
      CAttrib* a = t->addAttrib(
          std::make_unique<CAttrib>(p.getDataBase_TypListe(), QString("SPALTE_%1_%2").arg(i).arg(c), p.getCounter()));
      // Description lengths run 0 to 78 in steps of 13 and repeat every 7 tables. Table 6 gets 6 *
      // 13 = 78 characters, which is checked below.
      a->setBeschreibung(QString(i % 7 * 13, QChar(u'ä')));
    }
    L::CRelation* r = p.AddRelation(std::make_unique<L::CRelation>(&p, QString("R%1").arg(i), p.getCounter()));
    r->setFK_Name(QString("FK_%1").arg(i, 3, 10, QChar('0')));
    // Each relation joins a table to itself.
    r->setParentEntity_ID(t->getObject_ID());
    r->setChildEntity_ID(t->getObject_ID());
  }
  saveAs(p, dir + "large.dbl");
  const QByteArray first = content(dir + "large.dbl");
  // Large enough to span several pieces on writing and on reading.
  ASSERT_GT(first.size(), 600 * 1024);

  CProject back;
  ASSERT_TRUE(back.OpenFile(dir + "large.dbl"));
  ASSERT_EQ(back.getEntityCount(), 300);
  EXPECT_EQ(back.getRelationCount(), 300);
  // The last column of the last table comes back with its name.
  EXPECT_EQ(back.getTEntity(299)->getAttrib(9)->getName(), "SPALTE_299_9");
  EXPECT_EQ(back.getTEntity(6)->getAttrib(0)->getBeschreibung(), QString(78, QChar(u'ä')));
  saveAs(back, dir + "large2.dbl");
  // A second save of the read project gives the same bytes.
  EXPECT_EQ(content(dir + "large2.dbl"), first);
}
