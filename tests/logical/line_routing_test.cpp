/*
 * Tests the relation-line router L::CalcGraphic and its rounding helpers. Route feeds two boxes,
 * given as left, top, width and height, with a notation and two cardinalities through new station
 * lists and corner 1, and returns the segments; Dump turns segments into text so a mismatch prints
 * every point. The CStations lists remember ends already used on a border, so a later call with
 * the same lists shifts its line along, and self relations read and write the corner argument. The
 * last test checks the hashed CStations against a plain rescan of the added points.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <climits>
#include <random>

#include "logical/diagram/L_LineRouting.h"
#include "logical/diagram/L_Stations.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"

using L::CalcGraphic;
using L::CStations;
using L::TRouteBox;
using L::TRouteInput;
using Segs = QList<TRelationGraphicRec>;

namespace {

// The fifth field is solid and the sixth circle, as Dump prints them; S gives a plain segment,
// dashed when solid is false, and Circle a circle mark.
TRelationGraphicRec S(int x1, int y1, int x2, int y2, bool solid = true) { return {x1, y1, x2, y2, solid, false}; }
TRelationGraphicRec Circle(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, true, true}; }

std::string Dump(const Segs& segs) {
  std::string s;
  for (const auto& r : segs) {
    s += "(" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) + "," +
         std::to_string(r.y2) + ")" + (r.solid ? "" : " dashed") + (r.circle ? " circle" : "") + "\n";
  }
  return s;
}

// New station lists for each call, so no earlier line moves this one; EXPECT_TRUE fails the test
// when CalcGraphic reports no route.
Segs Route(TRouteBox parent, TRouteBox child, int notation = 1, int pc = 1, int cc = 1) {
  TRouteInput in;
  in.Parent = parent;
  in.Child = child;
  in.ParentCardinality = pc;
  in.ChildCardinality = cc;
  in.Notation = notation;
  CStations ps, cs;
  std::int32_t corner = 1;
  Segs out;
  EXPECT_TRUE(CalcGraphic(in, ps, cs, corner, out));
  return out;
}

}  // namespace

TEST(LineRouting, TruncatedMeasures) {
  // 90 gives 29 rather than the exact third 30, and 120 gives 39, so these results fall one below
  // n / 3 where that is whole.
  EXPECT_EQ(L::RouteThird(90), 29);
  EXPECT_EQ(L::RouteThird(120), 39);
  EXPECT_EQ(L::RouteThird(80), 26);
  // 123 * 4 / 5 is 98.4, cut to 98.
  EXPECT_EQ(L::RouteFourFifths(123), 98);
  EXPECT_EQ(L::RouteFourFifths(100), 80);
  EXPECT_EQ(L::RouteFourFifths(-123), -98);  // towards zero
}

// Every case on both sides of its boundary, with plain ends so only the route shows.
TEST(LineRouting, CasesAtTheirBoundaries) {
  // The gap is the space between the right border of the left box and the left border of the right
  // one: 30 still routes as 1c through the middle, (100 + 130) / 2 = 115, while 29 turns to a
  // detour; in 1e and 2d its lane lies 70 outside a side border, 200 - 70 = 130, raised to 0 where
  // 30 - 70 would leave it at -40.
  struct Case {
    const char* name;
    TRouteBox parent, child;
    Segs expected;
  };
  // A name such as "Cb + 40 = Pt" gives the boundary: the parent's top lies exactly 40 below the
  // child's bottom, 100 + 40 = 140, which still routes as 1a, while at 139 the route switches to
  // 1c and runs side to side. Vertical cases put their middle lane halfway between the two
  // borders, (200 + 100) / 2 = 150 in 1a; 1b with -43 and 0 shows that half an odd sum rounds
  // down, to -22.
  const Case cases[] = {
      {"1a", {0, 200, 100, 80}, {200, 0, 100, 100},
       {S(80, 200, 80, 150), S(80, 150, 155, 150), S(155, 150, 230, 150), S(230, 150, 230, 100)}},
      {"1a at Cb + 40 = Pt", {0, 140, 100, 80}, {200, 0, 100, 100},
       {S(80, 140, 80, 120), S(80, 120, 155, 120), S(155, 120, 230, 120), S(230, 120, 230, 100)}},
      {"1c one above 1a", {0, 139, 100, 80}, {200, 0, 100, 100},
       {S(100, 165, 150, 165), S(150, 165, 150, 116), S(150, 116, 150, 67), S(150, 67, 200, 67)}},
      {"1b", {0, 0, 100, 80}, {200, 121, 100, 100},
       {S(80, 80, 80, 100), S(80, 100, 155, 100), S(155, 100, 230, 100), S(230, 100, 230, 121)}},
      {"1c at Pb + 40 = Ct", {0, 0, 100, 80}, {200, 120, 100, 100},
       {S(100, 54, 150, 54), S(150, 54, 150, 103), S(150, 103, 150, 153), S(150, 153, 200, 153)}},
      {"1c equal tops, heights 90 and 120", {0, 0, 100, 90}, {200, 0, 100, 120},
       {S(100, 29, 150, 29), S(150, 29, 150, 55), S(150, 55, 150, 81), S(150, 81, 200, 81)}},
      {"1c gap 30", {0, 0, 100, 80}, {130, 0, 100, 80},
       {S(100, 26, 115, 26), S(115, 26, 115, 40), S(115, 40, 115, 54), S(115, 54, 130, 54)}},
      {"1e gap 29", {200, 0, 100, 80}, {329, 0, 100, 80},
       {S(200, 40, 130, 40), S(130, 40, 130, 40), S(130, 40, 130, 40), S(130, 40, 329, 40)}},
      {"1e lane raised to 0", {30, 0, 100, 80}, {159, 0, 100, 100},
       {S(30, 40, 0, 40), S(0, 40, 0, 45), S(0, 45, 0, 50), S(0, 50, 159, 50)}},
      {"1d gap 29, parent higher", {0, 0, 100, 80}, {129, 10, 100, 80},
       {S(70, 80, 70, 140), S(70, 140, 114, 140), S(114, 140, 159, 140), S(159, 140, 159, 90)}},
      {"2a at Pb + 40 = Ct, width 123", {200, 0, 100, 80}, {0, 120, 123, 100},
       {S(98, 120, 98, 100), S(98, 100, 164, 100), S(164, 100, 230, 100), S(230, 100, 230, 80)}},
      {"2c one above 2a", {200, 0, 100, 80}, {0, 119, 123, 100},
       {S(123, 152, 161, 152), S(161, 152, 161, 103), S(161, 103, 161, 54), S(161, 54, 200, 54)}},
      {"2b", {130, 141, 100, 80}, {0, 0, 100, 100},
       {S(80, 100, 80, 120), S(80, 120, 130, 120), S(130, 120, 180, 120), S(180, 120, 180, 141)}},
      {"2c at Cb + 40 = Pt, gap 30", {130, 140, 100, 80}, {0, 0, 100, 100},
       {S(100, 67, 115, 67), S(115, 67, 115, 116), S(115, 116, 115, 166), S(115, 166, 130, 166)}},
      {"2d at Cb + 40 = Pt, gap 29", {129, 140, 100, 80}, {0, 0, 100, 100},
       {S(229, 180, 299, 180), S(299, 180, 299, 115), S(299, 115, 299, 50), S(299, 50, 100, 50)}},
      {"2c equal tops", {200, 0, 100, 90}, {0, 0, 100, 120},
       {S(100, 39, 150, 39), S(150, 39, 150, 50), S(150, 50, 150, 61), S(150, 61, 200, 61)}},
      {"1a above a negative middle", {0, -100, 100, 80}, {200, -300, 100, 100},
       {S(80, -100, 80, -150), S(80, -150, 155, -150), S(155, -150, 230, -150), S(230, -150, 230, -200)}},
      {"1b halves an odd sum downwards", {0, -123, 100, 80}, {200, 0, 100, 100},
       {S(80, -43, 80, -22), S(80, -22, 155, -22), S(155, -22, 230, -22), S(230, -22, 230, 0)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Dump(Route(c.parent, c.child)), Dump(c.expected)) << c.name;
}

TEST(LineRouting, NotationsAndCardinalitiesMarkTheEnds) {
  // Case 1b: the parent end (80,80) on a bottom border, the child end (230,121) on a top border.
  const TRouteBox parent{0, 0, 100, 80}, child{200, 121, 100, 100};
  // The first two segments are the parent's half and the last two the child's; each flag says
  // whether that half is solid.
  auto route = [](bool parentHalf, bool childHalf) {
    return Segs{S(80, 80, 80, 100, parentHalf), S(80, 100, 155, 100, parentHalf), S(155, 100, 230, 100, childHalf),
                S(230, 100, 230, 121, childHalf)};
  };
  // A crow's foot has its point 10 outside the border, (80,90) below the parent's bottom, and its
  // two toes on the border 10 to either side.
  auto parentFoot = [](bool solid) { return Segs{S(80, 90, 70, 80, solid), S(80, 90, 90, 80, solid)}; };
  auto childFoot = [](bool solid) { return Segs{S(230, 111, 220, 121, solid), S(230, 111, 240, 121, solid)}; };
  const Segs parentBar{S(73, 90, 87, 90)}, parentCircle{Circle(76, 92, 84, 100)};
  const Segs childBar{S(223, 111, 237, 111)}, childCircle{Circle(226, 109, 234, 101)};
  struct Case {
    int notation, pc, cc;
    Segs expected;
  };
  // With notation 3 the parent end always carries a bar, adding a circle at cardinality 0 and a
  // foot at 3; the child end shows foot and circle at 2, bar and circle at 0, foot and bar at 3
  // and a bar alone at 1. Notation 2 keeps both halves solid.
  const Case cases[] = {
      // Dashed halves show the optional sides; the parent's half follows the child's code.
      {1, 0, 3, route(true, false) + childFoot(false)},
      {1, 2, 2, route(false, false) + parentFoot(false) + childFoot(false)},
      {1, -1, -1, route(true, true)},
      {1, 1, 0, route(false, true)},
      {7, 0, 3, route(true, false) + childFoot(false)},  // an unknown notation routes as 1
      {2, 2, 3, route(true, true) + parentFoot(true) + childFoot(true)},
      {2, 0, 0, route(true, true)},
      {3, 1, 2, route(true, true) + parentBar + childFoot(true) + childCircle},
      {3, 0, 0, route(true, true) + parentBar + parentCircle + childBar + childCircle},
      {3, -1, 3, route(true, true) + parentBar + childFoot(true) + childBar},
      {3, 3, 1, route(true, true) + parentFoot(true) + parentBar + childBar},
      {3, 5, 5, route(true, true) + parentBar + childBar},  // out of range: a bar, nothing more
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dump(Route(parent, child, c.notation, c.pc, c.cc)), Dump(c.expected))
        << "notation " << c.notation << " " << c.pc << ":" << c.cc;
  }
}

// Notation 0 yields false and leaves the segments and the station list as they were.
TEST(LineRouting, NotationZeroKeepsTheOldLine) {
  TRouteInput in;
  in.Notation = 0;
  CStations ps, cs;
  std::int32_t corner = 1;
  Segs out{S(1, 2, 3, 4)};
  EXPECT_FALSE(CalcGraphic(in, ps, cs, corner, out));
  EXPECT_EQ(out, Segs{S(1, 2, 3, 4)});
  EXPECT_EQ(ps.size(), 0u);
}

TEST(LineRouting, StationsMoveLaterLinesAlongTheBorder) {
  TRouteInput in;
  in.Parent = {0, 200, 100, 80};
  in.Child = {200, 0, 100, 100};
  in.ParentCardinality = 1;
  in.ChildCardinality = 1;
  CStations ps, cs;
  std::int32_t corner = 1;
  Segs first, second;
  CalcGraphic(in, ps, cs, corner, first);
  // Both calls share ps and cs: the first line's ends (80,200) and (230,100) are now taken, so the
  // second moves each end 25 along its border and its middle lane with them, 155 to 180.
  CalcGraphic(in, ps, cs, corner, second);
  EXPECT_EQ(Dump(second),
            Dump({S(105, 200, 105, 150), S(105, 150, 180, 150), S(180, 150, 255, 150), S(255, 150, 255, 100)}));
  EXPECT_TRUE(ps.contains(80, 200) && ps.contains(105, 200));
  EXPECT_TRUE(cs.contains(230, 100) && cs.contains(255, 100));
}

TEST(LineRouting, SelfRelationsAtEachCorner) {
  // The box spans x 100 to 200 and y 100 to 180; each loop leaves one border, runs outside the box
  // and comes back on the next: corner 1 from the left border round the top-left to (130,100), 2
  // round the bottom-left, 3 the bottom-right, 4 the top-right.
  const TRouteBox box{100, 100, 100, 80};
  struct Case {
    std::int32_t corner, writtenBack, childCardinality;
    Segs expected;
  };
  // A "many" child puts its crow's foot on the corner's marked end: the left end at corner 2,
  // the second end at the others.
  const Case cases[] = {
      {1, 1, 1, {S(100, 130, 50, 130), S(50, 130, 50, 50), S(50, 50, 130, 50), S(130, 50, 130, 100)}},
      {2, 2, 1, {S(100, 150, 50, 150), S(50, 150, 50, 230), S(50, 230, 130, 230), S(130, 230, 130, 180)}},
      {3, 3, 1, {S(200, 150, 250, 150), S(250, 150, 250, 230), S(250, 230, 170, 230), S(170, 230, 170, 180)}},
      {4, 4, 1, {S(170, 100, 170, 50), S(170, 50, 240, 50), S(240, 50, 240, 130), S(240, 130, 200, 130)}},
      {9, 1, 1, {S(100, 130, 50, 130), S(50, 130, 50, 50), S(50, 50, 130, 50), S(130, 50, 130, 100)}},
      {0, 1, 1, {S(100, 130, 50, 130), S(50, 130, 50, 50), S(50, 50, 130, 50), S(130, 50, 130, 100)}},
      {1, 1, 3, {S(100, 130, 50, 130), S(50, 130, 50, 50), S(50, 50, 130, 50), S(130, 50, 130, 100),
                 S(130, 90, 120, 100), S(130, 90, 140, 100)}},
      {2, 2, 3, {S(100, 150, 50, 150), S(50, 150, 50, 230), S(50, 230, 130, 230), S(130, 230, 130, 180),
                 S(90, 150, 100, 140), S(90, 150, 100, 160)}},
      {3, 3, 3, {S(200, 150, 250, 150), S(250, 150, 250, 230), S(250, 230, 170, 230), S(170, 230, 170, 180),
                 S(170, 190, 160, 180), S(170, 190, 180, 180)}},
      {4, 4, 3, {S(170, 100, 170, 50), S(170, 50, 240, 50), S(240, 50, 240, 130), S(240, 130, 200, 130),
                 S(210, 130, 200, 120), S(210, 130, 200, 140)}},
  };
  for (const Case& c : cases) {
    TRouteInput in;
    in.Parent = in.Child = box;
    in.Self = true;
    in.ParentCardinality = 1;
    in.ChildCardinality = c.childCardinality;
    // One station list serves both ends, as both lie on the same box.
    CStations st;
    std::int32_t corner = c.corner;
    Segs out;
    CalcGraphic(in, st, st, corner, out);
    // Corners outside 1 to 4, here 9 and 0, route as corner 1 and write 1 back.
    EXPECT_EQ(corner, c.writtenBack);
    EXPECT_EQ(Dump(out), Dump(c.expected)) << "corner " << c.corner << ", child cardinality " << c.childCardinality;
  }
}

TEST(LineRouting, SelfRelationStepsOffStationsAndMarksOneEnd) {
  const TRouteBox box{100, 100, 100, 80};
  TRouteInput self;
  self.Parent = self.Child = box;
  self.Self = true;
  self.ParentCardinality = 0;
  self.ChildCardinality = 3;
  self.Notation = 3;
  CStations st;
  std::int32_t corner = 1;
  Segs first, second;
  CalcGraphic(self, st, st, corner, first);
  // The marked end (130,100) on the top border: crow's foot, then the parent's bar and circle.
  EXPECT_EQ(Dump(first), Dump({S(100, 130, 50, 130), S(50, 130, 50, 50), S(50, 50, 130, 50), S(130, 50, 130, 100),
                               S(130, 90, 120, 100), S(130, 90, 140, 100), S(123, 90, 137, 90),
                               Circle(126, 88, 134, 80)}));
  self.Notation = 1;
  self.ParentCardinality = self.ChildCardinality = 1;
  // The first loop's points are now stations, so each x of this loop is 25 greater than in the
  // first one.
  CalcGraphic(self, st, st, corner, second);
  EXPECT_EQ(Dump(second),
            Dump({S(125, 130, 75, 130), S(75, 130, 75, 50), S(75, 50, 155, 50), S(155, 50, 155, 100)}));

  // A self relation at corner 3 whose end meets the parent end of a case-1d line.
  CStations shared, other;
  TRouteInput line;
  line.Parent = box;
  line.Child = {210, 110, 100, 80};
  line.ParentCardinality = line.ChildCardinality = 1;
  Segs lineSegs, selfSegs;
  // The line uses shared only for its parent end, so the station it leaves there is (170,180) on
  // the box's bottom border.
  CalcGraphic(line, shared, other, corner, lineSegs);
  EXPECT_EQ(Dump(lineSegs),
            Dump({S(170, 180, 170, 240), S(170, 240, 205, 240), S(205, 240, 240, 240), S(240, 240, 240, 190)}));
  // corner was left by the earlier calls and is set to 3 here; only the loop's end on the bottom
  // border meets (170,180), so it steps 25 to 195 while its start (200,150) stays.
  corner = 3;
  CalcGraphic(self, shared, shared, corner, selfSegs);
  EXPECT_EQ(Dump(selfSegs),
            Dump({S(200, 150, 250, 150), S(250, 150, 250, 230), S(250, 230, 195, 230), S(195, 230, 195, 180)}));
}

TEST(LineRouting, PositionsNearTheIntLimitsNeitherWrapNorOverflow) {
  const TRouteBox parent{INT_MAX - 100, INT_MAX - 80, 100, 80};
  const TRouteBox child{0, 0, 100, 100};
  // Case 2b; the far end's lane and all points stay in range, clamped where they leave it.
  const Segs out = Route(parent, child);
  ASSERT_EQ(out.size(), 4);
  // The parent end on the top border sits at INT_MAX - 50 and INT_MAX - 80 with no wrap-around.
  EXPECT_EQ(out[3].x2, INT_MAX - 50);
  EXPECT_EQ(out[3].y2, INT_MAX - 80);
  const Segs far = Route({INT_MAX - 100, 0, 100, 80}, {INT_MAX - 150, 0, 100, 100});  // 2d, lane beyond the limit
  // 2d's lane would lie 70 right of the parent's right border, which is INT_MAX; it is clamped to
  // INT_MAX.
  EXPECT_EQ(far[0].x2, INT_MAX);
}

// The hashed stations with their memo answer as a rescan of the list would.
TEST(LineRouting, HashedStationsAnswerAsTheRescan) {
  std::mt19937 rng(7);
  CStations st;
  QList<std::pair<std::int64_t, std::int64_t>> list;
  // rescan is the reference: each hit steps the point by dx, dy and restarts from the first entry,
  // since the moved point may match an earlier one.
  auto rescan = [&list](std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
    for (int i = 0; i < list.size(); ++i) {
      if (list[i] == std::make_pair(x, y)) {
        x += dx;
        y += dy;
        i = -1;
      }
    }
    return std::make_pair(x, y);
  };
  for (int step = 0; step < 3000; ++step) {
    // A grid of 6 by 4 points, 25 apart, with steps of 25, so taken points and chains of them are
    // common; the fixed seed repeats the run.
    const std::int64_t x = static_cast<std::int64_t>(rng() % 6) * 25, y = static_cast<std::int64_t>(rng() % 4) * 25;
    const bool right = rng() % 2;
    std::int64_t fx = x, fy = y;
    st.getFree(fx, fy, right ? 25 : 0, right ? 0 : 25);
    ASSERT_EQ(std::make_pair(fx, fy), rescan(x, y, right ? 25 : 0, right ? 0 : 25)) << step;
    // Roughly one found point in three is taken, and a rare clear checks that clearing the
    // stations also forgets what the memo held.
    if (rng() % 3 == 0) {
      st.add(fx, fy);
      list.append(std::make_pair(fx, fy));
    }
    if (rng() % 500 == 0) {
      st.clear();
      list.clear();
    }
  }
}
