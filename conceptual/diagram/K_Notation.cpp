#include "conceptual/diagram/K_Notation.h"

#include <algorithm>
#include <climits>

namespace K {

namespace {

std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Crow's foot: marks only where the own end is many.
class CCrowsFoot : public CNotation {
 public:
  std::int32_t getCode() const override { return 1; }
  void AddMarks(const TLineEndMark& end, const TextMeasurer&, TLineDrawing& out) const override {
    if (drawsMany(end.cardinality)) AddCrowsFoot(end, out);
  }
};

// Chen: every line solid, the cardinality written beside the end, no crow's foot.
class CChen : public CNotation {
 public:
  std::int32_t getCode() const override { return 2; }
  std::int32_t StationSpacing() const override { return 30; }
  bool isSolid(std::int32_t) const override { return true; }
  bool drawsMany(std::int32_t) const override { return false; }
  void AddMarks(const TLineEndMark& end, const TextMeasurer& measurer, TLineDrawing& out) const override {
    const std::int64_t wCn = measurer.TextWidth(ChenFont(), QStringLiteral("cn"));
    const QString text = CardinalityText(end.cardinality);
    const std::int64_t x = end.x, y = end.y;
    switch (end.side) {
      case kStationBottom: out.addLabel(x + 3, y + 4, text); break;
      case kStationTop: out.addLabel(x + 3, end.raisedLess ? y - 23 : y - 24, text); break;
      case kStationRight: out.addLabel(x + wCn + 2, y + 3, text); break;
      case kStationLeft: out.addLabel(x - 8 - wCn, y, text); break;
    }
  }
};

// Martin: every line solid; a bar for "exactly one" ends, a circle for optional ones.
class CMartin : public CNotation {
 public:
  std::int32_t getCode() const override { return 3; }
  bool isSolid(std::int32_t) const override { return true; }
  void AddMarks(const TLineEndMark& end, const TextMeasurer&, TLineDrawing& out) const override {
    if (end.cardinality != 2) AddBar(end, out);
    if (end.cardinality == 0 || end.cardinality == 2) AddCircle(end, out);
    if (drawsMany(end.cardinality)) AddCrowsFoot(end, out);
  }
};

}  // namespace

void TLineDrawing::addSegment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid,
                              bool ellipse) {
  Segments.append(TRelationGraphicRec{Narrow(x1 - OriginX), Narrow(y1 - OriginY), Narrow(x2 - OriginX),
                                      Narrow(y2 - OriginY), solid, ellipse});
}

void TLineDrawing::addLabel(std::int64_t x, std::int64_t y, const QString& text) {
  Labels.append(TRelationGraphicRecText{Narrow(x - OriginX), Narrow(y - OriginY), text, 0});
}

bool IsOptional(std::int32_t c) { return c == 0 || c == 2; }
bool IsMany(std::int32_t c) { return c == 2 || c == 3; }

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

void CNotation::AddCrowsFoot(const TLineEndMark& e, TLineDrawing& out) {
  const std::int64_t x = e.x, y = e.y;
  switch (e.side) {
    case kStationBottom:
      out.addSegment(x, y + 10, x - 10, y, e.solid);
      out.addSegment(x, y + 10, x + 10, y, e.solid);
      break;
    case kStationTop:
      out.addSegment(x, y - 10, x - 10, y, e.solid);
      out.addSegment(x, y - 10, x + 10, y, e.solid);
      break;
    case kStationRight:
      out.addSegment(x + 10, y, x, y - 10, e.solid);
      out.addSegment(x + 10, y, x, y + 10, e.solid);
      break;
    case kStationLeft:
      out.addSegment(x - 10, y, x, y - 10, e.solid);
      out.addSegment(x - 10, y, x, y + 10, e.solid);
      break;
  }
}

void CNotation::AddBar(const TLineEndMark& e, TLineDrawing& out) {
  const std::int64_t x = e.x, y = e.y;
  switch (e.side) {
    case kStationBottom: out.addSegment(x - 7, y + 10, x + 7, y + 10, true); break;
    case kStationTop: out.addSegment(x - 7, y - 10, x + 7, y - 10, true); break;
    case kStationRight: out.addSegment(x + 10, y - 7, x + 10, y + 7, true); break;
    case kStationLeft: out.addSegment(x - 10, y - 7, x - 10, y + 7, true); break;
  }
}

void CNotation::AddCircle(const TLineEndMark& e, TLineDrawing& out) {
  const std::int64_t x = e.x, y = e.y;
  switch (e.side) {
    case kStationBottom: out.addSegment(x - 4, y + 12, x + 4, y + 20, true, true); break;
    case kStationTop: out.addSegment(x - 4, y - 20, x + 4, y - 12, true, true); break;
    case kStationRight: out.addSegment(x + 12, y - 4, x + 20, y + 4, true, true); break;
    case kStationLeft: out.addSegment(x - 20, y - 4, x - 12, y + 4, true, true); break;
  }
}

std::unique_ptr<CNotation> MakeNotation(std::int32_t code) {
  switch (code) {
    case 0: return nullptr;
    case 2: return std::make_unique<CChen>();
    case 3: return std::make_unique<CMartin>();
    default: return std::make_unique<CCrowsFoot>();
  }
}

}  // namespace K
