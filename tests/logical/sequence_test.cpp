/*
 * Checks the sequence model: its defaults, reading a file record and writing the same bytes back,
 * and raising IOError on damaged records or on version 2. SequenceRecord builds the record in file
 * order: version, name, start, step, minimum, maximum, the cycle, cache and order flags, then
 * description and to-do.
 */
#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_CSequenz.h"
#include "platform/IOError.h"
#include "support/ByteBuilder.h"
#include "support/CutShort.h"

using L::CSequenz;

namespace {
QByteArray SequenceRecord(std::int32_t version) {
  return ByteBuilder()
      .i32(version).str("SEQ_KUNDE").i32(1000).i32(5).i32(-1).i32(-999)
      .b(true).b(false).b(true).str("Kunden").str("")
      .bytes();
}
}  // namespace

// A counter at 3 gives the new sequence object ID 4, so construction draws the next number from
// the counter.
TEST(Sequence, NewSequenceHasStepOneAndNoLimits) {
  CCounter counter;
  counter.setValue(3);
  CSequenz s("SEQ_", nullptr, &counter);
  EXPECT_EQ(s.getTyp(), 5);
  EXPECT_EQ(s.getObject_ID(), 4);
  EXPECT_EQ(s.getStart(), 0);
  EXPECT_EQ(s.getStep(), 1);
  EXPECT_EQ(s.getMin(), -1);
  EXPECT_EQ(s.getMax(), -1);
  EXPECT_FALSE(s.getCycle() || s.getCache() || s.getOrder());
  EXPECT_EQ(s.getBeschreibung(), "");
  EXPECT_EQ(s.getToDo(), "Noch zu erledigen");
  EXPECT_EQ(s.getSequenzList(), nullptr);
}

// The extra byte after the record must stay unread, so reading stops at the record's end. The
// record holds no object ID, and the sequence keeps the 1 it drew from the fresh counter.
TEST(Sequence, RecordReadsToItsEndKeepsTheDrawnNumberAndWritesBackTheSameBytes) {
  CCounter counter;
  CSequenz s("noname-loadfromfile", nullptr, &counter);
  const QByteArray bytes = SequenceRecord(1);
  BinReader reader(bytes + QByteArray("\x7f", 1));
  s.LoadFromFile(reader);
  EXPECT_EQ(reader.pos(), bytes.size());
  EXPECT_EQ(s.getObject_ID(), 1);
  EXPECT_EQ(s.getName(), "SEQ_KUNDE");
  EXPECT_EQ(s.getStart(), 1000);
  EXPECT_EQ(s.getStep(), 5);
  EXPECT_EQ(s.getMin(), -1);
  EXPECT_EQ(s.getMax(), CSequenz::kMaxIntValue);
  EXPECT_TRUE(s.getCycle());
  EXPECT_FALSE(s.getCache());
  EXPECT_TRUE(s.getOrder());
  EXPECT_EQ(s.getBeschreibung(), "Kunden");
  EXPECT_EQ(s.getToDo(), "");

  BinWriter writer;
  s.SaveToFile(writer);
  EXPECT_EQ(writer.data(), bytes);
}

// The helper gets the full record and a loader for each damaged form. A whole record with version
// 2 must also raise IOError.
TEST(Sequence, DamagedRecordsRaise) {
  CCounter counter;
  ExpectEveryCutRaises(SequenceRecord(1), [&](const QByteArray& bytes) {
    CSequenz s("S", nullptr, &counter);
    BinReader reader(bytes);
    s.LoadFromFile(reader);
  });
  CSequenz s("S", nullptr, &counter);
  BinReader newer(SequenceRecord(2));
  EXPECT_THROW(s.LoadFromFile(newer), IOError);
}
