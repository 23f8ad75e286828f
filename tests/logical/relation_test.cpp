/*
 * Tests CRelation on its own: how names are upper-cased, the values a new relation starts with,
 * the fixed store of 100 parent/child attribute-ID pairs, and reading and writing its file record.
 * Every relation here is built without a project and takes its object ID from the fixture's
 * counter. Problems the relation reports go to a RecordingMessageService, so each test reads the
 * recorded texts instead of seeing a dialog. Malformed records are expected to throw IOError. A
 * final test checks the column name FreeCopyName proposes when a key column is copied into a
 * table.
 */
#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Project.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/CutShort.h"

using L::CRelation;

namespace {

// Each test gets a fresh fixture, so the recorded messages and the counter both start empty for
// every test.
class RelationTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  CCounter counter;
  // The null first argument means the relation belongs to no project. Every call draws its object
  // ID from the same counter, so the next relation made gets the next number.
  CRelation make(const QString& name = "R") { return CRelation(nullptr, name, &counter); }
};

// Every field gets its own distinct value, so a field read into the wrong place shows up in some
// expectation. The version argument picks the record layout that dbl::RelationRecord writes.
dbl::Relation SampleRelation(std::int32_t version) {
  dbl::Relation r;
  r.version = version;
  r.id = 77;
  r.name = "KUNDE_AUFTRAG";
  r.fkName = "FK_KUNDE_AUFTRAG";
  r.verb = "erteilt";
  r.inversVerb = "wird erteilt von";
  r.parentCard = 1;
  r.childCard = 2;
  // The load test expects getWeakRelation to be true only for version 2. A version 1 record
  // therefore leaves the relation's default of false even though this field is set.
  r.weak = true;
  r.selfPos = 3;
  r.identify = 1;
  r.onDelete = 1;
  r.onUpdate = 2;
  r.beschreibung = "Beschreibung";
  r.toDo = "offen";
  r.parentId = 10;
  r.childId = 20;
  // A count of 2 makes only slots 0 and 1 live. Slot 2 still holds a pair. The round-trip test
  // writes it back byte for byte, which shows that saving keeps stale slots unchanged.
  r.count = 2;
  r.pairSlots[0] = {11, 21};
  r.pairSlots[1] = {12, 22};
  r.pairSlots[2] = {13, 23};  // left over from a removed pair
  r.pkTransfer = true;
  return r;
}

}  // namespace

// Both the constructor and setFK_Name upper-case their argument. Non-ASCII letters are upper-cased
// as well: "größe_ä" becomes "GRÖßE_Ä", and ß stays a single ß.
TEST_F(RelationTest, NamesAreKeptInUpperCaseByTheCodePage) {
  const struct {
    QString given, name;
  } cases[] = {{"bestellt", "BESTELLT"}, {"fk_kunde", "FK_KUNDE"}, {"fk_größe_ä", "FK_GRÖßE_Ä"}};
  for (const auto& c : cases) {
    CRelation r = make(c.given);
    EXPECT_EQ(r.getName(), c.name);
    r.setFK_Name(c.given);
    EXPECT_EQ(r.getFK_Name(), c.name);
  }
}

// With the counter at 41 the new relation gets ID 42, so construction takes the counter's next
// value. Note the defaults: child cardinality is 3, not 0, and the self-relation position starts
// at 1.
TEST_F(RelationTest, NewRelationHasItsDefaultsAndTheNextNumber) {
  counter.setValue(41);
  CRelation r = make();
  EXPECT_EQ(r.getObject_ID(), 42);
  EXPECT_EQ(r.getTyp(), L::kTypRelation);
  EXPECT_EQ(r.getParentCardinality(), 0);
  EXPECT_EQ(r.getChildCardinality(), 3);
  EXPECT_EQ(r.getRelationIdentify(), 0);
  EXPECT_EQ(r.getSelfRelationPos(), 1);
  EXPECT_FALSE(r.getWeakRelation());
  EXPECT_FALSE(r.getPKTransfer());
  EXPECT_EQ(r.getAttrib_ID_Count(), 0);
}

