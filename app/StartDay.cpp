/*
 * Reads and writes the clock's day of the month as "Start_Tag"; the start window is due whenever
 * the two differ.
 */
#include "app/StartDay.h"

#include "frame/Helpers.h"
#include "platform/Clock.h"

bool StartWindowDue() {
  const int day = CurrentClock().now().date().day();
  return ReadRegInteger(kRegKey, QStringLiteral("Start_Tag"), 0) != day;
}

void RememberStartWindowShown() {
  WriteRegInteger(kRegKey, QStringLiteral("Start_Tag"), CurrentClock().now().date().day());
}
