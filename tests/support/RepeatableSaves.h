#pragma once
// Saves that a test repeats many times and compares byte for byte: while the object lives every
// save stamps the same date, so that a file compares with one saved later, and none waits for the
// disk.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "platform/Clock.h"
#include "support/SyncCalls.h"

class RepeatableSaves {
 public:
  RepeatableSaves() {
    InstallClock(&clock_);
    synccalls::Skip(true);
  }
  ~RepeatableSaves() {
    synccalls::Skip(false);
    InstallClock(nullptr);
  }
  RepeatableSaves(const RepeatableSaves&) = delete;
  RepeatableSaves& operator=(const RepeatableSaves&) = delete;

 private:
  FixedClock clock_{QDateTime(QDate(2024, 5, 17), QTime(10, 30))};
};