// Pairs 0 to 99 are taken without any message. The 101st call is dropped: the count stays 100 and
// the last child ID is still 1099 from i = 99. Exactly one message is recorded, with its two lines
// joined by "\r\n".
TEST_F(RelationTest, HundredPairsFitAndTheNextIsRefused) {
  CRelation r = make();
  for (int i = 0; i < 100; ++i) r.add_Attrib_ID(i, 1000 + i);
  EXPECT_TRUE(messages.entries().isEmpty());
  r.add_Attrib_ID(500, 600);
  EXPECT_EQ(r.getAttrib_ID_Count(), 100);
  EXPECT_EQ(r.getChild_Attrib_ID(99), 1099);
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].text,
            "Der Index übersteigt das Array in Modul Relation, Methode add_Attrib_ID\r\n"
            "Maximal sind 100 Fremdschlüssel-Attribute erlaubt");
}

// Deleting index 0 from (1,11),(2,12),(3,13) leaves (2,12),(3,13). Indices 2 (equal to the count)
// and -1 are silently ignored here, whereas an out-of-range getter records a message.
TEST_F(RelationTest, DeletingAPairMovesTheLaterOnesUp) {
  CRelation r = make();
  r.add_Attrib_ID(1, 11);
  r.add_Attrib_ID(2, 12);
  r.add_Attrib_ID(3, 13);
  r.delete_Attrib_ID(0);
  ASSERT_EQ(r.getAttrib_ID_Count(), 2);
  EXPECT_EQ(r.getParent_Attrib_ID(0), 2);
  EXPECT_EQ(r.getChild_Attrib_ID(1), 13);
  r.delete_Attrib_ID(2);  // outside the count: ignored
  r.delete_Attrib_ID(-1);
  EXPECT_EQ(r.getAttrib_ID_Count(), 2);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// With one pair stored, both index 1 and index -1 are out of range. Each getter returns 0 and
// records a message that names its own method.
TEST_F(RelationTest, PairIndexOutsideTheCountIsReportedAndGivesZero) {
  CRelation r = make();
  r.add_Attrib_ID(5, 6);
  EXPECT_EQ(r.getParent_Attrib_ID(1), 0);
  EXPECT_EQ(r.getChild_Attrib_ID(-1), 0);
  EXPECT_EQ(messages.texts(),
            QStringList({"Der Index übersteigt die Anzahl der Attribute in Modul Relation, Methode getParent_Attrib_ID",
                         "Der Index übersteigt die Anzahl der Attribute in Modul Relation, Methode getChild_Attrib_ID"}));
}

TEST_F(RelationTest, EachRecordVersionReadsItsFieldsAndStopsAtTheRecordEnd) {
  for (const std::int32_t version : {1, 2}) {
    SCOPED_TRACE(version);
    const ByteBuilder record = dbl::RelationRecord(SampleRelation(version));
    // An extra 32-bit value follows the record. If the reader ends exactly at the record's size,
    // LoadFromFile stopped at the record end and did not read into what follows.
    BinReader reader(ByteBuilder(record).i32(0x5EED).bytes());
    CRelation r = make();
    r.LoadFromFile(reader);
    EXPECT_EQ(reader.pos(), record.size());
    EXPECT_EQ(r.getObject_ID(), 77);
    EXPECT_EQ(r.getName(), "KUNDE_AUFTRAG");
    EXPECT_EQ(r.getFK_Name(), "FK_KUNDE_AUFTRAG");
    EXPECT_EQ(r.getVerbPhrase(), "erteilt");
    EXPECT_EQ(r.getInversVerbPhrase(), "wird erteilt von");
    EXPECT_EQ(r.getParentCardinality(), 1);
    EXPECT_EQ(r.getChildCardinality(), 2);
    EXPECT_EQ(r.getWeakRelation(), version > 1);
    EXPECT_EQ(r.getSelfRelationPos(), 3);
    EXPECT_EQ(r.getRelationIdentify(), 1);
    EXPECT_EQ(r.getOnDelete(), 1);
    EXPECT_EQ(r.getOnUpdate(), 2);
    EXPECT_EQ(r.getBeschreibung(), "Beschreibung");
    EXPECT_EQ(r.getToDo(), "offen");
    EXPECT_EQ(r.getParentEntity_ID(), 10);
    EXPECT_EQ(r.getChildEntity_ID(), 20);
    ASSERT_EQ(r.getAttrib_ID_Count(), 2);
    EXPECT_EQ(r.getParent_Attrib_ID(1), 12);
    EXPECT_EQ(r.getChild_Attrib_ID(1), 22);
    EXPECT_TRUE(r.getPKTransfer());
  }
}

// Loading a version 2 record and saving it again must give the same bytes, including the unused
// slot 2 and all slots up to 100.
TEST_F(RelationTest, RecordWrittenBackKeepsAllHundredSlots) {
  const ByteBuilder record = dbl::RelationRecord(SampleRelation(2));
  BinReader reader(record.bytes());
  CRelation r = make();
  r.LoadFromFile(reader);
  BinWriter out;
  r.SaveToFile(out);
  EXPECT_EQ(out.data(), record.bytes());
}

// The expected record starts from a default dbl::Relation with only the ID, name, count and first
// pair set. The saved record still has room for all 100 slots, however few pairs are in use.
TEST_F(RelationTest, RecordWithOnePairStillHoldsHundredSlots) {
  CRelation r = make("A_B");
  r.add_Attrib_ID(3, 4);
  BinWriter out;
  r.SaveToFile(out);
  dbl::Relation expected;
  expected.id = r.getObject_ID();
  expected.name = "A_B";
  expected.count = 1;
  expected.pairSlots[0] = {3, 4};
  EXPECT_EQ(out.data(), dbl::RelationRecord(expected).bytes());
}

TEST_F(RelationTest, BadRecordsRaiseTheReadError) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  dbl::Relation newer = SampleRelation(2);
  newer.version = 3;
  dbl::Relation tooMany = SampleRelation(2);
  tooMany.count = 101;
  dbl::Relation negative = SampleRelation(2);
  negative.count = -1;
  QList<Case> cases = {{"newer version", dbl::RelationRecord(newer).bytes()},
                       {"count above 100", dbl::RelationRecord(tooMany).bytes()},
                       {"negative count", dbl::RelationRecord(negative).bytes()}};
  // Each read builds a new relation, so a record that throws leaves nothing behind for the next
  // case.
  auto read = [&](const QByteArray& bytes) {
    BinReader reader(bytes);
    CRelation r = make();
    r.LoadFromFile(reader);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(read(c.bytes), IOError);
  }
  ExpectEveryCutRaises(dbl::RelationRecord(SampleRelation(2)).bytes(), read);
}

