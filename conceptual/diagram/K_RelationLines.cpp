/*
 * Routes the lines between relation diamonds and entity boxes. A line starts at a point on a box
 * side, runs out a 25 px stub, goes to a point 10 px off the diamond and then into it, with the
 * notation's marks at the box end. Binary and ternary lines take two passes with the same
 * arguments: pass 1 only registers each end as a station in the box's CStations, and pass 0 looks
 * the end up there and draws; any other pass does nothing. Self relations draw in one call and use
 * no stations.
 */
#include "conceptual/diagram/K_RelationLines.h"

namespace K {

namespace {

// The end of the line's stub, 25 px away from the box.
std::int64_t StubX(std::int64_t x, TStationSide side) { return x + 25 * kSideAxes[side].outX; }
std::int64_t StubY(std::int64_t y, TStationSide side) { return y + 25 * kSideAxes[side].outY; }

}  // namespace

void DrawHalfLine(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e, CStations& stations,
                  const TStationBox& d, std::int32_t relationId, std::int32_t otherCardinality,
                  std::int32_t ownCardinality, bool isLeft, std::int32_t pass, TLineDrawing& out) {
  // A notation that draws no lines leaves out untouched in both passes.
  if (!notation.DrawsLines) return;
  // The spacing is set before each add or get, so the stations are spread by this notation's
  // distance.
  stations.setStationAbstand(notation.StationSpacing);
  // The line's style follows the cardinality at the other end.
  const bool solid = notation.isSolid(otherCardinality);
  const std::int64_t cy = d.Top - 3 + d.Height / 2;
  // The parent's half enters the diamond's left corner when the parent lies left of the child, and
  // the child's half enters the other corner.
  const std::int64_t cornerX = isLeft ? d.Left : d.Right();
  const std::int64_t outerX = isLeft ? d.Left - 10 : d.Right() + 10;

  // Where the diamond stands relative to the box decides the side the line
  // meets. A diamond whose top is up to 4 pixels above the box's bottom still counts as below.
  TStationSide side;
  std::int64_t x, y;
  // Example: with the box bottom at 200, a diamond top of 196 counts as below and 195 does not.
  if (d.Top > e.Bottom() - 5) {
    side = kStationBottom;
    x = e.Left + e.Width / 2;
    y = e.Bottom();
  } else if (d.Bottom() >= e.Top) {
    side = isLeft ? kStationRight : kStationLeft;
    x = isLeft ? e.Right() : e.Left;
    y = e.Top + e.Height / 2;
  } else {
    side = kStationTop;
    x = e.Left + e.Width / 2;
    y = e.Top;
  }
  // The diamond's top-left corner goes to the station with the relation number.
  const std::int32_t keyX = static_cast<std::int32_t>(d.Left);
  const std::int32_t keyY = static_cast<std::int32_t>(d.Top);
  if (pass == 1) {
    stations.addStation(side, x, y, relationId, keyX, keyY);
    return;
  }
  if (pass != 0) return;
  // getStation receives this end's x and y; the drawing below starts from x and y as they stand
  // after the call.
  stations.getStation(side, x, y, relationId);

  const std::int64_t sx = StubX(x, side), sy = StubY(y, side);
  // The left-hand half sets raisedLess, which places its top-side Chen text at y - 23.
  AddMarks(notation, TLineEndMark{x, y, side, ownCardinality, solid, isLeft}, measurer, out);
  // The path runs box point, stub end, 10 px beside the diamond at cy, then the diamond's corner.
  out.addSegment(x, y, sx, sy, solid);
  out.addSegment(sx, sy, outerX, cy, solid);
  out.addSegment(outerX, cy, cornerX, cy, solid);
}

void DrawRelation(const TNotation& notation, const TextMeasurer& measurer, const TBinaryLine& line,
                  CStations& parentStations, CStations& childStations, std::int32_t pass, TLineDrawing& out) {
  // Equal Left values make the parent's half the right-hand one.
  const bool isLeft = line.Parent.Left < line.Child.Left;
  DrawHalfLine(notation, measurer, line.Parent, parentStations, line.Diamond, line.RelationId, line.ChildCardinality,
               line.ParentCardinality, isLeft, pass, out);
  DrawHalfLine(notation, measurer, line.Child, childStations, line.Diamond, line.RelationId, line.ParentCardinality,
               line.ChildCardinality, !isLeft, pass, out);
}

void DrawSelfRelation(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e,
                      const TStationBox& d, std::int32_t& corner, std::int32_t parentCardinality,
                      std::int32_t childCardinality, TLineDrawing& out) {
  if (!notation.DrawsLines) return;
  // An out-of-range corner is reset to 1, in the caller's variable as well.
  if (corner < 1 || corner > 4) corner = 1;
  // Each path's style follows its own cardinality: sc for the child path, sp for the parent path.
  const bool sc = notation.isSolid(childCardinality);
  const bool sp = notation.isSolid(parentCardinality);
  const std::int64_t cy = d.Top - 3 + d.Height / 2;
  const std::int64_t eL = e.Left, eT = e.Top, eR = e.Right(), eB = e.Bottom();
  const std::int64_t dL = d.Left, dR = d.Right();
  struct Pt {
    std::int64_t x, y;
  };
  auto path = [&](std::initializer_list<Pt> pts, bool solid) {
    const Pt* prev = nullptr;
    for (const Pt& p : pts) {
      if (prev) out.addSegment(prev->x, prev->y, p.x, p.y, solid);
      prev = &p;
    }
  };
  Pt m{}, childText{}, parentText{};
  TStationSide side = kStationTop;
  // Corner 1 loops round the box's top-left, 2 the bottom-left, 3 the bottom-right and any other
  // the top-right. Each path meets a box side 30 px from that corner, and m with side names the
  // end that carries the marks.
  switch (corner) {
    case 1:
      path({{dL, cy}, {dL - 10, cy}, {dL - 10, eT + 30}, {eL, eT + 30}}, sc);
      path({{dR, cy}, {eL + 30, cy}, {eL + 30, eT}}, sp);
      m = {eL + 30, eT};
      side = kStationTop;
      childText = {eL + 33, eT - 25};
      parentText = {eL - 25, eT + 38};
      break;
    case 2:
      path({{dL, cy}, {dL - 10, cy}, {dL - 10, eB - 30}, {eL, eB - 30}}, sc);
      path({{dR, cy}, {dR + 10, cy}, {eL + 30, cy}, {eL + 30, eB}}, sp);
      m = {eL, eB - 30};
      side = kStationLeft;
      childText = {eL - 25, eB - 22};
      parentText = {eL + 38, eB + 8};
      break;
    case 3:
      path({{dR, cy}, {dR + 10, cy}, {dR + 10, eB - 30}, {eR, eB - 30}}, sc);
      path({{dL, cy}, {dL - 10, cy}, {eR - 30, cy}, {eR - 30, eB}}, sp);
      m = {eR - 30, eB};
      side = kStationBottom;
      childText = {eR - 55, eB + 8};
      parentText = {eR + 8, eB - 22};
      break;
    default:
      path({{dR, cy}, {dR + 10, cy}, {dR + 10, eT + 30}, {eR, eT + 30}}, sc);
      path({{dL, cy}, {eR - 30, cy}, {eR - 30, eT}}, sp);
      m = {eR, eT + 30};
      side = kStationRight;
      childText = {eR + 13, eT + 34};
      parentText = {eR - 43, eT - 25};
      break;
  }
  // Chen's texts stand beside the two ends of the loop rather than at M.
  if (notation.ChenTexts) {
    out.addLabel(childText.x, childText.y, CardinalityText(childCardinality));
    out.addLabel(parentText.x, parentText.y, CardinalityText(parentCardinality));
    return;
  }
  // The marks at M show the child's cardinality; a crow's foot there takes the parent path's style.
  AddMarks(notation, TLineEndMark{m.x, m.y, side, childCardinality, sp, false}, measurer, out);
}

void DrawTernaryLine(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e, CStations& stations,
                     const TStationBox& d, std::int32_t relationId, std::int32_t cardinality, TTernarySide direction,
                     std::int32_t pass, TLineDrawing& out) {
  if (!notation.DrawsLines) return;
  stations.setStationAbstand(notation.StationSpacing);
  const bool solid = notation.isSolid(cardinality);
  const std::int64_t cy = d.Top - 3 + d.Height / 2;
  std::int64_t px = 0, py = 0, ox = 0, oy = 0;
  // The diamond end is the middle of its top or bottom edge, or its left or right corner at cy;
  // the o point lies 10 px further out in the same direction.
  switch (direction) {
    case kAbove:
      px = d.Left + d.Width / 2;
      py = d.Top;
      ox = px;
      oy = py - 10;
      break;
    case kBelow:
      px = d.Left + d.Width / 2;
      py = d.Bottom();
      ox = px;
      oy = py + 10;
      break;
    case kRightOf:
      px = d.Right();
      py = cy;
      ox = px + 10;
      oy = cy;
      break;
    case kLeftOf:
      px = d.Left;
      py = cy;
      ox = px - 10;
      oy = cy;
      break;
  }
  // A participant above the diamond is met at its bottom, one below at its top;
  // one to the side as a binary line would meet it.
  enum { kMeetBottom, kMeetTop, kMeetSide } meet;
  if (direction == kAbove) {
    meet = kMeetBottom;
  } else if (direction == kBelow) {
    meet = kMeetTop;
  } else if (d.Top > e.Bottom() - 5) {
    meet = kMeetBottom;
  } else if (d.Bottom() >= e.Top) {
    meet = kMeetSide;
  } else {
    meet = kMeetTop;
  }
  TStationSide side;
  std::int64_t x, y;
  if (meet == kMeetSide) {
    // A participant left of the diamond is met on its right side, and otherwise on its left.
    side = direction == kLeftOf ? kStationRight : kStationLeft;
    x = direction == kLeftOf ? e.Right() : e.Left;
    y = e.Top + e.Height / 2;
  } else {
    side = meet == kMeetBottom ? kStationBottom : kStationTop;
    x = e.Left + e.Width / 2;
    y = meet == kMeetBottom ? e.Bottom() : e.Top;
  }
  if (pass == 1) {
    stations.addStation(side, x, y, relationId, static_cast<std::int32_t>(d.Left), static_cast<std::int32_t>(d.Top));
    return;
  }
  if (pass != 0) return;
  stations.getStation(side, x, y, relationId);
  const std::int64_t sx = StubX(x, side), sy = StubY(y, side);
  // raisedLess is set only for the participant to the left.
  AddMarks(notation, TLineEndMark{x, y, side, cardinality, solid, direction == kLeftOf}, measurer, out);
  out.addSegment(x, y, sx, sy, solid);
  // The path runs box point, stub end, 10 px off the diamond, then the diamond's point.
  out.addSegment(sx, sy, ox, oy, solid);
  out.addSegment(ox, oy, px, py, solid);
}

void DrawTernaryRelation(const TNotation& notation, const TextMeasurer& measurer, const TTernaryEnd (&ends)[3],
                         const TStationBox& d, std::int32_t relationId, std::int32_t pass, TLineDrawing& out) {
  if (!notation.DrawsLines) return;
  // For each direction, picks the participant furthest that way: smallest bottom for above,
  // largest top for below, smallest right for left, largest left for right. One participant can
  // win several directions.
  int iAbove = -1, iBelow = -1, iLeft = -1, iRight = -1;
  for (int i = 0; i < 3; ++i) {
    const TStationBox* b = ends[i].Box;
    // Null boxes are skipped; if all three are null, nothing is drawn.
    if (!b) continue;
    // Strict comparisons: on equal values the earlier participant keeps the place.
    if (iAbove < 0 || b->Bottom() < ends[iAbove].Box->Bottom()) iAbove = i;
    if (iBelow < 0 || b->Top > ends[iBelow].Box->Top) iBelow = i;
    if (iLeft < 0 || b->Right() < ends[iLeft].Box->Right()) iLeft = i;
    if (iRight < 0 || b->Left > ends[iRight].Box->Left) iRight = i;
  }
  if (iAbove < 0) return;
  // A gap is the free distance between the diamond and that participant; a direction whose gap is
  // not positive gets no line.
  std::int64_t gapAbove = d.Top - ends[iAbove].Box->Bottom();
  std::int64_t gapBelow = ends[iBelow].Box->Top - d.Bottom();
  std::int64_t gapLeft = d.Left - ends[iLeft].Box->Right();
  std::int64_t gapRight = ends[iRight].Box->Left - d.Right();
  // Conflicts are resolved only when all four gaps are positive; otherwise a participant winning
  // two directions can get a line for each positive gap.
  if (gapAbove > 0 && gapBelow > 0 && gapLeft > 0 && gapRight > 0) {
    // A participant furthest in two directions keeps the line with the larger
    // gap; on equal gaps the vertical one.
    auto resolve = [](int& iSide, std::int64_t& gapSide, int& iVert, std::int64_t& gapVert) {
      // Example: one participant is both leftmost and lowest, with gapLeft 40 and gapBelow 60; 40
      // is not larger, so the left line is dropped and the below line kept.
      if (iSide < 0 || iVert < 0 || iSide != iVert) return;
      if (gapSide > gapVert) {
        iVert = -1;
        gapVert = 0;
      } else {
        iSide = -1;
        gapSide = 0;
      }
    };
    // Below is resolved before above, and left before right; a cleared index makes the later calls
    // for it return at once.
    resolve(iLeft, gapLeft, iBelow, gapBelow);
    resolve(iRight, gapRight, iBelow, gapBelow);
    resolve(iLeft, gapLeft, iAbove, gapAbove);
    resolve(iRight, gapRight, iAbove, gapAbove);
  }
  auto line = [&](int i, std::int64_t gap, TTernarySide side) {
    if (i < 0 || gap <= 0) return;
    DrawTernaryLine(notation, measurer, *ends[i].Box, *ends[i].Stations, d, relationId, ends[i].Cardinality, side, pass,
                    out);
  };
  // Lines come out left, above, below, right, so pass 1 adds the stations in that order.
  line(iLeft, gapLeft, kLeftOf);
  line(iAbove, gapAbove, kAbove);
  line(iBelow, gapBelow, kBelow);
  line(iRight, gapRight, kRightOf);
}

}  // namespace K
