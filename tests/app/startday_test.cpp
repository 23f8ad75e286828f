/*
 * Checks StartWindowDue and RememberStartWindowShown against a FixedClock installed in place of
 * the real time. The window is due when the day of the month differs from the day stored under
 * Start_Tag, so a new month on the same day is still not due.
 */
#include <gtest/gtest.h>

#include "frame/Helpers.h"
#include "app/StartDay.h"
#include "platform/Clock.h"

TEST(StartDay, ShownOncePerDayOfTheMonth) {
  struct Case { const char* stored; QDate today; bool due; };
  const Case cases[] = {
      {nullptr, QDate(2026, 3, 5), true},  // first run
      {"5", QDate(2026, 3, 5), false},
      {"5", QDate(2026, 2, 5), false},     // another month, same day
      {"4", QDate(2026, 3, 5), true},
      {"abc", QDate(2026, 3, 5), true},    // unreadable counts as 0
      {"0", QDate(2026, 3, 31), true},
  };
  for (const Case& c : cases) {
    if (c.stored) WriteRegString(kRegKey, "Start_Tag", QString::fromLatin1(c.stored));
    FixedClock clock(QDateTime(c.today, QTime(9, 0)));
    InstallClock(&clock);
    EXPECT_EQ(StartWindowDue(), c.due) << (c.stored ? c.stored : "(none)") << " " << c.today.day();
    // The clock is removed after each case, so later cases and tests do not see it.
    InstallClock(nullptr);
  }
}

TEST(StartDay, RemembersTheDay) {
  FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(8, 30)));
  InstallClock(&clock);
  EXPECT_TRUE(StartWindowDue());
  RememberStartWindowShown();
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 14);
  EXPECT_FALSE(StartWindowDue());
  clock.set(QDateTime(QDate(2027, 1, 14), QTime(8, 30)));
  EXPECT_FALSE(StartWindowDue());
  InstallClock(nullptr);
}
