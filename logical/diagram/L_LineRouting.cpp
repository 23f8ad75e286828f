#include "logical/diagram/L_LineRouting.h"

#include <algorithm>
#include <climits>

#include "logical/diagram/L_Stations.h"

namespace L {

namespace {

enum class Side { Top, Bottom, Left, Right };

struct End {
  std::int64_t x = 0;
  std::int64_t y = 0;
  Side side = Side::Top;
  bool parent = true;
};

std::int64_t Half(std::int64_t v) { return v >> 1; }  // rounds down, also below zero

std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

class Builder {
 public:
  Builder(QList<TRelationGraphicRec>& out) : Out(out) {}

  void seg(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid, bool circle = false) {
    Out.append(TRelationGraphicRec{Narrow(x1), Narrow(y1), Narrow(x2), Narrow(y2), solid, circle});
  }

  // Crow's foot when many; under the Martin notation a bar unless the code is 2 and a circle
  // for 0 and 2. Martin marks are always solid.
  void marks(const End& e, std::int32_t cardinality, bool many, bool sideSolid, bool martin) {
    std::int64_t ux = 0, uy = 0, vx = 0, vy = 0;
    switch (e.side) {
      case Side::Top: uy = -1; vx = 1; break;
      case Side::Bottom: uy = 1; vx = 1; break;
      case Side::Left: ux = -1; vy = 1; break;
      case Side::Right: ux = 1; vy = 1; break;
    }
    if (many) {
      seg(e.x + 10 * ux, e.y + 10 * uy, e.x - 10 * vx, e.y - 10 * vy, sideSolid);
      seg(e.x + 10 * ux, e.y + 10 * uy, e.x + 10 * vx, e.y + 10 * vy, sideSolid);
    }
    if (!martin) return;
    if (cardinality != 2) {
      seg(e.x + 10 * ux - 7 * vx, e.y + 10 * uy - 7 * vy, e.x + 10 * ux + 7 * vx, e.y + 10 * uy + 7 * vy, true);
    }
    if (cardinality == 0 || cardinality == 2) {
      seg(e.x + 12 * ux - 4 * vx, e.y + 12 * uy - 4 * vy, e.x + 20 * ux + 4 * vx, e.y + 20 * uy + 4 * vy, true, true);
    }
  }

