#include <gtest/gtest.h>
#include <QTest>
#include <QLabel>
#include <QTimer>

#include "app/ui/TFStart.h"
#include "platform/RecordingMessageService.h"
#include "support/TimerCheck.h"

TEST(StartWindow, RefusesToCloseDuringItsFirstSecond) {
  RecordingMessageService messages;
  TFStart start;
  start.show();  // no event loop runs until the timer is made to expire below
  auto* timer = start.findChild<QTimer*>("Timer1");
  EXPECT_TRUE(TimerSetTo(timer, 1000, false, true));
  auto* weiter = start.findChild<QLabel*>("PanelWeiter");
  ASSERT_NE(weiter, nullptr);
  EXPECT_FALSE(weiter->isVisible());
  QTest::keyClick(&start, Qt::Key_Return);
  EXPECT_TRUE(start.isVisible());
  start.close();
  EXPECT_TRUE(start.isVisible());
  QTest::keyClick(&start, Qt::Key_Escape);
  EXPECT_TRUE(start.isVisible());

  ExpireTimer(timer);  // the first second is over
  EXPECT_TRUE(weiter->isVisible());
  EXPECT_FALSE(timer->isActive());
  QTest::keyClick(&start, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(start.isVisible());
  QTest::keyClick(&start, Qt::Key_Return);
  EXPECT_FALSE(start.isVisible());
  EXPECT_TRUE(messages.entries().isEmpty());  // the built-in picture decodes
}
