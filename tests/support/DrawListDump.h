/*
 * Writes each DrawItem as a line for its kind: points, the two ends or the bounds, or the text
 * position, followed by pen and fill colours in hexadecimal. Items appear in list order, so a
 * change of drawing order also shows up as a difference.
 */
#pragma once
// A DrawList as text, one item a line, so a test compares a whole drawing at once and a failure
// shows the item that differs.
#include <QString>

#include "frame/DrawList.h"

inline QString DumpDrawList(const DrawList& list) {
  QString s;
  for (const DrawItem& d : list.Items) {
    switch (d.kind) {
      case DrawItem::Polygon:
        s += "polygon";
        for (const QPoint& p : d.Points) s += QString(" %1,%2").arg(p.x()).arg(p.y());
        // Colours print in hexadecimal without padding or prefix, so 0xFF0000 shows as "ff0000".
        s += QString(" pen %1 fill %2\n").arg(d.Pen, 0, 16).arg(d.Fill, 0, 16);
        break;
      case DrawItem::Line:
        // Only the first two points of a line are printed.
        s += QString("line %1,%2 %3,%4 pen %5%6\n")
                 .arg(d.Points[0].x())
                 .arg(d.Points[0].y())
                 .arg(d.Points[1].x())
                 .arg(d.Points[1].y())
                 .arg(d.Pen, 0, 16)
                 .arg(d.Solid ? "" : " dashed");
        break;
      case DrawItem::Ellipse:
        s += QString("ellipse %1,%2 %3x%4 pen %5\n")
                 .arg(d.Bounds.left())
                 .arg(d.Bounds.top())
                 .arg(d.Bounds.width())
                 .arg(d.Bounds.height())
                 .arg(d.Pen, 0, 16);
        break;
      case DrawItem::Text:
        // Content and font name are filled in one arg call, so a "%" sign in the content is not
        // replaced by the arguments that follow.
        s += QString("text %1,%2 \"%3\" %4 %5%6%7 colour %8%9\n")
                 .arg(d.X)
                 .arg(d.CellTop)
                 .arg(d.Content, d.Font.Name)
                 .arg(d.Font.Size)
                 .arg(d.Font.Bold ? " bold" : "")
                 .arg(d.Font.Italic ? " italic" : "")
                 .arg(d.Pen, 0, 16)
                 .arg(d.Opaque ? QString(" on %1").arg(d.Back, 0, 16) : QString());
        break;
    }
  }
  return s;
}
