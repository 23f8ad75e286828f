/*
 * Turns a notation code or a pair of cardinality combo items into PreviewDrawing segments for a
 * preview box. Both previews draw a horizontal line at half the box height, and PreviewCrowsFoot
 * supplies the foot at the right end.
 */
#include "frame/NotationPreview.h"

#include "frame/Notation.h"

PreviewDrawing NotationPreview(std::int32_t code, int w, int h, int textHeight) {
  // A code the dialogs do not offer previews as a plain line.
  const TNotation& notation = NotationOf(IsNotationCode(code) ? code : kNotationNone);
  const int mid = h / 2;
  PreviewDrawing d;
  if (notation.DashesOptional) {
    // Only crow's foot dashes: the left (parent) half is dashed and the right half is solid.
    d << PreviewLine(0, mid, w / 2, mid, PreviewSegment::Pen::Dash) << PreviewLine(w / 2, mid, w, mid);
  } else {
    d << PreviewLine(0, mid, w, mid);
  }
  if (notation.MartinMarks) {
    // The ellipse's bounding box spans 10 px just inside the child end and 40 px in height, and
    // the bar stands 20 px in from the parent end.
    PreviewSegment ellipse = PreviewLine(w - 40, mid - 20, w - 30, mid + 20);
    ellipse.kind = PreviewSegment::Kind::Ellipse;
    d << ellipse << PreviewLine(20, mid - 20, 20, mid + 20);
  }
  if (notation.ChenTexts) {
    for (auto [x, letter] : {std::pair{w - 40, "N"}, std::pair{10, "C"}}) {
      PreviewSegment t;
      t.kind = PreviewSegment::Kind::Text;
      t.x1 = x;
      t.y1 = mid - textHeight - 5;
      t.text = QString::fromLatin1(letter);
      d << t;
    }
  }
  // The foot is added for every code, including none.
  return d + PreviewCrowsFoot(false, w, mid);
}

PreviewDrawing PreviewCrowsFoot(bool atLeft, int w, int mid, PreviewSegment::Pen pen) {
  // With w 200, both lines run from (180, mid) to (200, mid+20) and (200, mid-20).
  const int inner = atLeft ? 20 : w - 20;
  const int end = atLeft ? 0 : w;
  return {PreviewLine(inner, mid, end, mid + 20, pen), PreviewLine(inner, mid, end, mid - 20, pen)};
}

PreviewDrawing CardinalityPreview(int parentItem, int childItem, int w, int h) {
  PreviewDrawing d;
  if (parentItem <= 0 || childItem <= 0) return d;
  using Pen = PreviewSegment::Pen;
  const int mid = h / 2;
  // Child items 1 "C" and 3 "CM" are the optional ones.
  const bool childOptional = childItem == 1 || childItem == 3;
  Pen last;
  // With an optional parent and child, the line is one dashed segment instead of two halves.
  if (parentItem == 1 && childOptional) {
    last = Pen::Dash;
    d << PreviewLine(0, mid, w, mid, last);
  } else {
    d << PreviewLine(w / 2, mid, w, mid, parentItem == 1 ? Pen::Dash : Pen::Solid);
    last = childOptional ? Pen::Dash : Pen::Solid;
    d << PreviewLine(0, mid, w / 2, mid, last);
  }
  // Items 3 and 4 are the many ones; for example, parent 2 with child 3 gives a solid right half,
  // a dashed left half and a dashed foot.
  if (childItem > 2) d += PreviewCrowsFoot(false, w, mid, last);
  return d;
}
