#include <gtest/gtest.h>
#include <QTest>
#include <QLabel>
#include <QTimer>

#include "app/ui/TFStart.h"
#include "platform/RecordingMessageService.h"
#include "support/TimerCheck.h"

TEST(StartWindow, RefusesToCloseDuringItsFirstSecond) {
  // The main keyboard's Enter and the keypad's act alike.
  const struct {
    const char* key;
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
  } enters[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& enter : enters) {
    SCOPED_TRACE(enter.key);
    RecordingMessageService messages;
    TFStart start;
    start.show();  // no event loop runs until the timer is made to expire below
    auto* timer = start.findChild<QTimer*>("Timer1");
    EXPECT_TRUE(TimerSetTo(timer, 1000, false, true));
    auto* weiter = start.findChild<QLabel*>("PanelWeiter");
    ASSERT_NE(weiter, nullptr);
    EXPECT_FALSE(weiter->isVisible());
    QTest::keyClick(&start, enter.code, enter.modifiers);
    EXPECT_TRUE(start.isVisible());
    start.close();
    EXPECT_TRUE(start.isVisible());
    QTest::keyClick(&start, Qt::Key_Escape);
    EXPECT_TRUE(start.isVisible());

    ExpireTimer(timer);  // the first second is over
    EXPECT_TRUE(weiter->isVisible());
    EXPECT_FALSE(timer->isActive());
    QTest::keyClick(&start, enter.code, enter.modifiers | Qt::ShiftModifier);
    EXPECT_TRUE(start.isVisible());
    QTest::keyClick(&start, enter.code, enter.modifiers);
    EXPECT_FALSE(start.isVisible());
    EXPECT_TRUE(messages.entries().isEmpty());  // the built-in picture decodes
  }
}
