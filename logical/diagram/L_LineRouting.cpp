/*
 * Builds a relation line as a list of segments. A self relation loops out of one corner of its
 * box. Otherwise the relative position of the two boxes picks both ends, whether the line runs
 * vertical-horizontal-vertical or the reverse, and whether its middle sits on a fixed lane. Each
 * end is first stepped off the stations already taken on its box, then the segments are appended
 * through Builder, both ends are added to the stations, and the notation's marks come last.
 */
#include "logical/diagram/L_LineRouting.h"

#include <algorithm>
#include <climits>

#include "frame/Notation.h"
#include "logical/diagram/L_Stations.h"

namespace L {

namespace {

struct End {
  std::int64_t x = 0;
  std::int64_t y = 0;
  TBoxSide side = kBoxTop;
  bool parent = true;
};

std::int64_t Half(std::int64_t v) { return v >> 1; }  // rounds down, also below zero

// Four line segments and at most four marks (crow's foot, bar, circle) at each end: room for the
// longest line at once, so that a first layout does not grow every relation's list step by step.
constexpr qsizetype kMostSegments = 4 + 2 * 4;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so a far-off box gives an edge
// coordinate rather than a flipped sign.
std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

class Builder {
 public:
  Builder(QList<TRelationGraphicRec>& out) : Out(out) {}

  // Each call appends one record; circle defaults to false for the plain pieces of the line.
  void seg(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid, bool circle = false) {
    Out.append(TRelationGraphicRec{Narrow(x1), Narrow(y1), Narrow(x2), Narrow(y2), solid, circle});
  }

  // The notation's marks at one end: Martin's bar and circle for cardinality, the crow's foot
  // where many.
  void marks(const TNotation& notation, const End& e, std::int32_t cardinality, bool many, bool sideSolid) {
    // ForEachEndMark calls the lambda once per mark with seg's argument list, and the pack
    // forwards it unchanged, so the marks land in the same list after the line's own segments.
    ForEachEndMark(notation, kLogicalEndMarks, e.x, e.y, e.side, cardinality, many, sideSolid,
                   [this](auto... mark) { seg(mark...); });
  }

