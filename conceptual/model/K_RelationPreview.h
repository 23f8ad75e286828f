#pragma once
// The cardinality rules of the relation dialog and its preview of the relation line. Cardinality
// items are the list positions: 0 none chosen, 1 "C", 2 "1", 3 "CM", 4 "M"; the stored code is
// the item minus 1.
#include <QString>
#include <cstdint>

#include "platform/PreviewSegments.h"

namespace K {

// The list item that shows a stored cardinality code; a code outside 0-3 shows none.
int CardinalityItem(std::int32_t code);

// Both sides "C" or "1": only then may the user choose whether attributes go to the child.
bool AttribsToChildChoosable(int parentItem, int childItem);

// A "many" parent with a "C" or "1" child: refused for a relation between two entities.
bool ParentCardinalityTooMany(int parentItem, int childItem);

// The line between the parent's box (left) and the child's (right) in a box of width W and
// height H; nothing while either side is not chosen. Chen marks "many" with a disc, any other
// notation with a crow's foot.
PreviewDrawing RelationPreview(int parentItem, int childItem, std::int32_t notation, int width, int height);

// The note beside the preview: many to many makes the relation an entity of its own.
QString RelationPreviewNote(int parentItem, int childItem);

}  // namespace K
