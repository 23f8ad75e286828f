#include <gtest/gtest.h>

#include "conceptual/diagram/K_Notation.h"
#include "conceptual/diagram/K_RelationLines.h"
#include "support/QStringPrinter.h"

using K::TLineEndMark;

namespace {

QString Dump(const K::TLineDrawing& d) {
  QString s;
  for (const TRelationGraphicRec& r : d.Segments) {
    s += QString("%1 %2,%3 %4,%5%6; ")
             .arg(r.circle ? "ellipse" : "line")
             .arg(r.x1)
             .arg(r.y1)
             .arg(r.x2)
             .arg(r.y2)
             .arg(r.solid ? "" : " dashed");
  }
  for (const TRelationGraphicRecText& t : d.Labels) s += QString("\"%1\" at %2,%3; ").arg(t.text).arg(t.x).arg(t.y);
  return s;
}

TEST(KNotationTest, CardinalityTexts) {
  EXPECT_EQ(K::CardinalityText(0), "c");
  EXPECT_EQ(K::CardinalityText(1), "1");
  EXPECT_EQ(K::CardinalityText(2), "cn");
  EXPECT_EQ(K::CardinalityText(3), "n");
  EXPECT_EQ(K::CardinalityText(4), "?");
  EXPECT_EQ(K::CardinalityText(-1), "?");
}

TEST(KNotationTest, ChenTextBesideALineEnd) {
  FixedTextMeasurer measurer;  // "cn" in the Chen font is 16 wide
  struct Case {
    K::TStationSide side;
    int cardinality;
    bool solid, raisedLess;
    QString expected;
  };
  const Case cases[] = {
      {K::kStationBottom, 0, true, false, "\"c\" at 103,54; "},
      {K::kStationTop, 1, true, true, "\"1\" at 103,27; "},
      {K::kStationTop, 2, true, false, "\"cn\" at 103,26; "},
      {K::kStationRight, 3, true, false, "\"n\" at 118,53; "},
      {K::kStationLeft, 3, true, false, "\"n\" at 76,50; "},
      {K::kStationLeft, 5, true, false, "\"?\" at 76,50; "},
  };
  for (const Case& c : cases) {
    K::TLineDrawing out;
    out.OriginX = 0;
    const TLineEndMark end{100, 50, c.side, c.cardinality, c.solid, c.raisedLess};
    K::AddMarks(NotationOf(kNotationChen), end, measurer, out);
    EXPECT_EQ(Dump(out), c.expected) << "side " << c.side << " cardinality " << c.cardinality;
  }
}

TEST(KNotationTest, DrawingOriginIsSubtracted) {
  K::TLineDrawing out;
  out.OriginX = 30;
  out.OriginY = -5;
  out.addSegment(100, 50, 2147483647, 0, false);
  out.addLabel(40, 0, "n");
  EXPECT_EQ(Dump(out), "line 70,55 2147483617,5 dashed; \"n\" at 10,5; ");
}

// A box (100, 100) 100 × 60 and a diamond 80 × 50 whose corners stand at cy = Top + 22.
const K::TStationBox kBox{100, 100, 100, 60};

QString HalfLine(int notation, const K::TStationBox& diamond, int other, int own, bool isLeft) {
  FixedTextMeasurer measurer;
  K::CStations stations;
  K::TLineDrawing out;
  const TNotation& n = NotationOf(notation);
  K::DrawHalfLine(n, measurer, kBox, stations, diamond, 1, other, own, isLeft, 0, out);
  return Dump(out);
}

TEST(KRelationLinesTest, SideByWhereTheDiamondStands) {
  struct Case {
    const char* name;
    std::int64_t dTop;
    bool isLeft;
    QString expected;
  };
  const Case cases[] = {
      {"4 above the bottom: below", 156, true, "line 150,160 150,185; line 150,185 290,178; line 290,178 300,178; "},
      {"5 above the bottom: beside", 155, true, "line 200,130 225,130; line 225,130 290,177; line 290,177 300,177; "},
      {"beside, right one", 155, false, "line 100,130 75,130; line 75,130 390,177; line 390,177 380,177; "},
      {"bottom on the top edge: beside", 50, true, "line 200,130 225,130; line 225,130 290,72; line 290,72 300,72; "},
      {"bottom above the top edge: above", 49, true, "line 150,100 150,75; line 150,75 290,71; line 290,71 300,71; "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalfLine(1, K::TStationBox{300, c.dTop, 80, 50}, 1, 1, c.isLeft), c.expected) << c.name;
  }
  // Notation 0 registers and draws nothing.
  FixedTextMeasurer measurer;
  K::CStations stations;
  K::TLineDrawing out;
  for (int pass : {1, 0})
    K::DrawHalfLine(NotationOf(0), measurer, kBox, stations, {300, 100, 80, 50}, 1, 1, 1, true, pass, out);
  EXPECT_TRUE(stations.getList(K::kStationRight).empty());
  EXPECT_EQ(Dump(out), "");
}

TEST(KRelationLinesTest, BinaryRelationStylesAndCorners) {
  FixedTextMeasurer measurer;
  const TNotation& crowsFoot = NotationOf(1);
  K::CStations ps, cs;
  // Parent left of the diamond, child right of it; parent "cn", child "1".
  K::TBinaryLine line{kBox, {400, 100, 100, 60}, {250, 100, 80, 50}, 7, 2, 1};
  K::TLineDrawing out;
  K::DrawRelation(crowsFoot, measurer, line, ps, cs, 1, out);
  EXPECT_EQ(Dump(out), "");  // pass 1 only registers, crow's feet included
  ASSERT_EQ(ps.getList(K::kStationRight).size(), 1u);
  ASSERT_EQ(cs.getList(K::kStationLeft).size(), 1u);
  EXPECT_EQ(ps.getList(K::kStationRight)[0], (K::TStation{200, 130, 250, 100, 7}));
  K::DrawRelation(crowsFoot, measurer, line, ps, cs, 0, out);
  // Crow's foot and a solid line at the parent; a dashed line to the child,
  // whose other end is optional.
  EXPECT_EQ(Dump(out),
            "line 210,130 200,120; line 210,130 200,140; "
            "line 200,130 225,130; line 225,130 240,122; line 240,122 250,122; "
            "line 400,130 375,130 dashed; line 375,130 340,122 dashed; line "
            "340,122 330,122 dashed; ");

  // With equal Left the child counts as the left one: the parent's line leaves the right corner.
  line.Child.Left = kBox.Left;
  line.Child.Top = 300;
  K::TLineDrawing same;
  K::DrawRelation(NotationOf(2), measurer, line, ps, cs, 0, same);
  ASSERT_EQ(same.Segments.size(), 6);
  EXPECT_EQ(same.Segments[2], (TRelationGraphicRec{340, 122, 330, 122, true, false}));
  EXPECT_EQ(same.Segments[5], (TRelationGraphicRec{240, 122, 250, 122, true, false}));
  EXPECT_EQ(Dump(K::TLineDrawing{0, 0, {}, same.Labels}), "\"cn\" at 76,130; \"1\" at 153,277; ");
}

TEST(KRelationLinesTest, LineEndsSpreadByTheirDiamonds) {
  FixedTextMeasurer measurer;
  const TNotation& n = NotationOf(1);
  K::CStations stations;
  const K::TStationBox e{100, 300, 100, 60};
  const K::TStationBox d1{250, 100, 80, 50}, d2{50, 100, 80, 50};
  K::TLineDrawing out;
  K::DrawHalfLine(n, measurer, e, stations, d1, 1, 1, 1, true, 1, out);
  K::DrawHalfLine(n, measurer, e, stations, d2, 2, 1, 1, true, 1, out);
  EXPECT_TRUE(stations.DistributeStations(e, "E").isEmpty());
  K::TLineDrawing first, second;
  K::DrawHalfLine(n, measurer, e, stations, d1, 1, 1, 1, true, 0, first);
  K::DrawHalfLine(n, measurer, e, stations, d2, 2, 1, 1, true, 0, second);
  // The diamond further left takes the point further left.
  EXPECT_EQ(first.Segments[0], (TRelationGraphicRec{150, 300, 150, 275, true, false}));
  EXPECT_EQ(second.Segments[0], (TRelationGraphicRec{135, 300, 135, 275, true, false}));
  // Chen spaces them 30 apart.
  K::DrawHalfLine(NotationOf(2), measurer, e, stations, d1, 1, 1, 1, true, 1, out);
  EXPECT_EQ(stations.getStationAbstand(), 30);
}

TEST(KRelationLinesTest, SelfRelationCorners) {
  FixedTextMeasurer measurer;
  const K::TStationBox d{300, 100, 80, 50};  // corners at y 122
  // Parent "1", child "cn": the child's path dashed, the crow's foot at M in the parent's style.
  struct Case {
    int corner, writtenBack;
    QString expected;
  };
  const QString corner1 =
      "line 300,122 290,122 dashed; line 290,122 290,130 "
      "dashed; line 290,130 100,130 dashed; "
      "line 380,122 130,122; line 130,122 130,100; line "
      "130,90 120,100; line 130,90 140,100; ";
  const Case cases[] = {
      {1, 1, corner1},
      {2, 2,
       "line 300,122 290,122 dashed; line 290,122 290,130 dashed; line 290,130 "
       "100,130 dashed; "
       "line 380,122 390,122; line 390,122 130,122; line 130,122 130,160; line "
       "90,130 100,120; line 90,130 100,140; "},
      {3, 3,
       "line 380,122 390,122 dashed; line 390,122 390,130 dashed; line 390,130 "
       "200,130 dashed; "
       "line 300,122 290,122; line 290,122 170,122; line 170,122 170,160; line "
       "170,170 160,160; line 170,170 180,160; "},
      {4, 4,
       "line 380,122 390,122 dashed; line 390,122 390,130 dashed; line 390,130 "
       "200,130 dashed; "
       "line 300,122 170,122; line 170,122 170,100; line 210,130 200,120; line "
       "210,130 200,140; "},
      {0, 1, corner1},
      {5, 1, corner1},
  };
  const TNotation& crowsFoot = NotationOf(1);
  for (const Case& c : cases) {
    int corner = c.corner;
    K::TLineDrawing out;
    K::DrawSelfRelation(crowsFoot, measurer, kBox, d, corner, 1, 2, out);
    EXPECT_EQ(Dump(out), c.expected) << "corner " << c.corner;
    EXPECT_EQ(corner, c.writtenBack);
  }
  // Chen: every path solid, the two texts at the corner's places.
  int corner = 3;
  K::TLineDrawing chen;
  K::DrawSelfRelation(NotationOf(2), measurer, kBox, d, corner, 1, 2, chen);
  EXPECT_EQ(Dump(K::TLineDrawing{0, 0, {}, chen.Labels}), "\"cn\" at 145,168; \"1\" at 208,138; ");
  for (const TRelationGraphicRec& r : chen.Segments) EXPECT_TRUE(r.solid);
  // Martin: bar and circle at M for the child's "c".
  K::TLineDrawing martin;
  corner = 1;
  K::DrawSelfRelation(NotationOf(3), measurer, kBox, d, corner, 1, 0, martin);
  EXPECT_TRUE(Dump(martin).endsWith("line 123,90 137,90; ellipse 126,80 134,88; ")) << Dump(martin).toStdString();
}

// Each ternary line as "participant end > diamond point".
QString Ternary(const K::TStationBox* a, const K::TStationBox* b, const K::TStationBox* c, int notation = 1,
                int pass = 0) {
  FixedTextMeasurer measurer;
  K::CStations sa, sb, sc;
  const K::TTernaryEnd ends[3] = {{a, &sa, 1}, {b, &sb, 1}, {c, &sc, 1}};
  K::TLineDrawing out;
  const TNotation& n = NotationOf(notation);
  K::DrawTernaryRelation(n, measurer, ends, {300, 300, 80, 50}, 9, pass, out);
  if (pass == 1) {
    int registered = 0;
    for (const K::CStations* st : {&sa, &sb, &sc}) {
      for (auto side : {K::kStationTop, K::kStationLeft, K::kStationBottom, K::kStationRight}) {
        registered += static_cast<int>(st->getList(side).size());
      }
    }
    return QString("%1 registered, %2 drawn").arg(registered).arg(out.Segments.size());
  }
  QString s;
  for (qsizetype i = 0; i + 2 < out.Segments.size(); i += 3) {
    s += QString("%1,%2>%3,%4; ")
             .arg(out.Segments[i].x1)
             .arg(out.Segments[i].y1)
             .arg(out.Segments[i + 2].x2)
             .arg(out.Segments[i + 2].y2);
  }
  return s;
}

TEST(KRelationLinesTest, TernaryDirections) {
  // The diamond stands at (300, 300), 80 × 50: left corner 300,322, top
  // 340,300, bottom 340,350, right corner 380,322.
  const K::TStationBox leftLevel{100, 300, 100, 60}, above{300, 100, 100, 60}, rightLevel{500, 300, 100, 60};
  const K::TStationBox inside{320, 310, 20, 20};
  EXPECT_EQ(Ternary(&leftLevel, &above, &rightLevel), "200,330>300,322; 350,160>340,300; 500,330>380,322; ");
  EXPECT_EQ(Ternary(&inside, &above, &rightLevel), "350,160>340,300; 500,330>380,322; ");
  // A missing participant takes no part: the level one to the left is now the lowest too.
  EXPECT_EQ(Ternary(&leftLevel, nullptr, &rightLevel), "200,330>300,322; 500,330>380,322; ");
  EXPECT_EQ(Ternary(nullptr, nullptr, nullptr), "");

  // All four gaps positive, one participant leftmost and lowest: the larger gap
  // keeps its line, on equal gaps the one below.
  const K::TStationBox lowLeftFar{0, 450, 100, 60};      // left gap 200, below gap 100
  const K::TStationBox lowLeftEqual{100, 450, 100, 60};  // both 100
  EXPECT_EQ(Ternary(&lowLeftFar, &above, &rightLevel), "50,450>300,322; 350,160>340,300; 500,330>380,322; ");
  EXPECT_EQ(Ternary(&lowLeftEqual, &above, &rightLevel), "350,160>340,300; 150,450>340,350; 500,330>380,322; ");
  // Highest and leftmost with only three gaps positive: two lines.
  const K::TStationBox highLeft{100, 100, 100, 60}, low{300, 500, 100, 60}, lowRight{350, 600, 100, 60};
  EXPECT_EQ(Ternary(&highLeft, &low, &lowRight), "150,160>300,322; 150,160>340,300; 400,600>340,350; ");
  // Two participants to the left: the farther one gets the left line.
  const K::TStationBox nearLeft{150, 280, 100, 60};
  EXPECT_EQ(Ternary(&nearLeft, &leftLevel, &rightLevel), "200,330>300,322; 500,330>380,322; ");

  // Pass 1 registers every line end and draws nothing; notation 0 does neither.
  EXPECT_EQ(Ternary(&leftLevel, &above, &rightLevel, 1, 1), "3 registered, 0 drawn");
  EXPECT_EQ(Ternary(&leftLevel, &above, &rightLevel, 0, 1), "0 registered, 0 drawn");
  EXPECT_EQ(Ternary(&leftLevel, &above, &rightLevel, 0, 0), "");
}

TEST(KRelationLinesTest, TernaryStyleFollowsTheOwnCardinality) {
  FixedTextMeasurer measurer;
  K::CStations st;
  K::TLineDrawing out;
  // Cardinality "cn" in notation 1: a dashed crow's foot and a dashed line.
  K::DrawTernaryLine(NotationOf(1), measurer, {300, 100, 100, 60}, st, {300, 300, 80, 50}, 9, 2, K::kAbove,
                     0, out);
  EXPECT_EQ(Dump(out),
            "line 350,170 340,160 dashed; line 350,170 360,160 dashed; "
            "line 350,160 350,185 dashed; line 350,185 340,290 dashed; line "
            "340,290 340,300 dashed; ");
  // Chen's top text stands one pixel lower for a line from the left corner.
  K::TLineDrawing left, right;
  const K::TStationBox low{100, 500, 100, 60};
  K::DrawTernaryLine(NotationOf(2), measurer, low, st, {300, 300, 80, 50}, 9, 1, K::kLeftOf, 0, left);
  K::DrawTernaryLine(NotationOf(2), measurer, low, st, {300, 300, 80, 50}, 9, 1, K::kRightOf, 0, right);
  EXPECT_EQ(left.Labels.value(0).y, 500 - 23);
  EXPECT_EQ(right.Labels.value(0).y, 500 - 24);
}

}  // namespace