 private:
  QList<TRelationGraphicRec>& Out;
};

}  // namespace

// 0.333333 is a little under a third and the cast truncates: h = 90 gives 29.99997, so 29, not 30.
// RouteFourFifths(100) gives 80.
std::int64_t RouteThird(std::int64_t h) { return static_cast<std::int64_t>(static_cast<double>(h) * 0.333333); }
std::int64_t RouteFourFifths(std::int64_t w) { return static_cast<std::int64_t>(static_cast<double>(w) * 0.8); }

bool CalcGraphic(const TRouteInput& in, CStations& parentStations, CStations& childStations, std::int32_t& corner,
                 QList<TRelationGraphicRec>& segments) {
  const TNotation& notation = NotationOf(in.Notation);
  // Leaves before clear(), so segments is untouched when this notation draws no lines.
  if (!notation.DrawsLines) return false;
  segments.clear();
  // kMostSegments is 12.
  segments.reserve(kMostSegments);
  Builder b(segments);

  // Each half of the line takes its style from the cardinality at the opposite end: the parent
  // half from the child's, the child half from the parent's.
  const bool parentSolid = notation.isSolid(in.ChildCardinality);
  const bool childSolid = notation.isSolid(in.ParentCardinality);
  const bool childMany = IsMany(in.ChildCardinality);
  const bool parentMany = IsMany(in.ParentCardinality);

  const TRouteBox& p = in.Parent;
  const std::int64_t Pl = p.Left, Pt = p.Top, Pr = p.Right(), Pb = p.Bottom();

  // Corner 1 is upper left, 2 lower left, 3 lower right and 4 upper right; each end sits 30 from
  // the corner, on one of the two sides that meet there.
  if (in.Self) {
    if (corner < 1 || corner > 4) corner = 1;
    End a, e;
    bool markA = false;
    switch (corner) {
      case 1: a = {Pl, Pt + 30, kBoxLeft}; e = {Pl + 30, Pt, kBoxTop}; break;
      case 2: a = {Pl, Pb - 30, kBoxLeft}; e = {Pl + 30, Pb, kBoxBottom}; markA = true; break;
      case 3: a = {Pr, Pb - 30, kBoxRight}; e = {Pr - 30, Pb, kBoxBottom}; break;
      default: a = {Pr - 30, Pt, kBoxTop}; e = {Pr, Pt + 30, kBoxRight}; break;
    }
    // Both ends step right by 25 while taken, even the one on a left or right side, and both are
    // checked against the parent's stations; childStations is not used here.
    parentStations.getFree(a.x, a.y, 25, 0);
    parentStations.getFree(e.x, e.y, 25, 0);
    // Corner 4 leaves upward: up 50, right 70 to 40 past the right side, down to e's height, then
    // back left into e.
    if (corner == 4) {
      const std::int64_t y1 = a.y - 50, x1 = a.x + 70;
      b.seg(a.x, a.y, a.x, y1, parentSolid);
      parentStations.add(a.x, a.y);
      b.seg(a.x, y1, x1, y1, parentSolid);
      b.seg(x1, y1, x1, e.y, childSolid);
      b.seg(x1, e.y, e.x, e.y, childSolid);
    } else {
      // The other corners leave sideways. Corner 1 with Pl = Pt = 100 and no stations: from a =
      // (100, 130) out to x 50, up to y 50, right to x 130, then down to e = (130, 100).
      const std::int64_t x1 = corner == 3 ? a.x + 50 : a.x - 50;
      const std::int64_t y1 = corner == 1 ? e.y - 50 : e.y + 50;
      b.seg(a.x, a.y, x1, a.y, parentSolid);
      parentStations.add(a.x, a.y);
      b.seg(x1, a.y, x1, y1, parentSolid);
      b.seg(x1, y1, e.x, y1, childSolid);
      b.seg(e.x, y1, e.x, e.y, childSolid);
    }
    parentStations.add(e.x, e.y);
    // Only one end carries marks: a at corner 2, e at the other corners, with the parent
    // cardinality.
    b.marks(notation, markA ? a : e, in.ParentCardinality, childMany, childSolid);
    return true;
  }

  const TRouteBox& c = in.Child;
  const std::int64_t Cl = c.Left, Ct = c.Top, Cr = c.Right(), Cb = c.Bottom();
  const std::int64_t Pw = p.Width, Ph = p.Height, Cw = c.Width, Ch = c.Height;

  enum class Route { VHV, HVH };
  End a, e;  // first and second end
  Route route = Route::VHV;
  bool stepRight = true;
  // A lane is a middle line fixed by the boxes; otherwise the middle is halved between the ends.
  bool lane = false;
  std::int64_t laneAt = 0;

  // Branch 1 has the parent left of the child, branch 2 has it at or right of the child. Vertical
  // gaps of 40 are tried first, then a horizontal gap of 30, then the lane cases for boxes that
  // overlap.
  if (Pl < Cl) {
    // A gap of exactly 40 qualifies here and in 2a, but 1b and 2b need more than 40.
    if (Cb + 40 <= Pt) {  // 1a
      // Pl = 0 and Pw = 100 put the parent end at x 80 on its top side.
      a = {Pl + RouteFourFifths(Pw), Pt, kBoxTop, true};
      e = {Cl + 30, Cb, kBoxBottom, false};
    } else if (Pb + 40 < Ct) {  // 1b
      a = {Pl + RouteFourFifths(Pw), Pb, kBoxBottom, true};
      e = {Cl + 30, Ct, kBoxTop, false};
    } else if (Cl - Pr >= 30) {  // 1c
      route = Route::HVH;
      stepRight = false;
      // With the parent higher, its end sits a third up from its bottom and the child's end a
      // third down from its top, so the two ends lean towards each other.
      if (Pt < Ct) {
        a = {Pr, Pb - RouteThird(Ph), kBoxRight, true};
        e = {Cl, Ct + RouteThird(Ch), kBoxLeft, false};
      } else {
        a = {Pr, Pt + RouteThird(Ph), kBoxRight, true};
        e = {Cl, Cb - RouteThird(Ch), kBoxLeft, false};
      }
    } else if (Pt < Ct) {  // 1d
      stepRight = false;
      a = {Pr - 30, Pb, kBoxBottom, true};
      e = {Cl + 30, Cb, kBoxBottom, false};
      lane = true;
      // Both ends are on bottom sides: Pb = 200 and Cb = 260 give a lane at y 310, below both
      // boxes.
      laneAt = std::max(Pb, Cb) + 50;
    } else {  // 1e
      route = Route::HVH;
      stepRight = false;
      a = {Pl, Half(Pt + Pb), kBoxLeft, true};
      e = {Cl, Half(Ct + Cb), kBoxLeft, false};
      lane = true;
      // Pl is the smaller left here; Pl = 40 gives x -30 for the lane, which is clamped to 0.
      laneAt = std::max<std::int64_t>(std::min(Pl, Cl) - 70, 0);
    }
  } else {
    if (Pb + 40 <= Ct) {  // 2a
      a = {Cl + RouteFourFifths(Cw), Ct, kBoxTop, false};
      e = {Pl + 30, Pb, kBoxBottom, true};
    } else if (Cb + 40 < Pt) {  // 2b
      a = {Cl + RouteFourFifths(Cw), Cb, kBoxBottom, false};
      e = {Pr - 50, Pt, kBoxTop, true};
    } else if (Pl - Cr >= 30) {  // 2c
      route = Route::HVH;
      stepRight = false;
      if (Ct < Pt) {
        a = {Cr, Cb - RouteThird(Ch), kBoxRight, false};
        e = {Pl, Pt + RouteThird(Ph), kBoxLeft, true};
      } else {
        a = {Cr, Ct + RouteThird(Ch), kBoxRight, false};
        e = {Pl, Pb - RouteThird(Ph), kBoxLeft, true};
      }
    } else {  // 2d
      route = Route::HVH;
      stepRight = false;
      a = {Pr, Half(Pt + Pb), kBoxRight, true};
      e = {Cr, Half(Ct + Cb), kBoxRight, false};
      lane = true;
      laneAt = std::max(Pr, Cr) + 70;
    }
  }

  // In 1a to 1e, a is the parent end; in 2a to 2c it is the child end, and in 2d the parent end
  // again.
  End& parentEnd = a.parent ? a : e;
  End& childEnd = a.parent ? e : a;
  // Only 1a, 1b, 2a and 2b step their ends right; every other case steps them down by 25.
  const std::int64_t dx = stepRight ? 25 : 0;
  const std::int64_t dy = stepRight ? 0 : 25;
  parentStations.getFree(parentEnd.x, parentEnd.y, dx, dy);
  childStations.getFree(childEnd.x, childEnd.y, dx, dy);

  CStations& aStations = a.parent ? parentStations : childStations;
  CStations& eStations = a.parent ? childStations : parentStations;
  const bool aSolid = a.parent ? parentSolid : childSolid;
  const bool eSolid = a.parent ? childSolid : parentSolid;
  if (route == Route::VHV) {
    // Without a lane the middle lies halfway: a.y = 200 and e.y = 100 give m = 150. The horizontal
    // is split at x so that each half takes the style of its own end.
    const std::int64_t m = lane ? laneAt : Half(a.y + e.y);
    const std::int64_t x = Half(a.x + e.x);
    b.seg(a.x, a.y, a.x, m, aSolid);
    aStations.add(a.x, a.y);
    b.seg(a.x, m, x, m, aSolid);
    b.seg(x, m, e.x, m, eSolid);
    b.seg(e.x, m, e.x, e.y, eSolid);
  } else {
    const std::int64_t m = lane ? laneAt : Half(a.x + e.x);
    const std::int64_t y = Half(a.y + e.y);
    b.seg(a.x, a.y, m, a.y, aSolid);
    aStations.add(a.x, a.y);
    b.seg(m, a.y, m, y, aSolid);
    b.seg(m, y, m, e.y, eSolid);
    b.seg(m, e.y, e.x, e.y, eSolid);
  }
  eStations.add(e.x, e.y);

  // Each end gets the marks of its own cardinality, styled like its half of the line.
  b.marks(notation, parentEnd, in.ParentCardinality, parentMany, parentSolid);
  b.marks(notation, childEnd, in.ChildCardinality, childMany, childSolid);
  return true;
}

}  // namespace L
