#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <climits>

#include "frame/ui/DrawListPainter.h"

TEST(DrawListPainter, LinesInTheirColourAndCirclesAsOutlines) {
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSegments(painter, {{5, 5, 50, 5, true, false}, {10, 20, 40, 50, true, true}}, true);
  PaintSegments(painter, {{5, 55, 50, 55, true, false}}, false);
  painter.end();
  EXPECT_EQ(image.pixelColor(20, 5), QColor(0, 0, 255));  // weak: blue
  EXPECT_EQ(image.pixelColor(20, 55), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(25, 35), QColor(Qt::white));  // the circle is not filled
  EXPECT_EQ(image.pixelColor(10, 35), QColor(0, 0, 255));
}

// A line's bounds cover its pixels and one more on every side for the pen, except past an end of
// the int range: a line routed onto an end keeps its bounds there, and lines at both ends span
// the whole range, without wrapping.
TEST(DrawListPainter, SegmentsBoundsStayWithinTheIntRange) {
  constexpr qreal kMin = INT_MIN, kMax = INT_MAX;
  const struct {
    const char* what;
    QList<TRelationGraphicRec> segments;
    QRectF bounds;
  } cases[] = {
      {"none", {}, QRectF()},
      {"drawn right to left, then up", {{50, 10, 20, 10, true, false}, {20, 10, 20, 5, true, false}},
       QRectF(19, 4, 33, 8)},
      {"at the bottom end", {{INT_MIN, INT_MIN + 5, INT_MIN + 30, INT_MIN + 5, true, false},
                             {INT_MIN, INT_MIN + 5, INT_MIN, INT_MIN, true, false}},
       QRectF(kMin, kMin, 32, 7)},
      {"at the top end", {{INT_MAX - 30, INT_MAX - 5, INT_MAX, INT_MAX - 5, true, false},
                          {INT_MAX, INT_MAX - 5, INT_MAX, INT_MAX, true, false}},
       QRectF(kMax - 31, kMax - 6, 32, 7)},
      {"from end to end", {{INT_MIN, 0, INT_MAX, 0, true, false}, {0, INT_MAX, 0, INT_MIN, true, false}},
       QRectF(kMin, kMin, kMax - kMin + 1, kMax - kMin + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QRectF(SegmentsBounds(c.segments)), c.bounds);
  }
}
