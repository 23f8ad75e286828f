/*
 * Tests type-name lookup and display names, the number counter, the reset of the ten relation
 * slots and the folder settings read at start.
 */
#include <gtest/gtest.h>

#include <climits>

#include "frame/Helpers.h"
#include "frame/Records.h"
#include "platform/IOError.h"

TEST(Records, TypeCodeNames) {
  struct Case { const char* name; int code; };
  // Lower case, empty and leading-blank names all give 5, so only the exact names are recognised.
  const Case cases[] = {{"T_INT", 1},  {"T_UNIQUE", 15}, {"T_MEMO", 17},   {"T_COMPUTED_BY", 13},
                        {"t_int", 5},  {"", 5},          {" T_INT", 5},    {"T_INT_N", 2}};
  for (const Case& c : cases) EXPECT_EQ(DataTypNameToCode(QString::fromLatin1(c.name)), c.code) << c.name;
  EXPECT_EQ(DataTypDisplayNames()[13], QStringLiteral("Computed By"));
  EXPECT_EQ(DataTypDisplayNames()[4], QStringLiteral("Numerik"));
}

TEST(Records, CounterHandsOutNumbersAndRefusesToWrap) {
  CCounter c;
  EXPECT_EQ(c.getNext(), 1);
  EXPECT_EQ(c.getNext(), 2);
  EXPECT_EQ(c.getNext(), 3);
  c.setValue(41);
  EXPECT_EQ(c.getNext(), 42);
  c.setValue(7);
  EXPECT_EQ(c.getNext(), 8);
  // getNext returns the stored value plus one and keeps it. At INT_MAX it throws OverflowError
  // instead of wrapping and leaves the value unchanged.
  c.setValue(INT_MAX - 1);
  EXPECT_EQ(c.getNext(), INT_MAX);
  EXPECT_THROW(c.getNext(), OverflowError);
  EXPECT_EQ(c.getValue(), INT_MAX);
}

TEST(Records, MultiRelationStartValues) {
  TMultiRelation10 m;
  m[4].VerbPhrase = "hat";
  m[10].Cardinality = 0;
  m[1].Entity_ID = 9;
  InitMultiRelation10(m);
  // Every slot from 1 to 10 is reset to an empty phrase, 2 and 0, whatever it held before.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m[i], (TMultiRelation{QString(), 2, 0})) << i;
}

TEST(Records, FolderSettingsAtStart) {
  struct Case { const char* stored; QString expected; };
  const Case cases[] = {
      {nullptr, ProgDir + "dbs/"},
      {"", ProgDir + "dbs/"},
      {"/daten/modelle", "/daten/modelle/"},
      {"/daten/modelle/", "/daten/modelle/"},
  };
  for (const Case& c : cases) {
    if (c.stored) WriteRegString(kRegKey, "DBSPath", QString::fromLatin1(c.stored));
    InitFolderSettings();
    // A missing or empty DBSPath falls back to ProgDir + "dbs/"; a given path gains a trailing
    // slash only if it lacks one.
    EXPECT_EQ(DBSDir, c.expected) << (c.stored ? c.stored : "(absent)");
    EXPECT_EQ(DefDir, ProgDir + "def/");
  }
}
