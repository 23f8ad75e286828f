#pragma once
// Where a table the program placed itself goes so that it covers no other table: straight down
// from where it was put, to the first place with a margin free around it.
#include <QRect>
#include <vector>

namespace L {

// Moves each box of movable (indices into boxes, in that order) to the least top at or below its
// own at which the box, with margin pixels around it, overlaps no other box; its left stays.
// The other boxes stand where they are, those of movable not yet moved too. Every box's right
// and bottom edge must be an int32; OverflowError when a box would go down past that range.
void MoveClear(std::vector<QRect>& boxes, const std::vector<std::size_t>& movable, int margin);

}  // namespace L
