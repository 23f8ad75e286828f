/*
 * Checks conversion between date-times and OLE day numbers, the German text form, and swapping in
 * a fixed clock.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"

// Day numbers count from 30.12.1899. For example, 2.75 is two days later, 01.01.1900, plus three
// quarters of a day, 18:00, and -1.0 is the day before the start.
TEST(Clock, OleDatesAndGermanText) {
  struct Case { QDateTime t; double ole; const char* text; };
  const Case cases[] = {
      {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0, "30.12.1899 00:00:00"},
      {QDateTime(QDate(1900, 1, 1), QTime(18, 0)), 2.75, "01.01.1900 18:00:00"},
      {QDateTime(QDate(2026, 12, 14), QTime(12, 0)), 46370.5, "14.12.2026 12:00:00"},
      {QDateTime(QDate(1899, 12, 29), QTime(0, 0)), -1.0, "29.12.1899 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ToOleDate(c.t), c.ole) << c.text;
    EXPECT_EQ(FromOleDate(c.ole), c.t) << c.text;
    EXPECT_EQ(FormatDateTime(c.t), QString::fromLatin1(c.text));
  }
}

TEST(Clock, FixedClockStandsInForNow) {
  FixedClock fixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
  InstallClock(&fixed);
  EXPECT_EQ(CurrentClock().now().date(), QDate(2026, 3, 5));
  // Installing null drops the fixed clock, so the current clock is another one again.
  InstallClock(nullptr);
  EXPECT_NE(&CurrentClock(), &fixed);
}
