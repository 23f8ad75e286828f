#pragma once
// A small drawing as plain data: what the preview boxes of the dialogs show (the notation and
// cardinality previews), computed in the core and painted by SegmentPaintBox.
#include <QList>
#include <QString>

struct PreviewSegment {
  enum class Kind { Line, Ellipse, Disc, Text };
  enum class Pen { Solid, Dash };
  Kind kind = Kind::Line;
  Pen pen = Pen::Solid;
  // A line from (x1, y1) to (x2, y2); an ellipse in that rectangle, filled with the background;
  // a disc: the same ellipse filled black; a text with its top left corner at (x1, y1).
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QString text;
  bool operator==(const PreviewSegment&) const = default;
};

using PreviewDrawing = QList<PreviewSegment>;

inline PreviewSegment PreviewShape(PreviewSegment::Kind kind, PreviewSegment::Pen pen, int x1, int y1, int x2, int y2) {
  return PreviewSegment{kind, pen, x1, y1, x2, y2, QString()};
}

inline PreviewSegment PreviewLine(int x1, int y1, int x2, int y2, PreviewSegment::Pen pen = PreviewSegment::Pen::Solid) {
  return PreviewShape(PreviewSegment::Kind::Line, pen, x1, y1, x2, y2);
}
