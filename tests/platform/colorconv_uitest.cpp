/*
 * Checks conversion between TColor values and QColor, including system colours taken from the
 * application palette.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/ui/ColorConv.h"

TEST(ColorConv, PlainAndSystemColours) {
  // TColor keeps blue in the high byte and red in the low one, so 0x00C9FAF8 gives red F8, green
  // FA and blue C9.
  EXPECT_EQ(ToQColor(0x00C9FAF8), QColor(0xF8, 0xFA, 0xC9));
  EXPECT_EQ(ToQColor(clr::Red), QColor(255, 0, 0));
  EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
  for (TColor c : {TColor(0), TColor(0xFFFFFF), TColor(0x00B4ECFA)}) EXPECT_EQ(FromQColor(ToQColor(c)), c);
  EXPECT_EQ(ToQColor(clr::BtnFace), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(ToQColor(clr::WindowText), QApplication::palette().color(QPalette::Text));
}
