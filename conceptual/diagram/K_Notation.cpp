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

// The marks by side (top, left, bottom, right) as offsets from the line end: a table rather
// than a switch, since the side changes from one line end to the next without a pattern.
namespace {
struct TMarkOffsets {
  std::int8_t x1, y1, x2, y2;
};
constexpr TMarkOffsets kBar[4] = {{-7, -10, 7, -10}, {-10, -7, -10, 7}, {-7, 10, 7, 10}, {10, -7, 10, 7}};
constexpr TMarkOffsets kCircle[4] = {{-4, -20, 4, -12}, {-20, -4, -12, 4}, {-4, 12, 4, 20}, {12, -4, 20, 4}};
// The tip 10 px out and the two feet 10 px either way along the side.
constexpr TMarkOffsets kCrowTip[4] = {{0, -10, -10, 0}, {-10, 0, 0, -10}, {0, 10, -10, 0}, {10, 0, 0, -10}};
}  // namespace

void CNotation::AddCrowsFoot(const TLineEndMark& e, TLineDrawing& out) {
  const TMarkOffsets& o = kCrowTip[e.side & 3];
  const std::int64_t tx = e.x + o.x1, ty = e.y + o.y1;
  out.addSegment(tx, ty, e.x + o.x2, e.y + o.y2, e.solid);
  out.addSegment(tx, ty, e.x - o.x2, e.y - o.y2, e.solid);
}

void CNotation::AddBar(const TLineEndMark& e, TLineDrawing& out) {
  const TMarkOffsets& o = kBar[e.side & 3];
  out.addSegment(e.x + o.x1, e.y + o.y1, e.x + o.x2, e.y + o.y2, true);
}

void CNotation::AddCircle(const TLineEndMark& e, TLineDrawing& out) {
  const TMarkOffsets& o = kCircle[e.side & 3];
  out.addSegment(e.x + o.x1, e.y + o.y1, e.x + o.x2, e.y + o.y2, true, true);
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
