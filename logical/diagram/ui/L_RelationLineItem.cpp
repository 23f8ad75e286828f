/*
 * Draws one relation's line beneath the table boxes. Refresh copies the relation's segments, weak
 * flag and visibility only when one of them changed. paint draws the cached copy.
 */
#include "logical/diagram/ui/L_RelationLineItem.h"

#include <QPainter>

#include "frame/ui/DrawListPainter.h"
#include "logical/model/L_CRelation.h"

namespace L {

RelationLineItem::RelationLineItem(CRelation* relation) : Relation(relation) {
  setZValue(-1);  // beneath the boxes
  // Mouse presses pass through the line to the boxes beneath.
  setAcceptedMouseButtons(Qt::NoButton);
}

bool RelationLineItem::Refresh(bool visible) {
  const bool weak = Relation->getWeakRelation();
  // SeenChanges starts at the largest 64-bit value, so the first call takes the segments unless
  // the count already has that value.
  if (Relation->getSegmentsChangeCount() == SeenChanges && weak == Weak && visible == Shown) return false;
  // The geometry change must be announced before Bounds is replaced.
  prepareGeometryChange();
  SeenChanges = Relation->getSegmentsChangeCount();
  Segments = Relation->getSegments();
  Weak = weak;
  Shown = visible;
  // A hidden line gets empty bounds, so the scene never asks it to paint.
  Bounds = Shown ? SegmentsBounds(Segments) : QRectF();
  update();
  return true;
}

void RelationLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!Shown) return;
  PaintSegments(*painter, Segments, Weak);
}

}  // namespace L
