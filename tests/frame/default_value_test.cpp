// An attribute's default as both model kinds keep it: the SQL text by type code, the setters and
// the clear, and its part of the attribute record.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>

#include "frame/DefaultValue.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"

namespace {

// The accessors as an attribute offers them, with its value at hand.
struct Defaults : AttribDefaults {
  using AttribDefaults::Default;
};

}  // namespace

// Each case sets slots through the setters and then asks for the text under one type code. The
// code picks the slot, so an int code after setStr gives "0". Quoting doubles embedded single
// quotes only for the string codes.
TEST(DefaultValue, TextByTypeCode) {
  struct Case {
    std::int32_t code;
    std::function<void(DefaultValue&)> set;
    bool quote;
    QString expected;
  };
  const Case cases[] = {
      {T_INT, [](DefaultValue& d) { d.setInt(-42); }, true, "-42"},
      {T_INT_N, [](DefaultValue& d) { d.setInt(7); }, true, "7"},
      {T_FLOAT, [](DefaultValue& d) { d.setFloat(0.1); }, true, "0.1"},
      {T_FLOAT, [](DefaultValue& d) { d.setFloat(2.5); }, true, "2.5"},
      {T_FLOAT, [](DefaultValue& d) { d.setFloat(1e20); }, true, "1E20"},
      {T_NUMERIC, [](DefaultValue& d) { d.setNumeric(12.5); }, false, "12.5"},
      {T_NUMERIC, [](DefaultValue& d) { d.setNumeric(1e20); }, true, "1E20"},
      {T_STRING, [](DefaultValue& d) { d.setStr("abc"); }, true, "'abc'"},
      {T_STRING, [](DefaultValue& d) { d.setStr("abc"); }, false, "abc"},
      {T_STRING, [](DefaultValue& d) { d.setStr("O'Neil"); }, true, "'O''Neil'"},
      {T_STRING, [](DefaultValue& d) { d.setStr("O'Neil"); }, false, "O'Neil"},
      {T_VSTRING, [](DefaultValue& d) { d.setStr("O'Neil"); }, true, "'O''Neil'"},
      {T_VSTRING, [](DefaultValue& d) { d.setStr("''"); }, true, "''''''"},
      {T_VSTRING, [](DefaultValue& d) { d.setStr(""); }, true, "''"},
      // The date-like codes as stored, quoted or not.
      {T_DATE, [](DefaultValue& d) { d.setStr("'NOW'"); }, true, "'NOW'"},
      {T_TIME, [](DefaultValue& d) { d.setStr("12:00"); }, true, "12:00"},
      {T_DATETIME, [](DefaultValue& d) { d.setStr("'NOW'"); }, false, "'NOW'"},
      {T_CURRENCY, [](DefaultValue& d) { d.setStr("1,5"); }, true, "1,5"},
      {T_BOOL, [](DefaultValue& d) { d.setStr("TRUE"); }, true, "TRUE"},
      // The large-object codes have no default text.
      {T_BLOB, [](DefaultValue& d) { d.setStr("x"); }, true, ""},
      {T_COUNTER, [](DefaultValue& d) { d.setInt(3); }, true, ""},
      {T_IMAGE, [](DefaultValue& d) { d.setStr("x"); }, true, ""},
      {T_MEMO, [](DefaultValue& d) { d.setStr("x"); }, true, ""},
      // The slot of another code is not what counts.
      {T_INT, [](DefaultValue& d) { d.setStr("x"); }, true, "0"},
      // Without a default the empty text, whatever the slots hold.
      {T_STRING, [](DefaultValue&) {}, true, ""},
      {T_STRING, [](DefaultValue& d) { d.setInt(1); d.clear(); }, true, ""},
      {T_INT, [](DefaultValue& d) { d.setInt(7); d.clear(); }, true, ""},
      {T_STRING, [](DefaultValue& d) { d.setStr("x"); d.HasDefault = false; }, true, ""},
  };
  // The recorder shows that no known code reports anything; only an unknown code does, as the next
  // test checks.
  RecordingMessageService messages;
  for (const Case& c : cases) {
    DefaultValue d;
    c.set(d);
    // The large-object codes and T_COUNTER give empty text even with a slot set. A cleared or
    // unflagged default also gives empty text, whatever the slots hold.
    EXPECT_EQ(d.Text(c.code, c.quote), c.expected) << c.code << " " << c.expected.toStdString();
  }
  EXPECT_TRUE(messages.texts().isEmpty());
}

