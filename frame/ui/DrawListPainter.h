#pragma once
// The one painter of diagram drawing data: the DrawList of a box and the segment list of a
// relation line, with aliased shapes and 1-pixel cosmetic pens, as the boxes always looked.
#include <QList>
#include <QPoint>

#include "frame/DrawList.h"
#include "frame/Records.h"

class QPainter;

// Paints the items in list order, moved by offset.
void PaintDrawList(QPainter& painter, const DrawList& list, QPoint offset = {});

// Paints a relation line from its last segment to its first: dashed or solid by the record,
// circles as outlines with a clear brush; blue for a weak relation, else black.
void PaintSegments(QPainter& painter, const QList<TRelationGraphicRec>& segments, bool weak, QPoint offset = {});

// The rectangle the segments cover, one pixel wider on every side for the pen where the int
// range has room for it.
QRect SegmentsBounds(const QList<TRelationGraphicRec>& segments);
