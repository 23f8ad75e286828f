#include <gtest/gtest.h>

#include <QString>

#include "frame/Notation.h"
#include "support/QStringPrinter.h"

namespace {

// The marks of one line end as text.
QString Marks(int code, const TEndMarkStyle& style, TBoxSide side, int cardinality, bool many, bool solid) {
  QString s;
  ForEachEndMark(NotationOf(code), style, 100, 50, side, cardinality, many, solid,
                 [&s](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid, bool ellipse) {
                   s += QString("%1 %2,%3 %4,%5%6; ")
                            .arg(ellipse ? "ellipse" : "line")
                            .arg(x1)
                            .arg(y1)
                            .arg(x2)
                            .arg(y2)
                            .arg(solid ? "" : " dashed");
                 });
  return s;
}

}  // namespace

TEST(Notation, CodesSpacingAndLineStyle) {
  struct Case {
    int code, made, spacing;
    bool draws, solidAfterOptional, solidAfterOne;
  };
  const Case cases[] = {
      {0, 0, 15, false, true, true},  {1, 1, 15, true, false, true},  {2, 2, 30, true, true, true},
      {3, 3, 15, true, true, true},   {4, 1, 15, true, false, true},  {-1, 1, 15, true, false, true},
  };
  for (const Case& c : cases) {
    const TNotation& n = NotationOf(c.code);
    EXPECT_EQ(n.Code, c.made) << c.code;
    EXPECT_EQ(n.DrawsLines, c.draws) << c.code;
    EXPECT_EQ(n.StationSpacing, c.spacing) << c.code;
    EXPECT_EQ(n.isSolid(0), c.solidAfterOptional) << c.code;
    EXPECT_EQ(n.isSolid(2), c.solidAfterOptional) << c.code;
    EXPECT_EQ(n.isSolid(1), c.solidAfterOne) << c.code;
    EXPECT_TRUE(n.isSolid(7)) << c.code;  // an unknown code is not optional
  }
}

// The marks at the end (100, 50) of a line on each side of a box, as each model side draws them.
TEST(Notation, MarksAtALineEnd) {
  struct Case {
    int code;
    const TEndMarkStyle& style;
    TBoxSide side;
    int cardinality;
    bool many, solid;
    QString expected;
  };
  const TEndMarkStyle& K = kConceptualEndMarks;
  const TEndMarkStyle& L = kLogicalEndMarks;
  const Case cases[] = {
      {1, K, kBoxBottom, 0, false, true, ""},
      {1, K, kBoxBottom, 1, false, true, ""},
      {1, K, kBoxBottom, 2, true, false, "line 100,60 90,50 dashed; line 100,60 110,50 dashed; "},
      {1, K, kBoxTop, 3, true, true, "line 100,40 90,50; line 100,40 110,50; "},
      {1, K, kBoxRight, 3, true, true, "line 110,50 100,40; line 110,50 100,60; "},
      {1, K, kBoxLeft, 3, true, true, "line 90,50 100,40; line 90,50 100,60; "},
      {1, K, kBoxLeft, 9, false, true, ""},  // unknown: not many
      {3, K, kBoxBottom, 0, false, true, "line 93,60 107,60; ellipse 96,62 104,70; "},
      {3, K, kBoxTop, 1, false, true, "line 93,40 107,40; "},
      {3, K, kBoxRight, 2, true, true, "ellipse 112,46 120,54; line 110,50 100,40; line 110,50 100,60; "},
      {3, K, kBoxLeft, 3, true, true, "line 90,43 90,57; line 90,50 100,40; line 90,50 100,60; "},
      {3, K, kBoxTop, 0, false, true, "line 93,40 107,40; ellipse 96,30 104,38; "},
      {3, K, kBoxLeft, 6, false, true, "line 90,43 90,57; "},  // unknown: a bar, nothing else
      // Chen's text stands in for the crow's foot where the side writes it; elsewhere the foot stays.
      {2, K, kBoxLeft, 3, true, true, ""},
      {2, L, kBoxLeft, 3, true, true, "line 90,50 100,40; line 90,50 100,60; "},
      // The logical side puts the crow's foot first and runs the circle's corners from the box out.
      {3, L, kBoxRight, 2, true, true, "line 110,50 100,40; line 110,50 100,60; ellipse 112,46 120,54; "},
      {3, L, kBoxTop, 0, false, true, "line 93,40 107,40; ellipse 96,38 104,30; "},
      {3, L, kBoxLeft, 0, false, true, "line 90,43 90,57; ellipse 88,46 80,54; "},
      {3, L, kBoxBottom, 0, false, true, "line 93,60 107,60; ellipse 96,62 104,70; "},
      // Bar and circle follow the cardinality given, the crow's foot the many flag.
      {3, L, kBoxTop, 0, true, true,
       "line 100,40 90,50; line 100,40 110,50; line 93,40 107,40; ellipse 96,38 104,30; "},
      {1, L, kBoxTop, 2, true, false, "line 100,40 90,50 dashed; line 100,40 110,50 dashed; "},
      {0, L, kBoxTop, 2, false, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Marks(c.code, c.style, c.side, c.cardinality, c.many, c.solid), c.expected)
        << c.code << (&c.style == &L ? " logical" : " conceptual") << " side " << c.side << " cardinality "
        << c.cardinality;
  }
}
