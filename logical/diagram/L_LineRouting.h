#pragma once
// Routing of a foreign-key relation line between the boxes of its parent and child table:
// pure geometry. Box rectangles, cardinalities and the notation go in; the line's segments (and
// the circles of the Martin notation) come out, in diagram coordinates. Nothing is measured,
// drawn or reported here.
#include <QList>
#include <cstdint>

#include "frame/Records.h"

namespace L {

class CStations;

// A box as shown: left, top, width, height. 64 bits so that sums near the int32 limits hold.
struct TRouteBox {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t Right() const { return Left + Width; }
  std::int64_t Bottom() const { return Top + Height; }
};

struct TRouteInput {
  TRouteBox Parent;
  TRouteBox Child;
  std::int32_t ParentCardinality = 0;
  std::int32_t ChildCardinality = 3;
  // The project's notation code (frame/Notation.h): its rules decide styles and marks.
  std::int32_t Notation = 1;
  // Parent and child are the same table.
  bool Self = false;
};

// The measures of the routing, truncated towards zero as the line positions expect.
std::int64_t RouteThird(std::int64_t h);
std::int64_t RouteFourFifths(std::int64_t w);

// Computes the line. The parent end is moved off the parent's stations, the child end off the
// child's (for a self relation both are the same set), and both ends are recorded there.
// corner is the self relation's corner; one outside 1 to 4 is written back as 1. Returns false
// under notation 0, where the caller keeps whatever line it had.
bool CalcGraphic(const TRouteInput& in, CStations& parentStations, CStations& childStations, std::int32_t& corner,
                 QList<TRelationGraphicRec>& segments);

}  // namespace L
