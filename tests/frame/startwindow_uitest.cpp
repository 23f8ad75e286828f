/*
 * Checks that the start window ignores Return, close and Escape until Timer1Timer has run and
 * shown PanelWeiter. After that, Return with Shift is still ignored while plain Return closes the
 * window.
 */
#include <gtest/gtest.h>
#include <QTest>
#include <QLabel>

#include "frame/TFStart.h"
#include "platform/RecordingMessageService.h"

TEST(StartWindow, RefusesToCloseDuringItsFirstSecond) {
  RecordingMessageService messages;
  TFStart start;
  start.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
  auto* weiter = start.findChild<QLabel*>("PanelWeiter");
  ASSERT_NE(weiter, nullptr);
  EXPECT_FALSE(weiter->isVisible());
  QTest::keyClick(&start, Qt::Key_Return);
  EXPECT_TRUE(start.isVisible());
  start.close();
  EXPECT_TRUE(start.isVisible());
  QTest::keyClick(&start, Qt::Key_Escape);
  EXPECT_TRUE(start.isVisible());

  // Called directly instead of waiting for the timer to fire.
  start.Timer1Timer();
  EXPECT_TRUE(weiter->isVisible());
  QTest::keyClick(&start, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(start.isVisible());
  QTest::keyClick(&start, Qt::Key_Return);
  EXPECT_FALSE(start.isVisible());
  EXPECT_TRUE(messages.entries().isEmpty());  // the built-in picture decodes
}
