#pragma once
// The relation notations of a project, one table for both model sides: per notation whether
// lines are drawn at all, how far apart line ends sit, which halves are dashed, and which marks
// a line end gets (crow's foot, Martin's bar and circle, Chen's cardinality text). The geometry
// of the marks is here too, since both diagrams draw the same marks at a line end.
#include <array>
#include <cstdint>

enum TNotationCode : std::int32_t {
  kNotationNone = 0,
  kNotationCrowsFoot = 1,
  kNotationChen = 2,
  kNotationMartin = 3,
};

// Cardinality codes: 0 "c", 1 "1", 2 "cn", 3 "n"; any other code is neither optional nor many.
bool IsOptional(std::int32_t cardinality);
bool IsMany(std::int32_t cardinality);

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

  bool isSolid(std::int32_t cardinality) const { return !DashesOptional || !IsOptional(cardinality); }
  bool hasBar(std::int32_t cardinality) const { return MartinMarks && cardinality != 2; }
  bool hasCircle(std::int32_t cardinality) const { return MartinMarks && IsOptional(cardinality); }
};

// Whether the code is one of the four notations.
bool IsNotationCode(std::int32_t code);
// The notation of a project code; any code outside 0 to 3 draws as crow's foot.
const TNotation& NotationOf(std::int32_t code);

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
  bool CircleFromTheBox;
};
inline constexpr TEndMarkStyle kLogicalEndMarks{false, true, true};
inline constexpr TEndMarkStyle kConceptualEndMarks{true, false, false};

struct TEndMark {
  std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool solid = true;
  bool ellipse = false;
};

// The marks of one line end, at most a crow's foot, a bar and a circle.
class TEndMarks {
 public:
  const TEndMark* begin() const { return Items.data(); }
  const TEndMark* end() const { return Items.data() + Count; }
  void add(const TEndMark& m) { Items[Count++] = m; }

 private:
  std::array<TEndMark, 4> Items{};
  std::size_t Count = 0;
};

// The marks at the line end (x, y) on a box side: Martin's bar and circle for the cardinality,
// always solid, and where many the crow's foot in the line's style.
TEndMarks EndMarks(const TNotation& notation, const TEndMarkStyle& style, std::int64_t x, std::int64_t y,
                   TBoxSide side, std::int32_t cardinality, bool many, bool solid);
