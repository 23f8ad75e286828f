#include "frame/Notation.h"

#include <algorithm>

namespace {

// Code, draws lines, station spacing, dashes optional, Martin's marks, Chen's texts.
constexpr std::array<TNotation, 4> kNotations{{
    {kNotationNone, false, 15, false, false, false},
    {kNotationCrowsFoot, true, 15, true, false, false},
    {kNotationChen, true, 30, false, false, true},
    {kNotationMartin, true, 15, false, true, false},
}};

}  // namespace

bool IsOptional(std::int32_t c) { return c == 0 || c == 2; }
bool IsMany(std::int32_t c) { return c == 2 || c == 3; }

bool IsNotationCode(std::int32_t code) { return code >= kNotationNone && code <= kNotationMartin; }

const TNotation& NotationOf(std::int32_t code) {
  return kNotations[static_cast<std::size_t>(IsNotationCode(code) ? code : kNotationCrowsFoot)];
}

TEndMarks EndMarks(const TNotation& n, const TEndMarkStyle& style, std::int64_t x, std::int64_t y, TBoxSide side,
                   std::int32_t cardinality, bool many, bool solid) {
  const TSideAxes& a = kSideAxes[static_cast<std::size_t>(side & 3)];
  // A point `out` pixels away from the box and `along` pixels along its side.
  auto px = [&](std::int64_t out, std::int64_t along) { return x + out * a.outX + along * a.alongX; };
  auto py = [&](std::int64_t out, std::int64_t along) { return y + out * a.outY + along * a.alongY; };
  TEndMarks marks;
  const bool foot = many && !(n.ChenTexts && style.WritesChenTexts);
  auto crowsFoot = [&] {
    // The tip 10 px out, the two feet 10 px either way along the side.
    marks.add({px(10, 0), py(10, 0), px(0, -10), py(0, -10), solid, false});
    marks.add({px(10, 0), py(10, 0), px(0, 10), py(0, 10), solid, false});
  };
  if (foot && style.CrowsFootFirst) crowsFoot();
  if (n.hasBar(cardinality)) marks.add({px(10, -7), py(10, -7), px(10, 7), py(10, 7), true, false});
  if (n.hasCircle(cardinality)) {
    // The bounding square from 12 to 20 px out, 4 px either way along the side.
    TEndMark c{px(12, -4), py(12, -4), px(20, 4), py(20, 4), true, true};
    if (!style.CircleFromTheBox) {
      c = {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2), true, true};
    }
    marks.add(c);
  }
  if (foot && !style.CrowsFootFirst) crowsFoot();
  return marks;
}
