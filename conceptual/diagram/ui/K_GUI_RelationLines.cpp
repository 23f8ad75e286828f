/*
 * One scene item per relation shows the line drawing that the layout computed for it. Refresh
 * compares an incoming drawing with the held one and takes it only when it differs, recomputing
 * the bounds from the segments and the label extents. PaintRelationLines is also used by picture
 * export, which passes an offset instead of painting through an item.
 */
#include "conceptual/diagram/ui/K_GUI_RelationLines.h"

#include <QFontMetrics>
#include <QPainter>

#include "frame/DrawList.h"
#include "frame/ui/DrawListPainter.h"
#include "platform/ui/QtTextMeasurer.h"

namespace K {

namespace {

bool SameDrawing(const TRelationLines& a, const TRelationLines& b) {
  // Compares every field the picture depends on: pen, origin, segments and labels.
  return a.Pen == b.Pen && a.Lines.OriginX == b.Lines.OriginX && a.Lines.OriginY == b.Lines.OriginY &&
         a.Lines.Segments == b.Lines.Segments && a.Lines.Labels == b.Lines.Labels;
}

QPoint OriginOf(const TLineDrawing& d) {
  return QPoint(static_cast<int>(d.OriginX), static_cast<int>(d.OriginY));
}

}  // namespace

void PaintRelationLines(QPainter& painter, const TRelationLines& lines, QPoint offset) {
  const QPoint origin = OriginOf(lines.Lines) + offset;
  // A blue pen is passed as a flag to PaintSegments. Label positions are relative to the same
  // origin as the segments.
  PaintSegments(painter, lines.Lines.Segments, lines.Pen == clr::Blue, origin);
  if (lines.Lines.Labels.isEmpty()) return;
  DrawList texts;
  for (const TRelationGraphicRecText& t : lines.Lines.Labels) {
    texts.addText(t.x, t.y, t.text, ChenFont(), clr::Black, false, clr::White);
  }
  PaintDrawList(painter, texts, origin);
}

C_GUI_RelationLines::C_GUI_RelationLines() {
  setZValue(-1);  // beneath the boxes and diamonds
  // The item takes no mouse buttons, so clicks reach the boxes and diamonds.
  setAcceptedMouseButtons(Qt::NoButton);
}

bool C_GUI_RelationLines::Refresh(const TRelationLines& lines, bool visible) {
  // Taken is false until the first call, so the first drawing is always taken, even one equal to
  // the default.
  if (Taken && visible == Shown && SameDrawing(lines, Lines)) return false;
  // prepareGeometryChange must come before Bounds changes, so the scene drops the old area.
  prepareGeometryChange();
  Taken = true;
  Lines = lines;
  Shown = visible;
  QRectF r;
  if (Shown) {
    DrawingBounds labels;
    const QFontMetrics m(QtFontOf(ChenFont()));
    for (const TRelationGraphicRecText& t : Lines.Lines.Labels) {
      // Each label spans its text's advance width and the font height; the sums are 64-bit, so
      // large coordinates cannot overflow int.
      labels.add(t.x, t.y, std::int64_t{t.x} + m.horizontalAdvance(t.text), std::int64_t{t.y} + m.height());
    }
    // A hidden drawing keeps empty bounds.
    r = SegmentsBounds(Lines.Lines.Segments) | labels.rect();
    r.translate(OriginOf(Lines.Lines));
  }
  Bounds = r;
  update();
  return true;
}

void C_GUI_RelationLines::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (Shown) PaintRelationLines(*painter, Lines);
}

}  // namespace K
