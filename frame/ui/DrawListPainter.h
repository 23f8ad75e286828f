#pragma once
// The one painter of diagram drawing data: the DrawList of a box and the segment list of a
// relation line, with aliased shapes and 1-pixel cosmetic pens, as the boxes always looked.
#include <QList>
#include <QPoint>
#include <QRectF>
#include <cstdint>

#include "frame/DrawList.h"
#include "frame/Records.h"

class QPainter;

// Paints the items in list order, moved by offset.
void PaintDrawList(QPainter& painter, const DrawList& list, QPoint offset = {});

// Paints a relation line from its last segment to its first: dashed or solid by the record,
// circles as outlines with a clear brush; blue for a weak relation, else black.
void PaintSegments(QPainter& painter, const QList<TRelationGraphicRec>& segments, bool weak, QPoint offset = {});

// What a drawing covers, gathered in 64 bits and cut to the int range: a drawing routed onto an
// end of the range (a diagram at its edge) has no pixel beyond it, and one more would wrap.
class DrawingBounds {
 public:
  // Adds the pixels from (left, top) to (right, bottom), both included.
  void add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
  // A null rectangle while nothing was added.
  QRectF rect() const;

 private:
  bool Empty = true;
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The rectangle the segments cover, one pixel wider on every side for the pen where the int
// range has room for it.
QRectF SegmentsBounds(const QList<TRelationGraphicRec>& segments);
