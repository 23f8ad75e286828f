#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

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
