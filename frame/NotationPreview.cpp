#include "frame/NotationPreview.h"

namespace {

PreviewSegment Line(int x1, int y1, int x2, int y2, PreviewSegment::Pen pen = PreviewSegment::Pen::Solid) {
  PreviewSegment s;
  s.pen = pen;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  return s;
}

}  // namespace

PreviewDrawing NotationPreview(std::int32_t notation, int w, int h, int textHeight) {
  const int mid = h / 2;
  PreviewDrawing d;
  switch (notation) {
    case 1:
      d << Line(0, mid, w / 2, mid, PreviewSegment::Pen::Dash) << Line(w / 2, mid, w, mid);
      break;
    case 3: {
      d << Line(0, mid, w, mid);
      PreviewSegment ellipse = Line(w - 40, mid - 20, w - 30, mid + 20);
      ellipse.kind = PreviewSegment::Kind::Ellipse;
      d << ellipse << Line(20, mid - 20, 20, mid + 20);
      break;
    }
    case 2: {
      d << Line(0, mid, w, mid);
      for (auto [x, letter] : {std::pair{w - 40, "N"}, std::pair{10, "C"}}) {
        PreviewSegment t;
        t.kind = PreviewSegment::Kind::Text;
        t.x1 = x;
        t.y1 = mid - textHeight - 5;
        t.text = QString::fromLatin1(letter);
        d << t;
      }
      break;
    }
    default:
      d << Line(0, mid, w, mid);
      break;
  }
  d << Line(w - 20, mid, w, mid + 20) << Line(w - 20, mid, w, mid - 20);
  return d;
}

PreviewDrawing CardinalityPreview(int parentItem, int childItem, int w, int h) {
  PreviewDrawing d;
  if (parentItem <= 0 || childItem <= 0) return d;
  using Pen = PreviewSegment::Pen;
  const int mid = h / 2;
  const bool childOptional = childItem == 1 || childItem == 3;
  Pen last;
  if (parentItem == 1 && childOptional) {
    last = Pen::Dash;
    d << Line(0, mid, w, mid, last);
  } else {
    d << Line(w / 2, mid, w, mid, parentItem == 1 ? Pen::Dash : Pen::Solid);
    last = childOptional ? Pen::Dash : Pen::Solid;
    d << Line(0, mid, w / 2, mid, last);
  }
  if (childItem > 2) d << Line(w - 20, mid, w, mid + 20, last) << Line(w - 20, mid, w, mid - 20, last);
  return d;
}
