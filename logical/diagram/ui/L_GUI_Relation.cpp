/*
 * Draws one relation's line beneath the table boxes. It caches the segment list, the weak flag and
 * the visibility, and reads the relation again only when one of them changed.
 */
#include "logical/diagram/ui/L_GUI_Relation.h"

#include <QPainter>

#include "frame/ui/DrawListPainter.h"
#include "logical/model/L_CRelation.h"

namespace L {

C_GUI_Relation::C_GUI_Relation(CRelation* relation) : Relation(relation) {
  setZValue(-1);  // beneath the boxes
  // Mouse presses pass through the line to the boxes or the scene.
  setAcceptedMouseButtons(Qt::NoButton);
}

bool C_GUI_Relation::Refresh(bool visible) {
  const bool weak = Relation->getWeakRelation();
  // Nothing changed since the last call, so the cached segments and bounds stay and the caller
  // learns there is nothing to repaint.
  if (Relation->getSegmentsChangeCount() == SeenChanges && weak == Weak && visible == Shown) return false;
  // prepareGeometryChange must come before Bounds changes, or the scene keeps stale bounds.
  prepareGeometryChange();
  SeenChanges = Relation->getSegmentsChangeCount();
  Segments = Relation->getSegments();
  Weak = weak;
  Shown = visible;
  // A hidden line, or one with no segments, gets an empty rectangle, so SegmentsBounds is never
  // asked about an empty list.
  Bounds = Shown && !Segments.isEmpty() ? QRectF(SegmentsBounds(Segments)) : QRectF();
  update();
  return true;
}

void C_GUI_Relation::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // A hidden line paints nothing, even when the scene asks.
  if (!Shown) return;
  PaintSegments(*painter, Segments, Weak);
}

}  // namespace L