// In a German numeric locale the decimal separator is a comma, and Text must still write a point.
// If that locale is not installed, setlocale leaves the current one in place.
TEST(DefaultValue, NumbersUseAPointWhateverTheLocale) {
  ::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  DefaultValue d;
  d.setFloat(2.5);
  const QString text = d.Text(T_FLOAT, true);
  ::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "2.5");
}

TEST(DefaultValue, AnUnknownCodeIsReportedAndGivesError) {
  for (const std::int32_t code : {0, 99, -1}) {
    // A fresh recorder for each code keeps the expected list at exactly one report.
    RecordingMessageService messages;
    DefaultValue d;
    d.setStr("x");
    EXPECT_EQ(d.Text(code, false), "ERROR") << code;
    EXPECT_EQ(messages.texts(),
              QStringList{"Fehlerhafter Index in der Case-Bedingung, Modul CAttrib, Methode getDefaultString"})
        << code;
  }
}

TEST(DefaultValue, SettersSetTheFlagAndClearKeepsThe64BitSlot) {
  Defaults a;
  // Setting only the 64-bit slot already sets the flag.
  a.Default.setInt64(99);
  EXPECT_TRUE(a.getHasDefault());
  a.setDefaultInt(1);
  a.setDefaultFloat(2);
  a.setDefaultStr("s");
  a.setDefaultNumeric(3);
  // clearDefault drops the flag and zeroes the four ordinary slots, but leaves Int64 at 99.
  a.clearDefault();
  EXPECT_FALSE(a.getHasDefault());
  EXPECT_EQ(a.getDefaultInt(), 0);
  EXPECT_EQ(a.getDefaultFloat(), 0);
  EXPECT_EQ(a.getDefaultStr(), "");
  EXPECT_EQ(a.getDefaultNumeric(), 0);
  EXPECT_EQ(a.getDefault().Int64, 99);
  struct Case {
    std::function<void(AttribDefaults&)> set;
  };
  // Zero or empty values still set the flag, so the flag is not derived from the value held.
  const Case setters[] = {
      {[](AttribDefaults& x) { x.setDefaultInt(0); }},
      {[](AttribDefaults& x) { x.setDefaultFloat(0); }},
      {[](AttribDefaults& x) { x.setDefaultStr(""); }},
      {[](AttribDefaults& x) { x.setDefaultNumeric(0); }},
  };
  for (const Case& c : setters) {
    Defaults b;
    c.set(b);
    EXPECT_TRUE(b.getHasDefault());
  }
}

TEST(DefaultValue, RecordKeepsFlagAndFourSlotsButNotThe64BitOne) {
  DefaultValue d;
  d.setInt(-5);
  d.setFloat(1.5);
  d.setStr("O'Neil");
  d.setNumeric(2.25);
  d.setInt64(7);
  BinWriter w;
  d.Write(w);
  ByteBuilder expected;
  // The record holds the flag, the int, the float, the string and the numeric, in that order;
  // Int64 (7) is not written.
  expected.b(true).i32(-5).f64(1.5).str("O'Neil").f64(2.25);
  EXPECT_EQ(w.data(), expected.bytes());

  DefaultValue back;
  // Int64 is set beforehand to show that Read leaves it untouched. d gets the same 3, so the
  // comparison covers every other field.
  back.Int64 = 3;
  BinReader r(w.data());
  back.Read(r);
  // Read must consume exactly the bytes that Write produced.
  EXPECT_EQ(r.pos(), w.data().size());
  d.Int64 = 3;
  EXPECT_EQ(back, d);
}
