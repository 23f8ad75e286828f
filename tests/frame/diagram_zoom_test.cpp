#include <gtest/gtest.h>

#include <climits>

#include "frame/DiagramZoom.h"
#include "platform/TextMeasurer.h"

TEST(DiagramZoom, PositionsRoundHalvesToEvenOnTheRatio) {
  struct Case { std::int64_t v; int to; int from; int expected; };
  const Case cases[] = {
      {101, 50, 100, 50},    // 50.5 goes to the even neighbour
      {50, 100, 50, 100},
      {1749, 70, 60, 2041},  // the double ratio puts the product just above 2040.5
      {103, 50, 100, 52},    // 51.5 goes up to the even 52
      {-101, 50, 100, -50},
      {0, 10, 100, 0},
      {7, 100, 100, 7},
      {INT_MAX, 200, 100, INT_MAX},  // kept within range instead of overflowing
      {INT_MIN, 200, 100, INT_MIN},
      {INT_MAX, 50, 100, 1073741824},
      {123, 0, 100, 123},  // a zoom of 0 is not a scale
      {123, 100, 0, 123},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomScale(c.v, c.to, c.from), c.expected) << c.v << " " << c.from << "->" << c.to;
  // A round trip through 50 % comes back to where the halves-to-even rule puts it.
  EXPECT_EQ(ZoomScale(ZoomScale(101, 50, 100), 100, 50), 100);
}

TEST(DiagramZoom, FontSizesInExactIntegersClamped) {
  struct Case { int size; int zoom; int expected; };
  const Case cases[] = {
      {5, 50, 2},  {7, 50, 4},   {8, 10, 1},     {8, 100, 8},      {10, 75, 8},  // 7.5 -> 8
      {9, 50, 4},  {0, 100, 1},  {-5, 100, 1},   {2000, 100, 1000}, {600, 200, 1000},
      {INT_MAX, 1000, 1000},     {11, 150, 16},  // 16.5 -> 16
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomFontSize(c.size, c.zoom), c.expected) << c.size << "@" << c.zoom;
}

TEST(DiagramZoom, FixedMetricsAreCharactersTimesSize) {
  FixedTextMeasurer m;
  const TFontSpec f{QStringLiteral("Arial"), 8, true, false};
  EXPECT_EQ(m.TextWidth(f, QStringLiteral("Kunde")), 40);
  EXPECT_EQ(m.TextWidth(f, QString()), 0);
  EXPECT_EQ(m.TextHeight(f, QStringLiteral("Ag")), 12);
}

TEST(DiagramZoom, ShownPositionFollowsZoomStepsWhileTheStoredOneStays) {
  enum Op { Stored, Shown, Step, Take };
  struct Case { Op op; int v; int shown; int stored; int zoom; int prev; };
  // One object through a sequence of changes; each row is the state after its change.
  const Case cases[] = {
      {Stored, 101, 101, 101, 100, 100},
      {Step, 50, 50, 101, 50, 100},      // 50.5 shows at the even 50
      {Step, 100, 100, 101, 100, 50},    // back at 100 it shows 100, the file keeps 101
      {Take, 60, 100, 101, 60, 100},     // takes the zoom, nothing moves
      {Shown, 1749, 1749, 2915, 60, 100},  // a drag writes the 100 % value back
      {Step, 70, 2041, 2915, 70, 60},
      {Step, 0, 2041, 2915, 70, 60},     // not a zoom
      {Take, -5, 2041, 2915, 70, 60},
      {Stored, -101, -71, -101, 70, 60},  // -70.7
      {Shown, INT_MAX, INT_MAX, 2147483647, 70, 60},  // kept in range
  };
  TShownPosition p;
  for (const Case& c : cases) {
    switch (c.op) {
      case Stored: p.setStoredLeft(c.v); p.setStoredTop(c.v); break;
      case Shown: p.setShownPosition(c.v, c.v); break;
      case Step: p.setZoom(c.v); break;
      case Take: p.setZoomValue(c.v); break;
    }
    EXPECT_EQ(p.ShownLeft, c.shown) << c.op << " " << c.v;
    EXPECT_EQ(p.ShownTop, c.shown) << c.op << " " << c.v;
    EXPECT_EQ(p.Left, c.stored) << c.op << " " << c.v;
    EXPECT_EQ(p.Top, c.stored) << c.op << " " << c.v;
    EXPECT_EQ(p.Zoom, c.zoom) << c.op << " " << c.v;
    EXPECT_EQ(p.PrevZoom, c.prev) << c.op << " " << c.v;
  }
}
