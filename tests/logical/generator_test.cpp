/*
 * Tests CGenerator's defaults and its record, read by LoadFromFile and written by SaveToFile.
 * GeneratorRecord builds one with ByteBuilder as version, name, start value, description and to-do
 * text; the tests use it for a round trip, every truncation and an unknown version.
 */
#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_CGenerator.h"
#include "platform/IOError.h"
#include "support/ByteBuilder.h"
#include "support/CutShort.h"

using L::CGenerator;

namespace {
QByteArray GeneratorRecord(std::int32_t version) {
  return ByteBuilder().i32(version).str("GEN_KUNDE").i32(-20).str("").str("Start prüfen").bytes();
}
}  // namespace

TEST(Generator, NewGeneratorStartsAtZero) {
  CCounter counter;
  counter.setValue(7);
  CGenerator g("GEN_", nullptr, &counter);
  EXPECT_EQ(g.getTyp(), 4);
  // The id comes from the counter: set to 7, the new generator takes 8.
  EXPECT_EQ(g.getObject_ID(), 8);
  EXPECT_EQ(g.getStart(), 0);
  EXPECT_EQ(g.getBeschreibung(), "");
  EXPECT_EQ(g.getToDo(), "Noch zu erledigen");
  EXPECT_EQ(g.getGeneratorList(), nullptr);
}

TEST(Generator, RecordReadsToItsEndKeepsTheDrawnNumberAndWritesBackTheSameBytes) {
  CCounter counter;
  CGenerator g("noname-loadfromfile", nullptr, &counter);
  const QByteArray bytes = GeneratorRecord(1);
  // The extra byte after the record shows the reader stops at the record's end.
  BinReader reader(bytes + QByteArray("\x7f", 1));
  g.LoadFromFile(reader);
  EXPECT_EQ(reader.pos(), bytes.size());
  // The id drawn at construction stays; the record holds none.
  EXPECT_EQ(g.getObject_ID(), 1);
  EXPECT_EQ(g.getName(), "GEN_KUNDE");
  EXPECT_EQ(g.getStart(), -20);
  EXPECT_EQ(g.getBeschreibung(), "");
  EXPECT_EQ(g.getToDo(), "Start prüfen");

  BinWriter writer;
  g.SaveToFile(writer);
  EXPECT_EQ(writer.data(), bytes);
}

TEST(Generator, DamagedRecordsRaise) {
  CCounter counter;
  ExpectEveryCutRaises(GeneratorRecord(1), [&](const QByteArray& bytes) {
    CGenerator g("G", nullptr, &counter);
    BinReader reader(bytes);
    g.LoadFromFile(reader);
  });
  CGenerator g("G", nullptr, &counter);
  BinReader newer(GeneratorRecord(2));
  // Version 2 is refused with IOError.
  EXPECT_THROW(g.LoadFromFile(newer), IOError);
}
