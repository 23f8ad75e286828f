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
  pen.setWidth(0);
  pen.setCosmetic(true);
  pen.setStyle(solid ? Qt::SolidLine : Qt::DashLine);
  return pen;
}

}  // namespace

void PaintDrawList(QPainter& painter, const DrawList& list, QPoint offset) {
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
        if (d.Points.size() < 2) break;
        painter.setPen(CosmeticPen(d.Pen, d.Solid));
        painter.drawLine(d.Points[0] + offset, d.Points[1] + offset);
        break;
      case DrawItem::Ellipse:
        painter.setPen(CosmeticPen(d.Pen, d.Solid));
        painter.setBrush(d.Filled ? QBrush(ToQColor(d.Fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(d.Bounds.normalized().translated(offset));
        break;
      case DrawItem::Text: {
        const QFont font = QtFontOf(d.Font);
        painter.setFont(font);
        const QFontMetrics m(font);
        const QRect cell(d.X + offset.x(), d.CellTop + offset.y(), m.horizontalAdvance(d.Content), m.height());
        if (d.Opaque) painter.fillRect(cell, ToQColor(d.Back));
        painter.setPen(ToQColor(d.Pen));
        painter.drawText(cell.left(), cell.top() + m.ascent(), d.Content);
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
  for (qsizetype i = segments.size() - 1; i >= 0; --i) {
    const TRelationGraphicRec& r = segments[i];
    painter.setPen(CosmeticPen(colour, r.solid));
    if (r.circle) {
      painter.drawEllipse(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)).normalized().translated(offset));
    } else {
      painter.drawLine(QPoint(r.x1, r.y1) + offset, QPoint(r.x2, r.y2) + offset);
    }
  }
  painter.restore();
}

QRect SegmentsBounds(const QList<TRelationGraphicRec>& segments) {
  QRect r;
  for (const TRelationGraphicRec& s : segments) r |= QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)).normalized();
  // A line routed onto an end of the int32 range (a diagram at its edge) has no pixel beyond it
  // for the pen: one more would wrap to the other end.
  const auto widened = [](int v, int by) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} + by, INT_MIN, INT_MAX));
  };
  return QRect(QPoint(widened(r.left(), -1), widened(r.top(), -1)),
               QPoint(widened(r.right(), 1), widened(r.bottom(), 1)));
}
