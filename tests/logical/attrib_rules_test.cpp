/*
 * Checks two free rules of the attribute model against tables of cases. The first test covers
 * which length fields a type code enables, with their preset total and scale, and which slot a
 * default is read into. The second covers which catalogue entry a column name's left part leads
 * to. Each row is traced by its code or name, so a failing row says which case broke.
 */
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/model/L_AttribRules.h"
#include "logical/object_catalog.h"
#include "support/QStringPrinter.h"

// Rows give one per type-code constant plus 0, 18 and -1, which expect no length change and the
// BadCode slot.
TEST(AttribRules, LengthFieldsAndDefaultSlotsCoverEveryCode) {
  const struct {
    std::int32_t code;
    bool change, totalEnabled, scaleEnabled;
    std::int32_t total, scale;
    DefaultEntry::Slot slot;
  } cases[] = {
      {T_INT, true, false, false, 0, 0, DefaultEntry::Int},
      {T_INT_N, true, true, false, 10, 0, DefaultEntry::Int},
      {T_FLOAT, true, false, false, 0, 0, DefaultEntry::Float},
      {T_NUMERIC, true, true, true, 7, 2, DefaultEntry::Numeric},
      {T_STRING, true, true, false, 50, 0, DefaultEntry::Str},
      {T_VSTRING, true, true, false, 50, 0, DefaultEntry::Str},
      {T_DATE, true, false, false, 0, 0, DefaultEntry::Str},
      {T_TIME, true, false, false, 0, 0, DefaultEntry::Str},
      {T_DATETIME, true, false, false, 0, 0, DefaultEntry::Str},
      {T_CURRENCY, false, false, false, 0, 0, DefaultEntry::Str},
      {T_BOOL, true, false, false, 0, 0, DefaultEntry::Str},
      {T_BLOB, true, false, false, 0, 0, DefaultEntry::Keep},
      {T_COMPUTED_BY, true, false, false, 0, 0, DefaultEntry::Keep},
      {T_COUNTER, true, false, false, 0, 0, DefaultEntry::BadCode},
      {T_UNIQUE, true, false, false, 0, 0, DefaultEntry::BadCode},
      {T_IMAGE, true, false, false, 0, 0, DefaultEntry::BadCode},
      {T_MEMO, true, false, false, 0, 0, DefaultEntry::Str},
      {0, false, false, false, 0, 0, DefaultEntry::BadCode},
      {18, false, false, false, 0, 0, DefaultEntry::BadCode},
      {-1, false, false, false, 0, 0, DefaultEntry::BadCode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const LengthFields f = LengthFieldsFor(c.code, L::kStringLengthLimit);
    EXPECT_EQ(f.change, c.change);
    // Total, scale and their enabled flags are compared only where change is true, so rows with
    // change false leave those columns unchecked.
    if (f.change) {
      EXPECT_EQ(f.totalEnabled, c.totalEnabled);
      EXPECT_EQ(f.scaleEnabled, c.scaleEnabled);
      EXPECT_EQ(f.total, c.total);
      EXPECT_EQ(f.scale, c.scale);
    }
    // Every code is read with total 10, scale 0 and the text "1", and only the chosen slot is
    // compared.
    EXPECT_EQ(ReadDefaultEntry(c.code, 10, 0, QStringLiteral("1")).slot, c.slot);
  }
  // The total limit follows both code and limit passed: VSTRING with the computed-string limit
  // gives 10000, while NUMERIC with the plain string limit gives 100.
  EXPECT_EQ(LengthFieldsFor(T_VSTRING, L::kComputedStringLengthLimit).totalLimit, 10000);
  EXPECT_EQ(LengthFieldsFor(T_NUMERIC, L::kStringLengthLimit).totalLimit, 100);
}

TEST(AttribRules, ALeftNameTriesTheNextRuleWhenItsTypeIsMissing) {
  // No entry carries T_INT here, so a rule wanting an integer type finds nothing; VARCHAR is index
  // 0, NUMERIC 1, DATE 2.
  const auto noInteger = MakeCatalog({{"VARCHAR", T_VSTRING}, {"NUMERIC", T_NUMERIC}, {"DATE", T_DATE}});
  // SMALLINT at 0 shares T_INT with INTEGER at 1, so an expected 1 shows the match is not just the
  // first entry with the integer code.
  const auto full = MakeCatalog({{"SMALLINT", T_INT}, {"INTEGER", T_INT}, {"NUMERIC", T_NUMERIC}, {"DATE", T_DATE}});
  const struct {
    const L::CDataBase_TypListe* catalogue;
    const char* name;
    std::int32_t index;
  } cases[] = {
      {full.get(), "KUNDEN_NR", 1},          {full.get(), "valid", 1},  // lower case is searched upper-cased
      {full.get(), "COUNTER_BETRAG", 1},     {noInteger.get(), "NR_BETRAG", 1},
      {noInteger.get(), "ID_DATUM", 2},      {noInteger.get(), "KUNDEN_NR", -1},
      {full.get(), "ORT", -1},
  };
  // Expected values are indexes into the catalogue passed, with -1 where no rule found a type
  // there, e.g. "ORT" in the full one.
  for (const auto& c : cases)
    EXPECT_EQ(L::TypeForLeftName(*c.catalogue, QString::fromLatin1(c.name)), c.index) << c.name;
}
