/*
 * Appends line-end marks and Chen's cardinality texts to a TLineDrawing. Callers pass absolute
 * coordinates; addSegment and addLabel subtract the drawing's origin and narrow to int32 when
 * storing. AddMarks writes the Chen text first when the notation asks for it, then lets
 * ForEachEndMark send the notation's mark segments straight into addSegment.
 */
#include "conceptual/diagram/K_Notation.h"

#include <algorithm>
#include <climits>

namespace K {

namespace {

std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

void AddChenText(const TLineEndMark& end, const TextMeasurer& measurer, TLineDrawing& out) {
  // Horizontal offsets use the width of "cn" whatever code is shown, so a label's position does
  // not depend on its own text.
  const std::int64_t wCn = measurer.TextWidth(ChenFont(), QStringLiteral("cn"));
  const QString text = CardinalityText(end.cardinality);
  const std::int64_t x = end.x, y = end.y;
  switch (end.side) {
    case kStationBottom: out.addLabel(x + 3, y + 4, text); break;
    case kStationTop: out.addLabel(x + 3, end.raisedLess ? y - 23 : y - 24, text); break;
    case kStationRight: out.addLabel(x + wCn + 2, y + 3, text); break;
    // A left-side text ends before the point, 8 px plus the "cn" width to its left.
    case kStationLeft: out.addLabel(x - 8 - wCn, y, text); break;
  }
}

}  // namespace

void TLineDrawing::addSegment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid,
                              bool ellipse) {
  Segments.append(TRelationGraphicRec{Narrow(x1 - OriginX), Narrow(y1 - OriginY), Narrow(x2 - OriginX),
                                      Narrow(y2 - OriginY), solid, ellipse});
}

void TLineDrawing::addLabel(std::int64_t x, std::int64_t y, const QString& text) {
  Labels.append(TRelationGraphicRecText{Narrow(x - OriginX), Narrow(y - OriginY), text, 0});
}

QString CardinalityText(std::int32_t c) {
  switch (c) {
    case 0: return QStringLiteral("c");
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("cn");
    case 3: return QStringLiteral("n");
    default: return QStringLiteral("?");
  }
}

TFontSpec ChenFont() { return TFontSpec{QStringLiteral("MS Sans Serif"), 8, false, false}; }

void AddMarks(const TNotation& notation, const TLineEndMark& end, const TextMeasurer& measurer, TLineDrawing& out) {
  if (notation.ChenTexts) AddChenText(end, measurer, out);
  // The many-flag is derived from the cardinality; each mark's arguments are forwarded unchanged
  // to addSegment.
  ForEachEndMark(notation, kConceptualEndMarks, end.x, end.y, end.side, end.cardinality, IsMany(end.cardinality),
                 end.solid, [&out](auto... mark) { out.addSegment(mark...); });
}

}  // namespace K
