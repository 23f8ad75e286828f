#pragma once
// Timers in tests: a test checks how a timer is set and then makes it expire by hand, so nothing
// depends on how much real time passes on a busy machine. Between the check and the expiry a test
// must not run the event loop (no qWait, no qWaitForWindowExposed), or the real timer may fire first.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>

inline ::testing::AssertionResult TimerSetTo(const QTimer* timer, int intervalMs, bool singleShot, bool active) {
  if (!timer) return ::testing::AssertionFailure() << "no such timer";
  if (timer->interval() == intervalMs && timer->isSingleShot() == singleShot && timer->isActive() == active)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << timer->objectName().toStdString() << ": interval " << timer->interval()
                                       << " single-shot " << timer->isSingleShot() << " active " << timer->isActive()
                                       << ", expected " << intervalMs << " / " << singleShot << " / " << active;
}

// Emits the timer's timeout now, so whatever the program connected to it runs through its own
// connection, as on a real expiry; a single-shot timer is stopped first, as Qt does.
inline void ExpireTimer(QTimer* timer) {
  ASSERT_NE(timer, nullptr);
  if (timer->isSingleShot()) timer->stop();
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}
