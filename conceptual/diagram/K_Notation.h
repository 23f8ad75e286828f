#pragma once
// The conceptual side's part of the line ends: the drawing a relation's lines go into, and
// Chen's cardinality texts, which only this side writes. What a notation asks for and the
// geometry of the marks come from the kit's notation table.
#include <QList>
#include <QString>
#include <cstdint>

#include "conceptual/diagram/K_Stations.h"
#include "frame/Notation.h"
#include "frame/Records.h"
#include "platform/TextMeasurer.h"

namespace K {

// Segments and labels of one line, stored relative to the drawing origin.
struct TLineDrawing {
  std::int64_t OriginX = 0;
  std::int64_t OriginY = 0;
  QList<TRelationGraphicRec> Segments;
  QList<TRelationGraphicRecText> Labels;

  void addSegment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid, bool ellipse = false);
  void addLabel(std::int64_t x, std::int64_t y, const QString& text);
  void clear() {
    Segments.clear();
    Labels.clear();
  }
};

// The label of a code; "?" for a code outside 0 to 3.
QString CardinalityText(std::int32_t cardinality);

// The font of Chen's cardinality texts: not zoomed, whatever the diagram's zoom.
TFontSpec ChenFont();

// One end of a line on an entity box: the point on the border and the side it lies on.
struct TLineEndMark {
  std::int64_t x = 0;
  std::int64_t y = 0;
  TStationSide side = kStationTop;
  // The cardinality shown at this end.
  std::int32_t cardinality = 0;
  // The style of the line (crow's feet follow it; bars and circles are always solid).
  bool solid = true;
  // A text on the top side stands one pixel lower for these ends.
  bool raisedLess = false;
};

// Appends the marks of one line end: the notation's marks and, under Chen, the cardinality text.
void AddMarks(const TNotation& notation, const TLineEndMark& end, const TextMeasurer& measurer, TLineDrawing& out);

}  // namespace K
