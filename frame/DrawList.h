#pragma once
// Drawing data of one diagram symbol (a table box, an entity box, a diamond), computed in the
// core and painted by the widgets in list order. Coordinates are pixels relative to the
// symbol's drawing origin.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <utility>

#include "platform/Colors.h"
#include "platform/TextMeasurer.h"

struct DrawItem {
  enum Kind { Polygon, Line, Ellipse, Text };
  Kind kind = Line;
  // Polygon: its corners; Line: start and end point.
  QList<QPoint> Points;
  // Ellipse: the bounding rectangle of its outline.
  QRect Bounds;
  // Outline of polygons and ellipses, colour of lines.
  TColor Pen = clr::Black;
  bool Solid = true;
  // Polygons are filled; ellipses are drawn with a clear brush unless Filled.
  bool Filled = false;
  TColor Fill = clr::White;
  // Text: its left edge and the top of its cell, the font, the text colour and, when Opaque,
  // the colour of the cell behind it.
  QString Content;
  std::int32_t X = 0;
  std::int32_t CellTop = 0;
  TFontSpec Font;
  bool Opaque = false;
  TColor Back = clr::White;
  bool operator==(const DrawItem&) const = default;
};

class DrawList {
 public:
  void addPolygon(QList<QPoint> points, TColor pen, TColor fill) {
    DrawItem d;
    d.kind = DrawItem::Polygon;
    d.Points = std::move(points);
    d.Pen = pen;
    d.Filled = true;
    d.Fill = fill;
    Items.append(std::move(d));
  }
  void addLine(QPoint from, QPoint to, TColor pen, bool solid = true) {
    DrawItem d;
    d.kind = DrawItem::Line;
    d.Points = {from, to};
    d.Pen = pen;
    d.Solid = solid;
    Items.append(std::move(d));
  }
  void addEllipse(QRect bounds, TColor pen, bool solid = true) {
    DrawItem d;
    d.kind = DrawItem::Ellipse;
    d.Bounds = bounds;
    d.Pen = pen;
    d.Solid = solid;
    Items.append(std::move(d));
  }
  void addText(std::int32_t x, std::int32_t cellTop, const QString& text, const TFontSpec& font, TColor color,
               bool opaque, TColor back) {
    DrawItem d;
    d.kind = DrawItem::Text;
    d.X = x;
    d.CellTop = cellTop;
    d.Content = text;
    d.Font = font;
    d.Pen = color;
    d.Opaque = opaque;
    d.Back = back;
    Items.append(std::move(d));
  }
  void clear() { Items.clear(); }
  bool isEmpty() const { return Items.isEmpty(); }

  QList<DrawItem> Items;
};
