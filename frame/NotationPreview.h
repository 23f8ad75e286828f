#pragma once
// The preview of a relation notation in a box of width W and height H: the line from the parent
// (left) to the child (right) end with the marks of the notation, always ending in the crow's
// foot at the child. textHeight is the height of "N" in the box's font.
#include <cstdint>

#include "platform/PreviewSegments.h"

// Notation 1 crow's foot (dashed towards the parent), 2 Chen, 3 Martin; any other: none but
// the crow's foot on a plain line.
PreviewDrawing NotationPreview(std::int32_t notation, int width, int height, int textHeight);

// The crow's foot of the previews at the left or right end of a line across a box of width W at
// height mid: two lines from the point 20 px in from that end out to the end, 20 px below and above.
PreviewDrawing PreviewCrowsFoot(bool atLeft, int width, int mid, PreviewSegment::Pen pen = PreviewSegment::Pen::Solid);

// The preview of a relation's cardinalities in a box of width W and height H, from the items of
// the parent combo (1 "C", 2 "Exakt") and the child combo (1 "C", 2 "Exakt", 3 "CM", 4 "M"):
// the parent's half on the right, the child's on the left, dashed where optional, and the
// crow's foot at the right end for a "many" child in the pen of the line drawn last. Nothing
// while either side is 0 ("keine Auswahl").
PreviewDrawing CardinalityPreview(int parentItem, int childItem, int width, int height);
