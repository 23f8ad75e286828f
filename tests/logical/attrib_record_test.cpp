/*
 * Tests how CAttrib reads and writes its binary attribute record. Each record version from 1 to 5,
 * built by AttribRecord, is read through BinReader, and SaveToFile through BinWriter writes it
 * back as version 5. The fixture gives every test a fresh attribute tied to a full type catalogue
 * and a counter, plus a RecordingMessageService whose entries show which loads reported a problem.
 * Further cases cover round trips, an unknown type name, loading from paste, and cut or oversized
 * input that must raise IOError.
 */
#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/attrib_records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/object_catalog.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"
#include "support/CutShort.h"

using L::CAttrib;

namespace {

class AttribFile : public ::testing::Test {
 protected:
  // Collects the messages raised during loads; tests check it to tell a clean load from one that
  // reported a problem.
  RecordingMessageService messages;
  std::unique_ptr<L::CDataBase_TypListe> catalogue = MakeFullCatalog();
  CCounter counter;
  // Each call builds a new attribute named Dummy over the same catalogue and counter, so no case
  // sees fields left by an earlier load.
  std::unique_ptr<CAttrib> fresh() { return std::make_unique<CAttrib>(catalogue.get(), "Dummy", &counter); }
};

}  // namespace

TEST_F(AttribFile, EachVersionReadsItsFieldsAndStopsAtTheRecordEnd) {
  struct Case {
    std::int32_t version;
    std::int32_t fkAttrib, fkEntity;
    std::int32_t computedIndex, computedCode, computedLen1, computedLen2;
    bool identity, autoIncrement;
    std::int32_t start, increment;
  };
  const Case cases[] = {
      {1, -1, -1, -1, -1, 0, 0, false, false, 0, 0},
      {2, 41, 42, -1, -1, 0, 0, false, false, 0, 0},
      {3, 41, 42, -1, -1, 0, 0, true, false, 100, 10},
      {4, 41, 42, 0, T_INT, 4, 1, true, false, 100, 10},
      {5, 41, 42, 0, T_INT, 4, 1, true, true, 100, 10},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = AttribRecord(c.version);
    // The extra 0x7f byte sits after the record; comparing pos() with the record size proves that
    // the loader, for every version, neither stops short nor reads past the record end.
    BinReader reader(bytes + QByteArray("\x7f", 1));
    auto a = fresh();
    a->LoadFromFile(reader);
    SCOPED_TRACE(c.version);
    EXPECT_EQ(reader.pos(), bytes.size());
    // Whatever version was read, the loaded attribute reports version 5.
    EXPECT_EQ(a->getRecordVersion(), 5);
    EXPECT_EQ(a->getObject_ID(), 77);
    EXPECT_EQ(a->getName(), "KNR");
    EXPECT_EQ(a->getRelation_ID(), 12);
    EXPECT_EQ(a->getLinkedRelation_ID(), 13);
    EXPECT_EQ(a->getDataTypName(), "DECIMAL");
    EXPECT_EQ(a->getDataTypID(), T_NUMERIC);
    EXPECT_TRUE(a->getDomain());
    EXPECT_EQ(a->getDomainName(), "FLOAT");  // the entry at the position of the type code
    EXPECT_EQ(a->getDatentypLen1(), 9);
    EXPECT_EQ(a->getDatentypLen2(), 2);
    EXPECT_TRUE(a->getNotNull() && a->getPrimaryKey() && a->getForeignKey());
    // Version 1 has no foreign-key numbers, so they stay -1; from version 2 on they read as 41 and
    // 42.
    EXPECT_EQ(a->getForeignKey_Attrib_ID(), c.fkAttrib);
    EXPECT_EQ(a->getForeignKey_Entity_ID(), c.fkEntity);
    EXPECT_TRUE(a->getHasDefault());
    EXPECT_EQ(a->getDefaultInt(), -5);
    EXPECT_EQ(a->getDefaultFloat(), 2.5);
    EXPECT_EQ(a->getDefaultStr(), "O'Neil");
    EXPECT_EQ(a->getDefaultNumeric(), 3.25);
    EXPECT_EQ(a->getFormel(), "A+B");
    // The computed-by type appears only from version 4 on; earlier records leave index -1, code -1
    // and both lengths 0.
    EXPECT_EQ(a->getDataTypIndexComputedBy(), c.computedIndex);
    EXPECT_EQ(a->getDataTypIDComputedBy(), c.computedCode);
    EXPECT_EQ(a->getDatentypLen1ComputedBy(), c.computedLen1);
    EXPECT_EQ(a->getDatentypLen2ComputedBy(), c.computedLen2);
    // Identity, with start 100 and increment 10, is read from version 3 on; auto-increment only
    // from version 5.
    EXPECT_EQ(a->getIdentity(), c.identity);
    EXPECT_EQ(a->getAutoIncrement(), c.autoIncrement);
    EXPECT_EQ(a->getIdentityStart(), c.start);
    EXPECT_EQ(a->getIdentityIncrement(), c.increment);
    EXPECT_TRUE(a->getCheck());
    EXPECT_EQ(a->getCheckName(), "CC_KNR");
    EXPECT_EQ(a->getCheckText(), "CHECK (KNR>0)");
    EXPECT_TRUE(a->getUnique());
    EXPECT_EQ(a->getUniqueName(), "UC_KNR");
    EXPECT_EQ(a->getBeschreibung(), "Nummer");
    EXPECT_EQ(a->getToDo(), "Pruefen");
  }
  // None of the five loads may log a message.
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(AttribFile, WriterWritesVersionFiveByteForByte) {
  BinReader reader(AttribRecord(5));
  auto a = fresh();
  a->LoadFromFile(reader);
  BinWriter writer;
  a->SaveToFile(writer);
  // Saving a loaded version 5 record must give back the same bytes, so the writer keeps the
  // reader's field order and encoding.
  EXPECT_EQ(writer.data(), AttribRecord(5));
}

TEST_F(AttribFile, OlderRecordIsWrittenBackAsVersionFive) {
  BinReader reader(AttribRecord(1));
  auto a = fresh();
  a->LoadFromFile(reader);
  BinWriter writer;
  a->SaveToFile(writer);
  // Version 1 lacks the foreign-key numbers (-1), the computed-by type and the numbering.
  ByteBuilder expected;
  expected.i32(5).i32(77).str("KNR").i32(12).i32(13).str("DECIMAL").b(true).i32(9).i32(2);
  expected.b(true).b(true).b(true).i32(-1).i32(-1);
  expected.i32(6).b(true).i32(-5).f64(2.5).str("O'Neil").f64(3.25).str("A+B");
  // Fields missing from version 1 are written with default values: an empty string and two zeros,
  // two false flags, then two zeros.
  expected.str("").i32(0).i32(0).b(false).b(false).i32(0).i32(0);
  expected.b(true).str("CC_KNR").str("CHECK (KNR>0)").b(true).str("UC_KNR").str("Nummer").str("Pruefen");
  expected.i32(0).i32(0).i32(0);
  EXPECT_EQ(writer.data(), expected.bytes());
}

TEST_F(AttribFile, WriteAndReadBackKeepsEveryFieldButTheWideDefault) {
  auto source = fresh();
  source->setName("Größe");
  source->setDBS_DataTyp("MONEY", 0, 0);
  source->setDBS_DataTyp2("FLOAT", 8, 3);
  source->setDefaultStr("1€");
  // This 64-bit default does not survive the file and reads back as 0, the one field the round
  // trip does not keep.
  source->setDefaultInt64(123);
  source->setForeignKey_Attrib_ID(5);
  // kHandLinked reads back as -999.
  source->setRelation_ID(CAttrib::kHandLinked);
  source->setAutoIncrement(true);
  BinWriter writer;
  source->SaveToFile(writer);

  BinReader reader(writer.data());
  auto back = fresh();
  back->LoadFromFile(reader);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(back->getName(), "Größe");
  EXPECT_EQ(back->getObject_ID(), source->getObject_ID());
  EXPECT_EQ(back->getDataTypName(), "MONEY");
  EXPECT_EQ(back->getDataTypIDComputedBy(), T_FLOAT);
  EXPECT_EQ(back->getDatentypLen1ComputedBy(), 8);
  EXPECT_EQ(back->getDefaultStr(), "1€");
  EXPECT_EQ(back->getDefaultInt64(), 0);
  EXPECT_EQ(back->getForeignKey_Attrib_ID(), 5);
  EXPECT_EQ(back->getRelation_ID(), -999);
  EXPECT_TRUE(back->getAutoIncrement());
  BinWriter again;
  back->SaveToFile(again);
  // Saving the reloaded attribute again must give the first bytes, so a second round trip changes
  // nothing.
  EXPECT_EQ(again.data(), writer.data());
}

TEST_F(AttribFile, UnknownTypeNameFallsBackAndTheRecordStaysReadable) {
  const QByteArray bytes = AttribRecord(5, "TINYTEXT");
  BinReader reader(bytes);
  auto a = fresh();
  a->LoadFromFile(reader);
  EXPECT_EQ(reader.pos(), bytes.size());
  // The unknown name is replaced by VARCHAR with type T_STRING; the length 9 from the record is
  // kept, and exactly one message names the module, the method and the bad type.
  EXPECT_EQ(a->getDataTypName(), "VARCHAR");
  EXPECT_EQ(a->getDataTypID(), T_STRING);
  EXPECT_EQ(a->getDatentypLen1(), 9);
  EXPECT_EQ(messages.texts(),
            QStringList{"Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: TINYTEXT"});
}

TEST_F(AttribFile, PasteDropsTheForeignKeyLinkAndTheRelationNumbers) {
  BinReader reader(AttribRecord(5));
  auto a = fresh();
  // LoadFromPaste reads the whole record as LoadFromFile does, but it drops the foreign-key flag,
  // sets both foreign-key numbers to -1 and both relation numbers to 0, while the object id,
  // primary key and unique name stay.
  a->LoadFromPaste(reader);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(a->getForeignKey());
  EXPECT_EQ(a->getForeignKey_Attrib_ID(), -1);
  EXPECT_EQ(a->getForeignKey_Entity_ID(), -1);
  EXPECT_EQ(a->getRelation_ID(), 0);
  EXPECT_EQ(a->getLinkedRelation_ID(), 0);
  EXPECT_EQ(a->getObject_ID(), 77);
  EXPECT_TRUE(a->getPrimaryKey());
  EXPECT_EQ(a->getUniqueName(), "UC_KNR");
}

TEST_F(AttribFile, DamagedRecordsRaise) {
  // Cut anywhere, in every version.
  for (std::int32_t version = 1; version <= 5; ++version) {
    SCOPED_TRACE(version);
    // Each version's full record and a loader go to ExpectEveryCutRaises; every shortened input it
    // makes must cause LoadFromFile to throw.
    ExpectEveryCutRaises(AttribRecord(version), [&](const QByteArray& bytes) {
      BinReader reader(bytes);
      fresh()->LoadFromFile(reader);
    });
  }
  // A newer version than the program writes.
  {
    QByteArray bytes = AttribRecord(5);
    // Overwriting the first byte of the leading version number makes it read as 6.
    bytes[0] = 6;
    BinReader reader(bytes);
    EXPECT_THROW(fresh()->LoadFromFile(reader), IOError);
  }
  // A name length far beyond the file.
  {
    // A name length of 0x7fffffff followed by only three bytes must raise IOError rather than
    // load.
    const QByteArray bytes = ByteBuilder().i32(5).i32(77).i32(0x7fffffff).raw("KNR").bytes();
    BinReader reader(bytes);
    EXPECT_THROW(fresh()->LoadFromFile(reader), IOError);
  }
}
