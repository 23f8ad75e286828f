#pragma once
// The relation notations of a project, one table for both model sides: per notation whether
// lines are drawn at all, how far apart line ends sit, which halves are dashed, and which marks
// a line end gets (crow's foot, Martin's bar and circle, Chen's cardinality text). The geometry
// of the marks is here too, since both diagrams draw the same marks at a line end.
#include <algorithm>
#include <array>
#include <cstdint>

enum TNotationCode : std::int32_t {
  kNotationNone = 0,
  kNotationCrowsFoot = 1,
  kNotationChen = 2,
  kNotationMartin = 3,
};

// Cardinality codes: 0 "c", 1 "1", 2 "cn", 3 "n"; any other code is neither optional nor many.
constexpr bool IsOptional(std::int32_t cardinality) { return cardinality == 0 || cardinality == 2; }
constexpr bool IsMany(std::int32_t cardinality) { return cardinality == 2 || cardinality == 3; }

struct TNotation {
  TNotationCode Code = kNotationNone;
  // False: no line is drawn and no line end is registered.
  bool DrawsLines = false;
  // The distance between neighbouring line ends on a side of a conceptual entity box.
  std::int32_t StationSpacing = 15;
  // A half line is dashed where the cardinality that decides it is optional; otherwise every
  // half line is solid.
  bool DashesOptional = false;
  // Martin's marks: a bar unless the end is "cn", a circle where it is optional.
  bool MartinMarks = false;
  // Chen: the cardinality is written beside the line end, in place of the crow's foot.
  bool ChenTexts = false;

  constexpr bool isSolid(std::int32_t cardinality) const { return !DashesOptional || !IsOptional(cardinality); }
  constexpr bool hasBar(std::int32_t cardinality) const { return MartinMarks && cardinality != 2; }
  constexpr bool hasCircle(std::int32_t cardinality) const { return MartinMarks && IsOptional(cardinality); }
};

// Code, draws lines, station spacing, dashes optional, Martin's marks, Chen's texts.
inline constexpr std::array<TNotation, 4> kNotations{{
    {kNotationNone, false, 15, false, false, false},
    {kNotationCrowsFoot, true, 15, true, false, false},
    {kNotationChen, true, 30, false, false, true},
    {kNotationMartin, true, 15, false, true, false},
}};

// Whether the code is one of the four notations.
constexpr bool IsNotationCode(std::int32_t code) { return code >= kNotationNone && code <= kNotationMartin; }
// The notation of a project code; any code outside 0 to 3 draws as crow's foot.
constexpr const TNotation& NotationOf(std::int32_t code) {
  return kNotations[static_cast<std::size_t>(IsNotationCode(code) ? code : kNotationCrowsFoot)];
}

// The side of a box a line end lies on; its marks point away from the box.
enum TBoxSide : std::int32_t { kBoxTop = 0, kBoxLeft = 1, kBoxBottom = 2, kBoxRight = 3 };

// The unit step away from the box (out) and the one along its side (along) for each side.
struct TSideAxes {
  std::int64_t outX, outY, alongX, alongY;
};
inline constexpr std::array<TSideAxes, 4> kSideAxes{{{0, -1, 1, 0}, {-1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}}};

// How a model side draws the marks a notation asks for: where the sides differ, it is here.
struct TEndMarkStyle {
  // The side writes Chen's texts; one that does not keeps the crow's foot under Chen.
  bool WritesChenTexts;
  // The crow's foot comes before the bar and the circle in the line's segment list.
  bool CrowsFootFirst;
  // The circle's corners run from the one nearer the box outwards; otherwise top left first.
  // Painted, a circle so stored on a top or left side comes out 2 px shorter across the line.
  bool CircleFromTheBox;
};
inline constexpr TEndMarkStyle kLogicalEndMarks{false, true, true};
inline constexpr TEndMarkStyle kConceptualEndMarks{true, false, false};

// Hands the marks at the line end (x, y) on a box side to add(x1, y1, x2, y2, solid, ellipse):
// Martin's bar and circle for the cardinality, always solid, and where many the crow's foot in
// the line's style. A template so that routing a line builds no list of marks first.
template <class Add>
void ForEachEndMark(const TNotation& notation, const TEndMarkStyle& style, std::int64_t x, std::int64_t y,
                    TBoxSide side, std::int32_t cardinality, bool many, bool solid, Add&& add) {
  const TSideAxes& a = kSideAxes[static_cast<std::size_t>(side & 3)];
  // A point `out` pixels away from the box and `along` pixels along its side.
  auto px = [&](std::int64_t out, std::int64_t along) { return x + out * a.outX + along * a.alongX; };
  auto py = [&](std::int64_t out, std::int64_t along) { return y + out * a.outY + along * a.alongY; };
  const bool foot = many && !(notation.ChenTexts && style.WritesChenTexts);
  auto crowsFoot = [&] {
    // The tip 10 px out, the two feet 10 px either way along the side.
    add(px(10, 0), py(10, 0), px(0, -10), py(0, -10), solid, false);
    add(px(10, 0), py(10, 0), px(0, 10), py(0, 10), solid, false);
  };
  if (foot && style.CrowsFootFirst) crowsFoot();
  if (notation.hasBar(cardinality)) add(px(10, -7), py(10, -7), px(10, 7), py(10, 7), true, false);
  if (notation.hasCircle(cardinality)) {
    // The bounding square from 12 to 20 px out, 4 px either way along the side.
    const std::int64_t x1 = px(12, -4), y1 = py(12, -4), x2 = px(20, 4), y2 = py(20, 4);
    if (style.CircleFromTheBox) {
      add(x1, y1, x2, y2, true, true);
    } else {
      add(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), true, true);
    }
  }
  if (foot && !style.CrowsFootFirst) crowsFoot();
}