 private:
  QList<TRelationGraphicRec>& Out;
};

}  // namespace

std::int64_t RouteThird(std::int64_t h) { return static_cast<std::int64_t>(static_cast<double>(h) * 0.333333); }
std::int64_t RouteFourFifths(std::int64_t w) { return static_cast<std::int64_t>(static_cast<double>(w) * 0.8); }

bool CalcGraphic(const TRouteInput& in, CStations& parentStations, CStations& childStations, std::int32_t& corner,
                 QList<TRelationGraphicRec>& segments) {
  if (in.Notation == 0) return false;
  segments.clear();
  Builder b(segments);

  const bool plainEnds = in.Notation == 2 || in.Notation == 3;
  const bool martin = in.Notation == 3;
  const bool parentSolid = plainEnds || !(in.ChildCardinality == 0 || in.ChildCardinality == 2);
  const bool childSolid = plainEnds || !(in.ParentCardinality == 0 || in.ParentCardinality == 2);
  const bool childMany = in.ChildCardinality == 2 || in.ChildCardinality == 3;
  const bool parentMany = in.ParentCardinality == 2 || in.ParentCardinality == 3;

  const TRouteBox& p = in.Parent;
  const std::int64_t Pl = p.Left, Pt = p.Top, Pr = p.Right(), Pb = p.Bottom();

  if (in.Self) {
    if (corner < 1 || corner > 4) corner = 1;
    End a, e;
    bool markA = false;
    switch (corner) {
      case 1: a = {Pl, Pt + 30, Side::Left}; e = {Pl + 30, Pt, Side::Top}; break;
      case 2: a = {Pl, Pb - 30, Side::Left}; e = {Pl + 30, Pb, Side::Bottom}; markA = true; break;
      case 3: a = {Pr, Pb - 30, Side::Right}; e = {Pr - 30, Pb, Side::Bottom}; break;
      default: a = {Pr - 30, Pt, Side::Top}; e = {Pr, Pt + 30, Side::Right}; break;
    }
    parentStations.getFree(a.x, a.y, 25, 0);
    parentStations.getFree(e.x, e.y, 25, 0);
    if (corner == 4) {
      const std::int64_t y1 = a.y - 50, x1 = a.x + 70;
      b.seg(a.x, a.y, a.x, y1, parentSolid);
      parentStations.add(a.x, a.y);
      b.seg(a.x, y1, x1, y1, parentSolid);
      b.seg(x1, y1, x1, e.y, childSolid);
      b.seg(x1, e.y, e.x, e.y, childSolid);
    } else {
      const std::int64_t x1 = corner == 3 ? a.x + 50 : a.x - 50;
      const std::int64_t y1 = corner == 1 ? e.y - 50 : e.y + 50;
      b.seg(a.x, a.y, x1, a.y, parentSolid);
      parentStations.add(a.x, a.y);
      b.seg(x1, a.y, x1, y1, parentSolid);
      b.seg(x1, y1, e.x, y1, childSolid);
      b.seg(e.x, y1, e.x, e.y, childSolid);
    }
    parentStations.add(e.x, e.y);
    b.marks(markA ? a : e, in.ParentCardinality, childMany, childSolid, martin);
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

  if (Pl < Cl) {
    if (Cb + 40 <= Pt) {  // 1a
      a = {Pl + RouteFourFifths(Pw), Pt, Side::Top, true};
      e = {Cl + 30, Cb, Side::Bottom, false};
    } else if (Pb + 40 < Ct) {  // 1b
      a = {Pl + RouteFourFifths(Pw), Pb, Side::Bottom, true};
      e = {Cl + 30, Ct, Side::Top, false};
    } else if (Cl - Pr >= 30) {  // 1c
      route = Route::HVH;
      stepRight = false;
      if (Pt < Ct) {
        a = {Pr, Pb - RouteThird(Ph), Side::Right, true};
        e = {Cl, Ct + RouteThird(Ch), Side::Left, false};
      } else {
        a = {Pr, Pt + RouteThird(Ph), Side::Right, true};
        e = {Cl, Cb - RouteThird(Ch), Side::Left, false};
      }
    } else if (Pt < Ct) {  // 1d
      stepRight = false;
      a = {Pr - 30, Pb, Side::Bottom, true};
      e = {Cl + 30, Cb, Side::Bottom, false};
      lane = true;
      laneAt = std::max(Pb, Cb) + 50;
    } else {  // 1e
      route = Route::HVH;
      stepRight = false;
      a = {Pl, Half(Pt + Pb), Side::Left, true};
      e = {Cl, Half(Ct + Cb), Side::Left, false};
      lane = true;
      laneAt = std::max<std::int64_t>(std::min(Pl, Cl) - 70, 0);
    }
  } else {
    if (Pb + 40 <= Ct) {  // 2a
      a = {Cl + RouteFourFifths(Cw), Ct, Side::Top, false};
      e = {Pl + 30, Pb, Side::Bottom, true};
    } else if (Cb + 40 < Pt) {  // 2b
      a = {Cl + RouteFourFifths(Cw), Cb, Side::Bottom, false};
      e = {Pr - 50, Pt, Side::Top, true};
    } else if (Pl - Cr >= 30) {  // 2c
      route = Route::HVH;
      stepRight = false;
      if (Ct < Pt) {
        a = {Cr, Cb - RouteThird(Ch), Side::Right, false};
        e = {Pl, Pt + RouteThird(Ph), Side::Left, true};
      } else {
        a = {Cr, Ct + RouteThird(Ch), Side::Right, false};
        e = {Pl, Pb - RouteThird(Ph), Side::Left, true};
      }
    } else {  // 2d
      route = Route::HVH;
      stepRight = false;
      a = {Pr, Half(Pt + Pb), Side::Right, true};
      e = {Cr, Half(Ct + Cb), Side::Right, false};
      lane = true;
      laneAt = std::max(Pr, Cr) + 70;
    }
  }

  End& parentEnd = a.parent ? a : e;
  End& childEnd = a.parent ? e : a;
  const std::int64_t dx = stepRight ? 25 : 0;
  const std::int64_t dy = stepRight ? 0 : 25;
  parentStations.getFree(parentEnd.x, parentEnd.y, dx, dy);
  childStations.getFree(childEnd.x, childEnd.y, dx, dy);

  CStations& aStations = a.parent ? parentStations : childStations;
  CStations& eStations = a.parent ? childStations : parentStations;
  const bool aSolid = a.parent ? parentSolid : childSolid;
  const bool eSolid = a.parent ? childSolid : parentSolid;
  if (route == Route::VHV) {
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

  b.marks(parentEnd, in.ParentCardinality, parentMany, parentSolid, martin);
  b.marks(childEnd, in.ChildCardinality, childMany, childSolid, martin);
  return true;
}

}  // namespace L