// The name a key column's copy proposes in a table: its own where free, else the source's short
// name in front, then numbered; names compared with ASCII case folded and cut to the maximum.
TEST(KeyCopyNameTest, TheFirstFreeOfOwnPrefixedAndNumbered) {
  // Worked case "cut to the maximum" with a maximum of 13: "MITARBEI_MITNR" is cut to
  // "MITARBEI_MITN", which is taken. Adding "_2" shortens the base so the total stays 13, giving
  // "MITARBEI_MI_2". In the case "begins with the prefix", the name gets no second prefix and goes
  // straight to "_2".
  const struct {
    const char* what;
    QStringList columns;
    const char* name;
    std::int32_t maxLength;
    const char* proposed;
  } cases[] = {
      {"free", {"NAME"}, "MITNR", 31, "MITNR"},
      {"taken", {"MITNR", "NAME"}, "MITNR", 31, "MITARBEI_MITNR"},
      {"taken in another case", {"mitnr"}, "MITNR", 31, "MITARBEI_MITNR"},
      {"prefixed taken", {"MITNR", "Mitarbei_Mitnr"}, "MITNR", 31, "MITARBEI_MITNR_2"},
      {"numbered taken", {"MITNR", "MITARBEI_MITNR", "MITARBEI_MITNR_2"}, "MITNR", 31, "MITARBEI_MITNR_3"},
      {"begins with the prefix", {"MITARBEI_NR"}, "MITARBEI_NR", 31, "MITARBEI_NR_2"},
      {"cut to the maximum", {"MITNR", "MITARBEI_MITN"}, "MITNR", 13, "MITARBEI_MI_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own project and table, so columns from one case never reach another. The
    // prefix "MITARBEI" is passed in explicitly and is not taken from the table's name.
    L::CProject project;
    L::CEntity table("MITARBEITER", false, &project, project.getCounter());
    for (const QString& name : c.columns) {
      table.addAttrib(std::make_unique<L::CAttrib>(project.getDataBase_TypListe(), name, project.getCounter()));
    }
    EXPECT_EQ(L::FreeCopyName(table, c.name, "MITARBEI", c.maxLength), c.proposed);
  }
}
