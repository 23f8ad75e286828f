/*
 * Turns the relation dialog's cardinality items into rules and a preview of the relation line.
 * Items 1 to 4 are classed by three tests: optional (1, 3), many (3, 4) and at most one (1, 2).
 * The line is dashed on the side whose opposite end is optional. A many end gets a mark drawn with
 * a solid pen for "M" and a dashed pen for "CM", either a disc or a crow's foot depending on the
 * notation.
 */
#include "conceptual/model/K_RelationPreview.h"

#include "frame/Notation.h"
#include "frame/NotationPreview.h"

namespace K {

namespace {

using Pen = PreviewSegment::Pen;

bool Optional(int item) { return item == 1 || item == 3; }
bool Many(int item) { return item == 3 || item == 4; }
bool AtMostOne(int item) { return item == 1 || item == 2; }

PreviewSegment Line(Pen pen, int x1, int y1, int x2, int y2) { return PreviewLine(x1, y1, x2, y2, pen); }

// The "many" mark at one end: the crow's foot, or a disc where the notation writes the
// cardinality instead of a crow's foot.
void ManyMark(PreviewDrawing& d, const TNotation& notation, Pen pen, bool atLeft, int w, int mid) {
  if (notation.ChenTexts) {
    // The disc is 20 wide and 20 tall, centred on mid; for example, with w = 200 it spans x 180 to
    // 200 at the right end.
    const int x1 = atLeft ? 0 : w - 20;
    d << PreviewShape(PreviewSegment::Kind::Disc, pen, x1, mid - 10, x1 + 20, mid + 10);
    return;
  }
  d += PreviewCrowsFoot(atLeft, w, mid, pen);
}

}  // namespace

// For example, code 2 gives item 3 ("CM"), while codes -1 or 4 give 0.
int CardinalityItem(std::int32_t code) { return code >= 0 && code <= 3 ? code + 1 : 0; }

bool AttribsToChildChoosable(int parentItem, int childItem) {
  return AtMostOne(parentItem) && AtMostOne(childItem);
}

bool ParentCardinalityTooMany(int parentItem, int childItem) { return Many(parentItem) && AtMostOne(childItem); }

PreviewDrawing RelationPreview(int p, int c, std::int32_t code, int w, int h) {
  const TNotation& notation = NotationOf(code);
  PreviewDrawing d;
  // Either side unchosen yields an empty drawing.
  if (p == 0 || c == 0) return d;
  const int mid = h / 2;
  if (Optional(p) && Optional(c)) {
    d << Line(Pen::Dash, 0, mid, w, mid);
  } else {
    // For example, p = 2 ("1") and c = 1 ("C") give a dashed left half and a solid right half.
    d << Line(Optional(c) ? Pen::Dash : Pen::Solid, 0, mid, w / 2, mid)
      << Line(Optional(p) ? Pen::Dash : Pen::Solid, w / 2, mid, w, mid);
  }
  // The parent's mark goes at the left end and the child's at the right end.
  if (Many(p)) ManyMark(d, notation, p == 4 ? Pen::Solid : Pen::Dash, true, w, mid);
  if (Many(c)) ManyMark(d, notation, c == 4 ? Pen::Solid : Pen::Dash, false, w, mid);
  return d;
}

QString RelationPreviewNote(int p, int c) {
  // Any other pair gives a null string.
  return Many(p) && Many(c) ? QStringLiteral("Relationsname wird Entity-Name !!!") : QString();
}

}  // namespace K
