/*
 * Checks the point-to-pixel conversion, and that the measurer gives repeatable widths that grow
 * with the font size.
 */
#include <gtest/gtest.h>

#include "platform/ui/QtTextMeasurer.h"

TEST(QtTextMeasurer, PixelSizeAsOnA96DpiScreenAndCachedResults) {
  struct Case { int points, pixels; };
  const Case cases[] = {{8, 11}, {9, 12}, {10, 13}, {3, 4}, {0, 1}, {5000, 1333}};
  for (const Case& c : cases) EXPECT_EQ(FontPixelSize(c.points), c.pixels) << c.points;
  QtTextMeasurer m;
  const TFontSpec f{"DejaVu Sans", 8, false, false};
  EXPECT_EQ(QtFontOf(f).pixelSize(), 11);
  const int w = m.TextWidth(f, "KUNDE");
  EXPECT_GT(w, 0);
  // Measuring the same font and text again must give the same width.
  EXPECT_EQ(m.TextWidth(f, "KUNDE"), w);
  EXPECT_GT(m.TextWidth(TFontSpec{"DejaVu Sans", 16, false, false}, "KUNDE"), w);
}
