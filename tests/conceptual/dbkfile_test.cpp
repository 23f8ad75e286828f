/*
 * Tests reading and writing .DBK project files through CProject and through the loaders of the
 * attribute, entity, relation, ternary and attribute-list records. Input bytes come from the dbk
 * builders and are written under a test directory. Single records are read with foreign bytes
 * after them, to prove each loader stops at its record's end. A fixed clock and a recording
 * message service make the dates and dialogs exact. The cases cover older and too-new versions,
 * impossible counts, cut-short and refused files, byte-identical resaves, and the save dialogs
 * with their replace, cancel and failure paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/model/K_Project.h"
#include "frame/ModelFileValues.h"
#include "platform/Clock.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/CutShort.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestEnvironment.h"

using K::CProject;

namespace {

// The fixed clock's moment in the text form of the stored dates. Saved files are compared byte for
// byte against records whose dates are this text.
const QString kNow = "05.03.2024 14:30:15";
// Bytes placed after a record. A loader that reads past its record consumes some of them, and
// readRecord sees that in the reader's position.
const QByteArray kTail = "TAIL";

// Members are built in order, so pane exists before project takes its address and is destroyed
// after it.
class DbkFileTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  QString dir = TestEnvironment::Root() + "dbk/";
  ktest::RecordingPane pane;
  CProject project{&pane};

  // The clock is installed only once the members exist, and the directory is created in case no
  // earlier test made it.
  DbkFileTest() { QDir().mkpath(dir); InstallClock(&clock); }
  // The clock is removed before the fixture destroys it, so no later code reads a dead clock.
  ~DbkFileTest() override { InstallClock(nullptr); }

  // The QFile closes at the end of this scope, so the bytes are on disk before the caller opens
  // the path. A failed open is reported but the path is still returned.
  QString put(const QString& name, const QByteArray& bytes) {
    QFile f(dir + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir + name;
  }
  static QByteArray content(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // A fresh project that read the bytes.
  std::unique_ptr<CProject> open(const QByteArray& bytes, const QString& name = "m.dbk") {
    auto p = std::make_unique<CProject>();
    p->OpenFile(put(name, bytes));
    return p;
  }
  K::CDataBase_TypListe* types() { return project.getDataBase_TypListe(); }
  // Reads one record followed by foreign bytes; the reader must stop at the record's end.
  template <typename Read>
  void readRecord(const ByteBuilder& record, Read read) {
    // The reader sees the record followed by kTail. A position equal to the record size after read
    // means exactly the record was consumed.
    BinReader reader(record.bytes() + kTail);
    read(reader);
    EXPECT_EQ(reader.pos(), record.size());
  }
};

// Both dates are set to kNow so a file saved under the fixed clock can match this record byte for
// byte.
dbk::Project NewProjectRecord(std::int32_t counter) {
  dbk::Project p;
  p.counter = counter;
  p.createDate = p.modifiedDate = kNow;
  return p;
}

// Each case stores one attribute version and lists what the loader keeps. v1 ignores the stored
// length 10 and scale 4 and gives 40 and 0. For NUMERIC, v2 and v3 give 7 and 2, and only v4 gives
// back 10 and 4.
TEST_F(DbkFileTest, AttributeRecordOfEachVersion) {
  struct Case {
    const char* what;
    dbk::Attrib stored;
    QString typ;
    std::int32_t code, length, scale;
    bool multi, hasDefault, unique;
  };
  // Every optional flag is set and defInt is 5, so a false, 0 or empty result shows the version
  // does not carry that field.
  auto a = [](std::int32_t v, QString typ, std::int32_t len, std::int32_t scale) {
    dbk::Attrib r;
    r.version = v;
    r.typ = typ;
    r.length = len;
    r.scale = scale;
    r.multi = r.hasDefault = r.unique = true;
    r.defInt = 5;
    r.uniqueName = "UQ";
    return r;
  };
  const Case cases[] = {
      {"v1", a(1, "CHAR", 10, 4), "CHAR", T_STRING, 40, 0, false, false, false},
      {"v2 NUMERIC", a(2, "NUMERIC", 10, 4), "NUMERIC", T_NUMERIC, 7, 2, false, false, false},
      {"v2 VCHAR", a(2, "VCHAR", 80, 0), "VCHAR", T_VSTRING, 40, 0, false, false, false},
      {"v3 NUMERIC", a(3, "NUMERIC", 10, 4), "NUMERIC", T_NUMERIC, 7, 2, true, true, false},
      {"v4 NUMERIC", a(4, "NUMERIC", 10, 4), "NUMERIC", T_NUMERIC, 10, 4, true, true, true},
      {"v4 lower case", a(4, "integer", 0, 0), "INTEGER", T_INT, 0, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    K::CAttrib attrib(types(), "Dummy", project.getCounter());
    readRecord(dbk::AttribRecord(c.stored), [&](BinReader& r) { attrib.LoadFromFile(r); });
    // The type name is read case-insensitively: "integer" comes back as INTEGER with code T_INT.
    EXPECT_EQ(attrib.getDataTypName(), c.typ);
    EXPECT_EQ(attrib.getDataTypCode(), c.code);
    EXPECT_EQ(attrib.getLength(), c.length);
    EXPECT_EQ(attrib.getScale(), c.scale);
    EXPECT_EQ(attrib.getMultiAttribut(), c.multi);
    EXPECT_EQ(attrib.getHasDefault(), c.hasDefault);
    EXPECT_EQ(attrib.getDefaultInt(), c.hasDefault ? 5 : 0);
    EXPECT_EQ(attrib.getUnique(), c.unique);
    EXPECT_EQ(attrib.getUniqueName(), c.unique ? "UQ" : "");
    // Attributes keep the version they were read with, unlike entities and relations, which report
    // the newest.
    EXPECT_EQ(attrib.getRecordVersion(), c.stored.version);
  }
  // Messages are cleared so that only the unknown type's message is compared.
  messages.clear();
  K::CAttrib unknown(types(), "Dummy", project.getCounter());
  dbk::Attrib blob;
  blob.typ = "BLOB";
  readRecord(dbk::AttribRecord(blob), [&](BinReader& r) { unknown.LoadFromFile(r); });
  // A name the type list lacks gives one message and falls back to index 0 and T_STRING rather
  // than failing the read.
  EXPECT_EQ(messages.texts(), QStringList{"Fehlerhafter Datentyp: BLOB"});
  EXPECT_EQ(unknown.getDataTypIndex(), 0);
  EXPECT_EQ(unknown.getDataTypCode(), T_STRING);
}

// Every entity version is read with and without a list version header, and the builder and loader
// are given the same listVersion. The weak flags come back only from the versions that store them.
TEST_F(DbkFileTest, EntityRecordOfEachVersion) {
  for (std::int32_t v = 1; v <= 4; ++v) {
    for (bool listVersion : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "version " << v << " list version " << listVersion);
      dbk::Entity stored;
      stored.version = v;
      stored.id = 77;
      stored.weak = stored.weakByRelation = true;
      stored.boxCount = 7;  // whatever it says, four colours follow
      stored.attribs = {dbk::Attrib{.id = 78, .name = "X"}};
      K::CEntity entity("noname-loadfromfile", true, &project, project.getCounter());
      readRecord(dbk::EntityRecord(stored, listVersion), [&](BinReader& r) { entity.LoadFromFile(r, listVersion); });
      EXPECT_EQ(entity.getObject_ID(), 77);
      EXPECT_EQ(entity.isWeakEntity(), v >= 2);
      EXPECT_EQ(entity.isWeakByRelation(), v >= 4);
      EXPECT_EQ(entity.getAttribCount(), 1);
      EXPECT_EQ(entity.getTop(), 10);
      EXPECT_EQ(entity.getLeft(), 20);
      EXPECT_EQ(entity.getWidth(), 120);
      EXPECT_EQ(entity.getHeight(), 60);
      // PKFKColor comes from the fourth colour cell (255) even though boxCount says 7, so the
      // colours are read at fixed places.
      EXPECT_EQ(entity.getBox().PKFKColor, 255u);
      EXPECT_EQ(entity.getRecordVersion(), 4);
    }
  }
}

TEST_F(DbkFileTest, RelationRecordOfEachVersion) {
  struct Case {
    std::int32_t version;
    QString erm, fk, label;
    bool weak;
    std::int32_t corner, attribs, toChild, top;
  };
  // Each row gives what one version yields from the same stored relation. Version 1 derives ERM
  // "Bestellt", FK "FK_Bestellt" and label "bestellt" from the name, with corner 1. Version 2
  // reads the corner 3, and version 3 adds the weak flag and the label "lbl". Version 4 adds the
  // attribute, toChild 1 and the diamond's top 300, and version 5 reads the stored ERM and FK
  // names.
  const Case cases[] = {
      {1, "Bestellt", "FK_Bestellt", "bestellt", false, 1, 0, 2, 100},
      {2, "Bestellt", "FK_Bestellt", "bestellt", false, 3, 0, 2, 100},
      {3, "Bestellt", "FK_Bestellt", "lbl", true, 3, 0, 2, 100},
      {4, "Bestellt", "FK_Bestellt", "lbl", true, 3, 1, 1, 300},
      {5, "BESTELLT", "FK_B", "lbl", true, 3, 1, 1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    dbk::Relation stored{.version = c.version, .id = 5, .name = "Bestellt", .weak = true, .selfPos = 3,
                         .ermName = "BESTELLT", .fkName = "FK_B", .label = "lbl", .parentId = 1, .childId = 2,
                         .attribs = {dbk::Attrib{.name = "MENGE"}}, .toChild = 1};
    K::CRelation relation(&project, true, "noname-loadfromfile", project.getCounter());
    readRecord(dbk::RelationRecord(stored), [&](BinReader& r) { relation.LoadFromFile(r); });
    EXPECT_EQ(relation.getName(), "Bestellt");
    EXPECT_EQ(relation.getRelationsnameERM(), c.erm);
    EXPECT_EQ(relation.getFKRelationsnameERM(), c.fk);
    EXPECT_EQ(relation.getLabelname(), c.label);
    EXPECT_EQ(relation.getWeakRelation(), c.weak);
    EXPECT_EQ(relation.getSelfRelationPos(), c.corner);
    EXPECT_EQ(relation.getAttribCount(), c.attribs);
    EXPECT_EQ(relation.getAttribsToChild(), c.toChild);
    EXPECT_EQ(relation.getTop(), c.top);
    EXPECT_EQ(relation.getParentEntity_ID(), 1);
    EXPECT_EQ(relation.getChildEntity_ID(), 2);
    EXPECT_EQ(relation.getRecordVersion(), 5);
  }
}

TEST_F(DbkFileTest, TernaryRecordKeepsUnstoredParticipantsAtTheirDefaults) {
  // Two participants are stored in an object built with three slots.
  dbk::Ternary stored{.id = 9, .participants = {{11, 1, "liefert"}, {12, 3, "an"}}};
  K::CTernaereRelation t(&project, true, "noname-loadfromfile", 3, project.getCounter());
  readRecord(dbk::TernaryRecord(stored), [&](BinReader& r) { t.LoadFromFile(r); });
  // Participants are numbered from 1. Slot 3, never read, keeps id 0, cardinality 2 and an empty
  // verb.
  EXPECT_EQ(t.getEntityCount(), 2);
  EXPECT_EQ(t.getEntity_ID(2), 12);
  EXPECT_EQ(t.getCardinality(2), 3);
  EXPECT_EQ(t.getVerbPhrase(1), "liefert");
  EXPECT_EQ(t.getEntity_ID(3), 0);
  EXPECT_EQ(t.getCardinality(3), 2);
  EXPECT_EQ(t.getVerbPhrase(3), "");
  EXPECT_EQ(t.getTop(), 300);
}

// Each case puts one record a version above the builders' defaults, or gives the ternary an
// impossible participant count of 11 or -1. The read must throw IOError and leave the project
// unnamed.
TEST_F(DbkFileTest, RecordsNewerThanWrittenAndImpossibleCountsAreTheReadError) {
  struct Case {
    const char* what;
    std::function<void(dbk::Model&, std::int32_t&)> change;
  };
  const Case cases[] = {
      {"file 7", [](dbk::Model&, std::int32_t& v) { v = 7; }},
      {"model 5", [](dbk::Model& m, std::int32_t&) { m.version = 5; }},
      {"block 2", [](dbk::Model& m, std::int32_t&) { m.types.version = 2; }},
      {"entity 5", [](dbk::Model& m, std::int32_t&) { m.entities[0].version = 5; }},
      {"attribute 5", [](dbk::Model& m, std::int32_t&) { m.entities[0].attribs[0].version = 5; }},
      {"relation 6", [](dbk::Model& m, std::int32_t&) { m.relations[0].version = 6; }},
      {"ternary 2", [](dbk::Model& m, std::int32_t&) { m.ternaries[0].version = 2; }},
      {"participants 11", [](dbk::Model& m, std::int32_t&) { m.ternaries[0].storedCount = 11; }},
      {"participants -1", [](dbk::Model& m, std::int32_t&) { m.ternaries[0].storedCount = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dbk::Model m;
    // The baseline holds one of each record kind, so every loader is reached before the changed
    // one.
    m.entities = {dbk::Entity{.id = 2, .attribs = {dbk::Attrib{.id = 3}}}};
    m.relations = {dbk::Relation{.id = 4, .parentId = 2, .childId = 2}};
    m.ternaries = {dbk::Ternary{.id = 5, .participants = {{2, 1, ""}}}};
    // The file version, which the case lambda may raise.
    std::int32_t v = 6;
    c.change(m, v);
    CProject p;
    EXPECT_THROW(p.OpenFile(put("new.dbk", dbk::File(v, NewProjectRecord(9), m).bytes())), IOError);
    EXPECT_TRUE(p.getFileName().isEmpty());
    EXPECT_TRUE(p.getNoName());
  }
  // An attribute list of a newer version.
  ByteBuilder list;
  // An attribute list header of version 2 with no attributes, read with a list version expected.
  list.i32(2).i32(0);
  K::CAttribliste attribs(types(), project.getCounter());
  BinReader reader(list.bytes());
  EXPECT_THROW(attribs.LoadFromFile(reader, true), IOError);
}

// Each case reads one older layout, then saves it as file version 6 with model version 4.
TEST_F(DbkFileTest, OlderFilesReadWithTheirDefaultsAndSaveAsTheNewest) {
  struct Case {
    const char* what;
    std::int32_t fileVersion;
    QByteArray magic;
    std::int32_t modelVersion;
    std::int32_t storedPkTyp;
  };
  const Case cases[] = {
      {"file 4", 4, "DBK", 4, 1}, {"file 5, old magic", 5, "JVK", 4, 1}, {"model 3", 6, "DBK", 3, 1},
      {"model 2", 6, "DBK", 2, 1}, {"model 1", 6, "DBK", 1, 1}, {"primary-key type 0", 6, "DBK", 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dbk::Project stored = NewProjectRecord(20);
    stored.notation = 3;
    stored.relationBack = 0x123456;
    stored.relationFont = {0x654321, 12, 0, 1};
    stored.zusatzFaktorY = 0.5;
    stored.pkTyp = c.storedPkTyp;
    stored.pkNumerik = 10;
    dbk::Model m{.version = c.modelVersion};
    m.entities = {dbk::Entity{.id = 2, .name = "KUNDE", .kurzName = "kunde",
                              .attribs = {dbk::Attrib{.version = 4, .id = 3, .name = "NR", .typ = "INTEGER"}}}};
    m.relations = {dbk::Relation{.id = 4, .parentId = 2, .childId = 2}};
    m.ternaries = {dbk::Ternary{.id = 5, .participants = {{2, 1, ""}, {2, 1, ""}, {2, 1, ""}}}};
    auto p = open(dbk::File(c.fileVersion, stored, m, {}, c.magic).bytes());
    ASSERT_FALSE(p->getNoName());
    EXPECT_EQ(p->getFileVersion(), c.fileVersion);
    // Notation is read from file 5 on, and the relation colour, font and factor from 6 on. Older
    // files get 1, 0xFFFFFF, 8 and 0.2.
    EXPECT_EQ(p->getNotation(), c.fileVersion >= 5 ? 3 : 1);
    EXPECT_EQ(p->getRelationBackColor(), c.fileVersion >= 6 ? 0x123456u : 0xFFFFFFu);
    EXPECT_EQ(p->getRelationFontSize(), c.fileVersion >= 6 ? 12 : 8);
    EXPECT_DOUBLE_EQ(p->getZusatzFaktorY(), c.fileVersion >= 6 ? 0.5 : 0.2);
    // The primary-key type is 1 after every load. A stored type 0 also resets the numeric length
    // from 10 to 38.
    EXPECT_EQ(p->getPrimarykeyTyp(), 1);
    EXPECT_EQ(p->getPrimaryNumerik(), c.storedPkTyp == 0 ? 38 : 10);
    EXPECT_EQ(p->getEntityCount(), 1);
    EXPECT_EQ(p->getTEntity(0)->getAttribCount(), 1);
    EXPECT_EQ(p->getRelationCount(), 1);
    EXPECT_EQ(p->getTernaereRelationCount(), c.modelVersion >= 4 ? 1 : 0);
    // Model 1 carries no type list: the types of "ERM.def" (nine of them).
    EXPECT_EQ(p->getDataBase_TypListe()->getDataTypCount(), c.modelVersion >= 2 ? 6 : 9);
    EXPECT_EQ(p->getModell()->getLoadVersion(), c.modelVersion);
    EXPECT_EQ(p->getCounter()->getValue(), 20);

    p->SaveToFile();
    // expected holds the stored record with every value replaced by what the project now holds, so
    // the save must write the loaded state back.
    dbk::Project expected = stored;
    if (c.fileVersion < 5) stored.notation = 1;
    expected.notation = p->getNotation();
    expected.relationBack = p->getRelationBackColor();
    expected.relationFont = {p->getRelationFontColor(), p->getRelationFontSize(), p->getRelationFontBold(),
                             p->getRelationFontItalic()};
    expected.zusatzFaktorY = p->getZusatzFaktorY();
    expected.pkTyp = 1;
    expected.pkNumerik = p->getPrimaryNumerik();
    dbk::Model newest = m;
    newest.version = 4;
    if (c.modelVersion < 2) newest.types = {};
    // A model read without a ternary section saves none.
    if (c.modelVersion < 4) newest.ternaries.clear();
    // The byte comparison is made only for models that carried their own type list.
    if (c.modelVersion >= 2) {
      EXPECT_EQ(content(p->getFileName()), dbk::File(6, expected, newest).bytes());
    }
  }
}

// A project with a 1:n relation, an m:n relation with an attribute, a ternary relation, a
// multi-valued attribute and a further model, in the newest versions.
dbk::Model ShopModel() {
  // Object ids run from 1 to 14, model included, and callers store a counter of 15, one above the
  // highest.
  dbk::Model m{.id = 1, .name = "Shop", .kommentar = "Laden"};
  m.entities = {
      dbk::Entity{.id = 2, .name = "KUNDE", .kurzName = "kunde",
                  .attribs = {dbk::Attrib{.id = 3, .name = "NR", .typ = "INTEGER", .notNull = true, .primaryKey = true,
                                          .length = 0},
                              dbk::Attrib{.id = 4, .name = "TELEFON", .multi = true, .multiEntity = "TELEFONE",
                                          .multiRelation = "HAT_TELEFON", .hasDefault = true, .defStr = "O'Neil"}}},
      dbk::Entity{.id = 5, .name = "ARTIKEL", .kurzName = "artikel", .top = 200, .left = 300,
                  .attribs = {dbk::Attrib{.id = 6, .name = "ARTNR", .typ = "INTEGER", .primaryKey = true, .length = 0},
                              dbk::Attrib{.id = 7, .name = "PREIS", .typ = "NUMERIC", .length = 10, .scale = 4,
                                          .check = true, .checkName = "CC", .checkText = "CHECK (PREIS > 0)",
                                          .unique = true, .uniqueName = "UQ_P"}}},
      dbk::Entity{.id = 8, .name = "BESTELLUNG", .kurzName = "bestellu", .weak = true, .weakByRelation = true,
                  .beschreibung = "Kopf"},
  };
  m.relations = {
      dbk::Relation{.id = 9, .name = "bestellt", .verb = "gibt auf", .parentCard = 1, .childCard = 2, .weak = true,
                    .ermName = "BESTELLT", .fkName = "FK_BESTELLT", .label = "bestellt", .parentId = 2, .childId = 8},
      dbk::Relation{.id = 10, .name = "enthaelt", .parentCard = 3, .childCard = 3, .ermName = "ENTHAELT",
                    .fkName = "FK_ENTHAELT", .parentId = 8, .childId = 5,
                    .attribs = {dbk::Attrib{.id = 11, .name = "MENGE", .typ = "INTEGER", .length = 0}},
                    .diamond = {.back = 0xAAAAAA, .c2 = 5, .c3 = 6}},
  };
  m.ternaries = {dbk::Ternary{.id = 12, .name = "Liefert",
                              .participants = {{2, 1, "a"}, {5, 3, "b"}, {8, 2, "c"}},
                              .attribs = {dbk::Attrib{.id = 13, .name = "DATUM", .typ = "DATE", .length = 0}}}};
  return m;
}

// A further model with id 14 whose one entity reuses id 2 from the current model.
dbk::Model FurtherModel() {
  dbk::Model m{.id = 14, .name = "Alt"};
  m.entities = {dbk::Entity{.id = 2, .name = "KUNDE", .kurzName = "kunde"}};
  return m;
}

TEST_F(DbkFileTest, NewestFileResavesByteIdentical) {
  dbk::Project record = NewProjectRecord(15);
  // Reserved cells hold what some other writer put there.
  record.reservedText = "frei";
  record.reserved35 = 4;
  record.reserved36 = 5;
  record.reserved44 = 6;
  record.reserved45 = 7;
  record.reserved38 = 8;
  const QByteArray golden = dbk::File(6, record, ShopModel(), {FurtherModel()}).bytes();
  project.OpenFile(put("shop.dbk", golden));
  ASSERT_EQ(project.getEntityCount(), 3);
  EXPECT_EQ(project.getFurtherModelCount(), 1);
  EXPECT_EQ(project.getFurtherModel(0)->getEntityCount(), 1);
  EXPECT_EQ(project.getCounter()->getValue(), 15);
  // Only the current model reaches the tree.
  EXPECT_EQ(pane.calls, (QStringList{"add 1 KUNDE", "add 1 ARTIKEL", "add 1 BESTELLUNG", "add 2 bestellt",
                                     "add 2 enthaelt", "add 8 Liefert"}));
  // Loading leaves the project unmodified.
  EXPECT_FALSE(project.isModified());
  project.SaveToFile();
  EXPECT_EQ(content(project.getFileName()), golden);
}

// Every part ExpectEveryCutRaises hands over is opened. Each must raise, and the project must be
// left with no file name.
TEST_F(DbkFileTest, AFileCutShortAnywhereRaisesAndLeavesNoName) {
  const QByteArray golden = dbk::File(6, NewProjectRecord(15), ShopModel(), {FurtherModel()}).bytes();
  const QString path = dir + "cut.dbk";
  ExpectEveryCutRaises(golden, [&](const QByteArray& part) {
    struct Check {
      CProject& p;
      // The check runs in a destructor, so it holds whether OpenFile returns or throws.
      ~Check() { EXPECT_TRUE(p.getFileName().isEmpty()); }
    } check{project};
    try {
      project.OpenFile(put("cut.dbk", part));
    } catch (const IOError& e) {
      // Several files may be opened at once: the error says which one.
      EXPECT_TRUE(e.text().endsWith("\r\nDatei: " + path)) << e.text().toStdString();
      // Rethrown so the helper still sees the failure it expects.
      throw;
    }
  });
}

// Refused headers and missing files make OpenFile return false with one message rather than throw.
// The message ends with the path that was asked for.
TEST_F(DbkFileTest, RefusedHeadersAreReportedAndLeaveNoName) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"missing", {}, "Datei existiert nicht\r\n"},
      {"wrong magic", dbk::File(5, NewProjectRecord(1), {}, {}, "DBL").bytes(), "Die Datei hat einen falschen Dateiheader: 6\r\n"},
      {"version 3", dbk::File(3, NewProjectRecord(1), {}).bytes(), "Die Datei hat einen falschen Dateiheader: 3\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CProject p;
    messages.clear();
    // An empty byte case means the file is never written, so the path does not exist.
    const QString path = c.bytes.isEmpty() ? dir + "none.dbk" : put("bad.dbk", c.bytes);
    EXPECT_FALSE(p.OpenFile(path));
    EXPECT_EQ(messages.texts(), QStringList{c.message + path});
    EXPECT_TRUE(p.getFileName().isEmpty());
    EXPECT_TRUE(p.getNoName());
  }
}

TEST_F(DbkFileTest, SaveAsKeepsAChosenExtensionInAnySpelling) {
  // A .dbk extension is kept in any letter case. Any other name, including one that has another
  // extension, gets ".dbk" appended.
  const std::pair<QString, QString> cases[] = {
      {"Plan.DBK", "Plan.DBK"}, {"x.dbk", "x.dbk"}, {"Plan", "Plan.dbk"}, {"Plan.txt", "Plan.txt.dbk"}};
  ktest::SaveChooser chooser;
  for (const auto& [typed, stored] : cases) {
    chooser.answer = dir + typed;
    QString saved;
    EXPECT_TRUE(project.SaveAs(saved));
    EXPECT_EQ(saved, dir + stored);
    EXPECT_TRUE(QFile::exists(dir + stored)) << typed.toStdString();
    // Each request has to ask for the DBK filter and the save-as options.
    EXPECT_EQ(chooser.requests.last().filter, "Konzeptionelles Modell *.DBK|*.DBK|Alle Dateien *.*|*.*|");
    EXPECT_TRUE(chooser.requests.last().saveAsOptions);
  }
}

// Before a save replaces a file it asks, about the file it will write (both saves append the
// extension to another, "x.DBL" included), never about the name typed; "Nein" writes nothing.
TEST_F(DbkFileTest, ASaveThatWouldReplaceAFileAsksAboutTheFileItWrites) {
  enum Command { Save, SaveAs };
  const struct {
    Command command;
    const char *typed, *written;
    bool asked, yes;
  } cases[] = {
      {Save, "Plan.DBK", "Plan.DBK", true, true},
      {Save, "Plan.DBK", "Plan.DBK", true, false},
      {Save, "x.DBL", "x.DBL.dbk", true, true},
      {Save, "x.DBL", "x.DBL.dbk", true, false},
      {Save, "y.DBL", "y.DBL.dbk", false, true},  // only the typed name exists
      {SaveAs, "Plan.dbk", "Plan.dbk", true, true},
      {SaveAs, "Plan.dbk", "Plan.dbk", true, false},
      {SaveAs, "x.DBL", "x.DBL.dbk", true, true},
      {SaveAs, "x.DBL", "x.DBL.dbk", true, false},
      {SaveAs, "y.DBL", "y.DBL.dbk", false, true},  // only the typed name exists
  };
  const QString folder = dir + "replace/";
  const QStringList existing = {"Plan.DBK", "Plan.dbk", "x.DBL", "x.DBL.dbk", "y.DBL"};
  // Each case rebuilds the folder with all five stale files, so one case's write cannot affect the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command == Save ? "Speichern " : "Speichern unter ") + c.typed + (c.yes ? " Ja" : " Nein"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const QString& name : existing) {
      QFile old(folder + name);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("stale");
    }
    // A fresh, modified project, so a save that writes clears the flag and one that does not keeps
    // it.
    CProject p{&pane};
    p.setModified(true);
    ktest::SaveChooser chooser;
    chooser.answer = folder + c.typed;
    RecordingMessageService asked;
    asked.answerYesNo(c.yes);

    QString saved;
    if (c.command == Save)
      saved = p.SaveFile();
    else
      EXPECT_EQ(p.SaveAs(saved), !c.asked || c.yes);

    QList<RecordingMessageService::Entry> question;
    if (c.asked)
      question.append({"yesno", "Projekt speichern unter",
                       QString("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?").arg(c.written)});
    EXPECT_EQ(asked.entries(), question);
    const bool writes = !c.asked || c.yes;
    EXPECT_EQ(saved, writes ? folder + c.written : QString());
    EXPECT_EQ(p.getNoName(), !writes);
    EXPECT_EQ(p.isModified(), !writes);
    // Every file other than the written one must still read "stale"; the written one starts with
    // the magic.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
      const QByteArray bytes = content(folder + name);
      if (writes && name == c.written)
        EXPECT_TRUE(bytes.startsWith("DBK")) << name.toStdString();
      else
        EXPECT_EQ(bytes, "stale") << name.toStdString();
    }
  }
}

// An empty chooser answer stands for a cancelled dialog, and the name offered is the project name
// with ".DBK".
TEST_F(DbkFileTest, CancelledSavesLeaveTheModifiedFlag) {
  ktest::SaveChooser chooser;
  project.setModified(true);
  EXPECT_EQ(project.SaveFile(), "");
  EXPECT_EQ(chooser.requests.last().fileName, "Projekt HS-Zorv.DBK");
  QString kept;
  EXPECT_FALSE(project.SaveAs(kept));
  EXPECT_EQ(kept, "");
  EXPECT_TRUE(project.isModified());
  EXPECT_TRUE(project.getNoName());
  chooser.answer = dir + "named.dbk";
  EXPECT_EQ(project.SaveFile(), dir + "named.dbk");
  EXPECT_FALSE(project.isModified());
  project.setModified(true);
  // A cancelled SaveAs on a named project leaves that name in kept and the project still modified.
  chooser.answer.clear();
  EXPECT_FALSE(project.SaveAs(kept));
  EXPECT_EQ(kept, dir + "named.dbk");
  EXPECT_TRUE(project.isModified());
}

// A folder that does not exist makes the write fail with IOError. The old file's bytes and the
// project's file name stay unchanged.
TEST_F(DbkFileTest, FailedSaveKeepsTheOldFileAndName) {
  ktest::SaveChooser chooser;
  chooser.answer = dir + "keep.dbk";
  QString saved;
  project.SaveAs(saved);
  const QByteArray before = content(dir + "keep.dbk");
  chooser.answer = dir + "missing/folder/x.dbk";
  EXPECT_THROW(project.SaveAs(saved), IOError);
  EXPECT_EQ(project.getFileName(), dir + "keep.dbk");
  EXPECT_EQ(content(dir + "keep.dbk"), before);
}

// Objects are added through the helpers, so ids and the counter come from the project itself. The
// read-back copy must match them and resave the same bytes.
TEST_F(DbkFileTest, WrittenAndReadBackKeepsObjectsNumbersAndCounter) {
  K::CEntity* a = ktest::AddEntity(project, "KUNDE", {"*NR:INTEGER", "NAME"});
  K::CEntity* b = ktest::AddEntity(project, "ARTIKEL", {"*ARTNR:INTEGER"});
  ktest::AddRelation(project, "kauft", a, b);
  ktest::AddTernary(project, "t", a, b, a);
  project.addFurtherModel()->setName("Zweit");
  project.addFurtherModel()->setName("Dritt");
  ktest::SaveChooser chooser;
  chooser.answer = dir + "round.dbk";
  QString saved;
  project.SaveAs(saved);
  CProject back;
  ASSERT_TRUE(back.OpenFile(dir + "round.dbk"));
  EXPECT_EQ(back.getCounter()->getValue(), project.getCounter()->getValue());
  ASSERT_EQ(back.getEntityCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(back.getTEntity(i)->getName(), project.getTEntity(i)->getName());
    EXPECT_EQ(back.getTEntity(i)->getObject_ID(), project.getTEntity(i)->getObject_ID());
  }
  EXPECT_EQ(back.getCRelation(0)->getParentEntity_ID(), a->getObject_ID());
  EXPECT_EQ(back.getCTernaereRelation(0)->getEntity_ID(2), b->getObject_ID());
  ASSERT_EQ(back.getFurtherModelCount(), 2);
  EXPECT_EQ(back.getFurtherModel(1)->getName(), "Dritt");
  const QByteArray written = content(dir + "round.dbk");
  back.SaveToFile();
  EXPECT_EQ(content(dir + "round.dbk"), written);
}

}  // namespace

namespace {

// A failed open followed by a good one must show only the good file's contents. None of the cut
// file's objects may remain.
TEST_F(DbkFileTest, OpeningAfterAFailedOpenKeepsNothingOfIt) {
  const QByteArray golden = dbk::File(6, NewProjectRecord(15), ShopModel(), {FurtherModel()}).bytes();
  EXPECT_THROW(project.OpenFile(put("cut.dbk", golden.left(golden.size() - 30))), IOError);
  ASSERT_TRUE(project.OpenFile(put("shop.dbk", golden)));
  EXPECT_EQ(project.getEntityCount(), 3);
  EXPECT_EQ(project.getRelationCount(), 2);
  EXPECT_EQ(project.getFurtherModelCount(), 1);
  EXPECT_EQ(project.getCounter()->getValue(), 15);
}

}  // namespace
