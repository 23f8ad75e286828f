/*
 * Paints draw lists and relation segments with one-pixel cosmetic pens and without antialiasing,
 * each point shifted by the given offset. The painter's state is saved and restored around each
 * call. Bounds of segments are gathered in 64 bits and clamped into the int range only when turned
 * into a rectangle.
 */
#include "frame/ui/DrawListPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/ui/ColorConv.h"
#include "platform/ui/QtTextMeasurer.h"

namespace {

QPen CosmeticPen(TColor c, bool solid) {
  QPen pen(ToQColor(c));
  // A cosmetic pen of width 0 is always one device pixel wide, whatever the painter's transform.
  pen.setWidth(0);
  pen.setCosmetic(true);
  pen.setStyle(solid ? Qt::SolidLine : Qt::DashLine);
  return pen;
}

}  // namespace

void PaintDrawList(QPainter& painter, const DrawList& list, QPoint offset) {
  // The caller's pen, brush, font and hints are back in place after the call.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const DrawItem& d : list.Items) {
    switch (d.kind) {
      case DrawItem::Polygon: {
        QPolygon poly;
        for (const QPoint& p : d.Points) poly << p + offset;
        painter.setPen(CosmeticPen(d.Pen, d.Solid));
        painter.setBrush(d.Filled ? QBrush(ToQColor(d.Fill)) : QBrush(Qt::NoBrush));
        painter.drawPolygon(poly);
        break;
      }
      case DrawItem::Line:
        // A line with fewer than two points is skipped, and points after the second are not drawn.
        if (d.Points.size() < 2) break;
        painter.setPen(CosmeticPen(d.Pen, d.Solid));
        painter.drawLine(d.Points[0] + offset, d.Points[1] + offset);
        break;
      case DrawItem::Ellipse:
        painter.setPen(CosmeticPen(d.Pen, d.Solid));
        painter.setBrush(d.Filled ? QBrush(ToQColor(d.Fill)) : QBrush(Qt::NoBrush));
        // normalized() lets bounds given with swapped corners still draw the ellipse.
        painter.drawEllipse(d.Bounds.normalized().translated(offset));
        break;
      case DrawItem::Text: {
        const QFont font = QtFontOf(d.Font);
        painter.setFont(font);
        const QFontMetrics m(font);
        // In floating point: a text at an end of the int range reaches past it.
        const QRectF cell(qreal(d.X) + offset.x(), qreal(d.CellTop) + offset.y(), m.horizontalAdvance(d.Content),
                          m.height());
        if (d.Opaque) painter.fillRect(cell, ToQColor(d.Back));
        painter.setPen(ToQColor(d.Pen));
        // The text is drawn at its baseline, so adding the ascent puts the top of the glyphs at
        // CellTop.
        painter.drawText(QPointF(cell.left(), cell.top() + m.ascent()), d.Content);
        break;
      }
    }
  }
  painter.restore();
}

void PaintSegments(QPainter& painter, const QList<TRelationGraphicRec>& segments, bool weak, QPoint offset) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const TColor colour = weak ? clr::Blue : clr::Black;
  // The segments are drawn from last to first, so the first segment ends up on top. Weak relations
  // are drawn in blue and the rest in black.
  for (qsizetype i = segments.size() - 1; i >= 0; --i) {
    const TRelationGraphicRec& r = segments[i];
    painter.setPen(CosmeticPen(colour, r.solid));
    if (r.circle) {
      // For a circle, the two endpoints are the corners of its bounding rectangle.
      painter.drawEllipse(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)).normalized().translated(offset));
    } else {
      painter.drawLine(QPoint(r.x1, r.y1) + offset, QPoint(r.x2, r.y2) + offset);
    }
  }
  painter.restore();
}

void DrawingBounds::add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  // The first add sets all four edges; later adds only widen them.
  if (Empty) {
    Left = left, Top = top, Right = right, Bottom = bottom;
    Empty = false;
    return;
  }
  Left = std::min(Left, left);
  Top = std::min(Top, top);
  Right = std::max(Right, right);
  Bottom = std::max(Bottom, bottom);
}

QRectF DrawingBounds::rect() const {
  if (Empty) return {};
  const auto inRange = [](std::int64_t v) { return static_cast<qreal>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); };
  const qreal left = inRange(Left), top = inRange(Top);
  // The edges are inclusive, hence the +1. For example, Left 10 and Right 20 give a width of 11.
  return QRectF(left, top, inRange(Right) - left + 1, inRange(Bottom) - top + 1);
}

QRectF SegmentsBounds(const QList<TRelationGraphicRec>& segments) {
  DrawingBounds bounds;
  for (const TRelationGraphicRec& s : segments) {
    // Each segment is widened by one pixel on every side. For example, (5,5)–(15,10) adds
    // 4,4,16,11, which gives the rectangle (4,4) with size 13×8.
    bounds.add(std::int64_t{std::min(s.x1, s.x2)} - 1, std::int64_t{std::min(s.y1, s.y2)} - 1,
               std::int64_t{std::max(s.x1, s.x2)} + 1, std::int64_t{std::max(s.y1, s.y2)} + 1);
  }
  return bounds.rect();
}
