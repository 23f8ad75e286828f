/*
 * Tests the table model class. It covers deriving the short name, the defaults of a new table,
 * searching for a free station, and adding, deleting and moving columns. It also covers reading,
 * pasting and writing the binary table record, and how zoom and the box set the stored position.
 * The fixture gives each table a recording message service, a type catalogue and a shared object
 * counter. SampleTable describes a filled-in record, which dbl::TableRecord turns into bytes for
 * the read, round-trip and error tests. Messages meant for the user are checked through their
 * recorded texts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/CutShort.h"

using L::CAttrib;
using L::CEntity;

namespace {

class TableTest : public ::testing::Test {
 protected:
  // Records every message the code under test reports so tests can compare the texts. answerYesNo
  // sets the reply given to yes/no questions.
  RecordingMessageService messages;
  // Declared in the fixture, so it outlives every table and column a test makes, which receive
  // only its raw pointer.
  std::unique_ptr<L::CDataBase_TypListe> catalogue = dbl::LoadCatalog();
  // Supplies object IDs. After setValue(9), the next new table gets ID 10.
  CCounter counter;

  // Passing true gives the table a box and reports nothing, even with a null owner; a test below
  // shows what false does.
  std::unique_ptr<CEntity> make(const QString& name = "T") {
    return std::make_unique<CEntity>(name, true, nullptr, &counter, catalogue.get());
  }
  // The table takes ownership of the moved column; addAttrib hands back a raw pointer so tests can
  // compare identities.
  CAttrib* column(CEntity& t, const QString& name) {
    return t.addAttrib(std::make_unique<CAttrib>(catalogue.get(), name, &counter));
  }
  // The loaded record replaces the placeholder name. When stop is given it receives the reader's
  // position after loading, so a test can prove no byte past the record was consumed.
  std::unique_ptr<CEntity> read(const QByteArray& bytes, bool keepForeignKeys = true, qsizetype* stop = nullptr) {
    auto t = make("noname-loadfromfile");
    BinReader reader(bytes);
    t->LoadFromFile(reader, keepForeignKeys);
    if (stop) *stop = reader.pos();
    return t;
  }
};

// Every field differs from the defaults, so each one is visible after reading. version chooses the
// record layout TableRecord writes.
dbl::Table SampleTable(std::int32_t version) {
  dbl::Table t;
  t.version = version;
  t.id = 5;
  t.name = "KUNDE";
  t.kurzName = "kunde";
  t.pkName = "PK_KUNDE";
  t.weakEntity = true;
  t.weakByRelation = true;
  t.beschreibung = "Kunden";
  t.toDo = "prüfen";
  t.scriptStart = "-- vor";
  t.scriptEnde = "-- nach";
  t.top = 40;
  t.left = 60;
  t.width = 170;
  t.height = 90;
  // Colors in the order back, line, header, PK/FK, attribute, data type, as the read test checks
  // them.
  t.box = {0xDCDCDC, 0x101010, 0xFF0000, 0x0000FF, 0x202020, 0x303030};
  t.attribs = {{6, "KNR", "INTEGER", 0, 0, true, true}, {7, "NAME", "CHAR", 40, 0}};
  return t;
}

}  // namespace

// The short name is lower case with surrounding whitespace removed, spaces and hyphens turned into
// underscores, other punctuation and non-ASCII letters dropped, and the result cut to eight
// characters. For example, "Kunden-Nr 1" becomes "kunden_nr_1", then "kunden_n".
TEST(TableShortName, IsDerivedFromTheName) {
  const struct {
    QString name, kurz;
  } cases[] = {
      {"  Bestellung alt", "bestellu"}, {"Ärzte", "rzte"},     {"A-B C", "a_b_c"},
      {"Kunden-Nr 1", "kunden_n"},      {"X.Y/Z", "xyz"},      {"", ""},
      {"ABCDEFGHIJ", "abcdefgh"},       {"\tTab ", "tab"},
  };
  for (const auto& c : cases) EXPECT_EQ(CEntity::MakeKurzName(c.name), c.kurz) << c.name.toStdString();
}

TEST_F(TableTest, NewTableHasItsDefaultsAndTheShortNameOfItsName) {
  counter.setValue(9);
  auto t = make("Kunden-Nr 1");
  EXPECT_EQ(t->getObject_ID(), 10);
  EXPECT_EQ(t->getTyp(), L::kTypEntity);
  EXPECT_EQ(t->getKurzName(), "kunden_n");
  EXPECT_TRUE(t->getPKName().isEmpty());
  EXPECT_FALSE(t->isWeakEntity());
  EXPECT_FALSE(t->isWeakByRelation());
  EXPECT_TRUE(t->hasBox());
  // The stored position stays -1 until SaveToFile takes it from the box.
  EXPECT_EQ(t->getStoredTop(), -1);
  EXPECT_EQ(t->getStoredHeight(), -1);
  EXPECT_EQ(t->getBackColor(), 0xF0F0F0u);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// Without a box and without an owner, a table named "clone" stays silent, while any other name
// reports the missing owner.
TEST_F(TableTest, TableWithoutBoxIsReportedUnlessItIsTheWorkingCopy) {
  CEntity clone("clone", false, nullptr, &counter, catalogue.get());
  EXPECT_TRUE(messages.entries().isEmpty());
  CEntity orphan("KUNDE", false, nullptr, &counter, catalogue.get());
  EXPECT_FALSE(orphan.hasBox());
  EXPECT_EQ(messages.texts(),
            QStringList({"Modul CEntity, Modul create\r\nFehler im Parameter, AOwner ist nilName: KUNDE"}));
}

// The point moves by the step while it sits on a taken station. From (10,20) with step (0,5), 20
// and 25 are taken, so it stops at 30. From (10,25) with step (3,0) it ends at (13,25).
TEST_F(TableTest, FreeStationStepsPastTakenPoints) {
  auto t = make();
  std::int64_t x = 10, y = 20;
  t->getFreeStation(x, y, 0, 5);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{10}, std::int64_t{20}));  // no stations
  t->addStation(10, 20);
  t->addStation(10, 25);
  t->getFreeStation(x, y, 0, 5);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{10}, std::int64_t{30}));
  x = 10, y = 25;
  t->getFreeStation(x, y, 3, 0);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{13}, std::int64_t{25}));
  t->ClearStations();
  x = 10, y = 20;
  t->getFreeStation(x, y, 0, 5);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{10}, std::int64_t{20}));
}

// With the question asked, "no" returns null and keeps the column. "Yes" returns the removed
// column and shifts the later columns down.
TEST_F(TableTest, DeleteAttribAsksUnlessTold) {
  auto t = make();
  CAttrib* a = column(*t, "A");
  CAttrib* b = column(*t, "B");
  messages.answerYesNo(false);
  EXPECT_EQ(t->DeleteAttrib(0, true), nullptr);
  EXPECT_EQ(t->getAttribCount(), 2);
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].text, "Wollen Sie wirklich das Attribut\r\nA\r\nlöschen");
  messages.answerYesNo(true);
  // The caller gets what was taken out.
  EXPECT_EQ(t->DeleteAttrib(0, true).get(), a);
  EXPECT_EQ(t->getAttrib(0)->getName(), "B");
  // With false no question is asked, so the entry count below stays at two.
  EXPECT_EQ(t->DeleteAttrib(0, false).get(), b);
  EXPECT_EQ(t->getAttribCount(), 0);
  EXPECT_EQ(messages.entries().size(), 2);
}

// A bad index or an unknown ID through getCAttrib_Object_ID reports a message and returns null.
// findCAttrib_Object_ID returns null silently, and moves past either end throw instead of
// reporting.
TEST_F(TableTest, ColumnAccessReportsBadIndexesAndUnknownNumbers) {
  auto t = make();
  CAttrib* a = column(*t, "A");
  CAttrib* b = column(*t, "B");
  EXPECT_EQ(t->getAttrib(2), nullptr);
  EXPECT_EQ(t->findCAttrib_Object_ID(b->getObject_ID()), b);
  EXPECT_EQ(t->findCAttrib_Object_ID(999), nullptr);
  EXPECT_EQ(t->getCAttrib_Object_ID(999), nullptr);
  EXPECT_EQ(messages.texts(),
            QStringList({"Falscher Parameter in Modul CEntity, Methode getAttrib: 2",
                         "Modul L_CEntity, Methode getCAttrib_Object_ID\r\n"
                         "Das Attribut mit der ID konnte nicht gefunden werden: 999"}));
  t->moveAttribDown(0);
  EXPECT_EQ(t->getAttrib(1), a);
  t->moveAttribUp(1);
  EXPECT_EQ(t->getAttrib(0), a);
  EXPECT_THROW(t->moveAttribUp(0), std::out_of_range);
  EXPECT_THROW(t->moveAttribDown(1), std::out_of_range);
}

// SampleTable sets both weak flags, yet version 1 reads neither and version 2 reads only the
// weak-entity flag. Fields a version lacks keep their defaults.
TEST_F(TableTest, EachRecordVersionReadsItsFieldsAndStopsAtTheRecordEnd) {
  const struct {
    std::int32_t version;
    bool weakEntity, weakByRelation;
  } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const ByteBuilder record = dbl::TableRecord(SampleTable(c.version));
    qsizetype stop = 0;
    // A trailing marker follows the record, so stop equal to the record size shows the reader
    // halts at the record's end.
    auto t = read(ByteBuilder(record).i32(0x5EED).bytes(), true, &stop);
    EXPECT_EQ(stop, record.size());
    EXPECT_EQ(t->getRecordVersion(), c.version);
    EXPECT_EQ(t->getObject_ID(), 5);
    EXPECT_EQ(t->getName(), "KUNDE");
    EXPECT_EQ(t->getKurzName(), "kunde");
    EXPECT_EQ(t->getPKName(), "PK_KUNDE");
    EXPECT_EQ(t->isWeakEntity(), c.weakEntity);
    EXPECT_EQ(t->isWeakByRelation(), c.weakByRelation);
    EXPECT_EQ(t->getBeschreibung(), "Kunden");
    EXPECT_EQ(t->getToDo(), "prüfen");
    EXPECT_EQ(t->getScriptStart(), "-- vor");
    EXPECT_EQ(t->getScriptEnde(), "-- nach");
    EXPECT_EQ(t->getTop(), 40);
    EXPECT_EQ(t->getLeft(), 60);
    EXPECT_EQ(t->getWidth(), 170);
    EXPECT_EQ(t->getHeight(), 90);
    EXPECT_EQ(t->getBackColor(), 0xDCDCDCu);
    EXPECT_EQ(t->getLinieColor(), 0x101010u);
    EXPECT_EQ(t->getHeaderColor(), 0xFF0000u);
    EXPECT_EQ(t->getPKFKColor(), 0x0000FFu);
    EXPECT_EQ(t->getAttribColor(), 0x202020u);
    EXPECT_EQ(t->getDatentypColor(), 0x303030u);
    ASSERT_EQ(t->getAttribCount(), 2);
    EXPECT_EQ(t->getAttrib(0)->getName(), "KNR");
    EXPECT_EQ(t->getAttrib(1)->getDataTypName(), "CHAR");
    EXPECT_EQ(t->getAttrib(1)->getDatentypLen1(), 40);
  }
}

// When the record gives no key name and exactly one key column exists, the name becomes PK_ plus
// that column. Foreign-key columns dropped by keepForeignKeys false still take part in this count:
// KNR and KFK make two keys and no name, while a lone KFK still gives PK_KFK.
TEST_F(TableTest, ThePrimaryKeyNameFollowsASingleKeyColumn) {
  const dbl::Attrib knr{1, "KNR", "INTEGER", 0, 0, true, true};
  const dbl::Attrib kfk{2, "KFK", "INTEGER", 0, 0, true, true, true};
  const dbl::Attrib fk{3, "FK", "INTEGER", 0, 0, false, false, true};
  const dbl::Attrib plain{4, "NAME", "CHAR", 10};
  const struct {
    const char* what;
    QString pkName;
    QList<dbl::Attrib> attribs;
    bool keepForeignKeys;
    QString expectedPK;
    QStringList kept;
  } cases[] = {
      {"one key column", "", {knr, plain}, true, "PK_KNR", {"KNR", "NAME"}},
      {"two key columns", "", {knr, kfk}, true, "", {"KNR", "KFK"}},
      {"name given", "PK_X", {knr}, true, "PK_X", {"KNR"}},
      {"no key", "", {plain}, true, "", {"NAME"}},
      {"foreign keys dropped, still counted", "", {knr, kfk, fk, plain}, false, "", {"KNR", "NAME"}},
      {"dropped key column names the key", "", {kfk, plain}, false, "PK_KFK", {"NAME"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dbl::Table table = SampleTable(3);
    table.pkName = c.pkName;
    table.attribs = c.attribs;
    auto t = read(dbl::TableRecord(table).bytes(), c.keepForeignKeys);
    EXPECT_EQ(t->getPKName(), c.expectedPK);
    QStringList names;
    for (int i = 0; i < t->getAttribCount(); ++i) names << t->getAttrib(i)->getName();
    EXPECT_EQ(names, c.kept);
  }
}

// Pasting removes every link to a relation, even from a hand-linked column, while column IDs such
// as 7 are kept.
TEST_F(TableTest, PastedTableBelongsToNoRelation) {
  dbl::Table table = SampleTable(3);
  table.attribs = {{6, "KNR", "INTEGER", 0, 0, true, true, false, 0, 31},
                   {7, "RNR", "INTEGER", 0, 0, false, false, true, 30, 0, 12, 13},
                   {8, "HAND", "INTEGER", 0, 0, false, false, true, CAttrib::kHandLinked, 0, 14, 15}};
  auto t = make("noname");
  BinReader reader(dbl::TableRecord(table).bytes());
  t->LoadFromPaste(reader);
  ASSERT_EQ(t->getAttribCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const CAttrib* a = t->getAttrib(i);
    SCOPED_TRACE(a->getName().toStdString());
    EXPECT_FALSE(a->getForeignKey());
    EXPECT_EQ(a->getRelation_ID(), 0);
    EXPECT_EQ(a->getLinkedRelation_ID(), 0);
    EXPECT_EQ(a->getForeignKey_Attrib_ID(), -1);
    EXPECT_EQ(a->getForeignKey_Entity_ID(), -1);
  }
  EXPECT_EQ(t->getAttrib(1)->getObject_ID(), 7);
}

// Reading and then writing a version 3 record gives back the identical bytes.
TEST_F(TableTest, RecordWrittenBackIsTheRecordRead) {
  const ByteBuilder record = dbl::TableRecord(SampleTable(3));
  auto t = read(record.bytes());
  BinWriter out;
  t->SaveToFile(out);
  EXPECT_EQ(out.data(), record.bytes());
}

// SaveToFile first copies the box's position and size into the stored values, which is what
// reading back then sees.
TEST_F(TableTest, WritingTakesThePositionFromTheBox) {
  auto t = make("A");
  t->setBoxPosition(33, 44);
  t->setBoxSize(120, 70);
  BinWriter out;
  t->SaveToFile(out);
  EXPECT_EQ(t->getStoredTop(), 33);
  EXPECT_EQ(t->getStoredWidth(), 120);
  auto back = read(out.data());
  EXPECT_EQ(back->getTop(), 33);
  EXPECT_EQ(back->getLeft(), 44);
  EXPECT_EQ(back->getHeight(), 70);
}

TEST_F(TableTest, ZoomMovesTheShownPositionAndTheFileKeepsTheOneAt100) {
  auto t = make("A");
  t->setBoxPosition(101, 1749);
  t->setZoom(50);
  EXPECT_EQ(std::make_pair(t->getTop(), t->getLeft()), std::make_pair(50, 874));  // halves to even
  t->setZoom(100);
  EXPECT_EQ(std::make_pair(t->getTop(), t->getLeft()), std::make_pair(100, 1748));
  t->setZoom(60);
  // setShownPosition takes coordinates at the current zoom, and changing the zoom rescales the
  // shown position.
  t->setShownPosition(600, 1749);
  t->setZoom(70);
  EXPECT_EQ(t->getLeft(), 2041);
  EXPECT_EQ(t->getTop(), 700);
  // A move on screen at 50 % stores the position at 100 %; one through the model shows scaled.
  t->setZoom(50);
  t->setShownPosition(30, 41);
  EXPECT_EQ(t->getBox().Top, 60);
  EXPECT_EQ(t->getBox().Left, 82);
  t->setTop(101);
  EXPECT_EQ(t->getTop(), 50);
  BinWriter out;
  // The file holds the values at 100 % (101 set through the model, 82 from the screen move), not
  // the shown 50.
  t->SaveToFile(out);
  auto back = read(out.data());
  EXPECT_EQ(back->getTop(), 101);
  EXPECT_EQ(back->getLeft(), 82);
}

// A version newer than 3 is refused, and so is every shortened copy of a valid record.
TEST_F(TableTest, BadRecordsRaiseTheReadError) {
  dbl::Table newer = SampleTable(3);
  newer.version = 4;
  EXPECT_THROW(read(dbl::TableRecord(newer).bytes()), IOError);
  ExpectEveryCutRaises(dbl::TableRecord(SampleTable(3)).bytes(), [&](const QByteArray& bytes) { read(bytes); });
  // A column count the rest of the file cannot hold is refused before anything is allocated.
  ByteBuilder huge;
  huge.i32(3).i32(1).str("T").str("t").str("").b(false).b(false).b(false).str("").str("").str("").str("");
  // The last field is a column count of 0x7FFFFFFF with no bytes left to hold such columns.
  huge.i32(0).i32(0).i32(0).i32(0).i32(0x7FFFFFFF);
  EXPECT_THROW(read(huge.bytes()), IOError);
}

// The clone gets new column objects carrying the source's IDs and flags. It stays without a box,
// because it was built without one.
TEST_F(TableTest, AssignCopiesDataAndColumnsButNotTheBox) {
  auto source = make("QUELLE");
  source->setPKName("PK_Q");
  source->setWeakEntity(true);
  source->setBeschreibung("b");
  source->setScriptEnde("e");
  CAttrib* a = column(*source, "A");
  a->setPrimaryKey(true);
  source->setBoxPosition(5, 6);
  BinWriter sink;
  // Saving first sets the stored top to 5, so the check below shows Assign copies the stored
  // position.
  source->SaveToFile(sink);  // takes the position from the box

  CEntity clone("clone", false, nullptr, &counter, catalogue.get());
  clone.Assign(*source);
  EXPECT_EQ(clone.getName(), "QUELLE");
  EXPECT_EQ(clone.getObject_ID(), source->getObject_ID());
  EXPECT_EQ(clone.getKurzName(), "quelle");
  EXPECT_EQ(clone.getPKName(), "PK_Q");
  EXPECT_TRUE(clone.isWeakEntity());
  EXPECT_EQ(clone.getScriptEnde(), "e");
  EXPECT_EQ(clone.getStoredTop(), 5);
  EXPECT_FALSE(clone.hasBox());
  ASSERT_EQ(clone.getAttribCount(), 1);
  EXPECT_NE(clone.getAttrib(0), a);
  EXPECT_EQ(clone.getAttrib(0)->getObject_ID(), a->getObject_ID());
  EXPECT_TRUE(clone.getAttrib(0)->getPrimaryKey());
}
