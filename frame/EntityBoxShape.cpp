#include "frame/EntityBoxShape.h"

#include <algorithm>
#include <climits>

void AddEntityBoxFrame(DrawList& out, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                       TColor line, TColor back, bool shadow) {
  auto P = [](std::int64_t px, std::int64_t py) {
    return QPoint(static_cast<int>(std::clamp<std::int64_t>(px, INT_MIN, INT_MAX)),
                  static_cast<int>(std::clamp<std::int64_t>(py, INT_MIN, INT_MAX)));
  };
  const std::int64_t W = width - 3, H = height - 3;
  out.addPolygon({P(x + 5, y), P(x + W - 5, y), P(x + W, y + 5), P(x + W, y + H - 5), P(x + W - 5, y + H),
                  P(x + 5, y + H), P(x, y + H - 5), P(x, y + 5)},
                 line, back);
  if (shadow) {
    out.addPolygon({P(x + W, y + 5), P(x + W + 3, y + 8), P(x + W + 3, y + H - 2), P(x + W - 2, y + H + 3),
                    P(x + 8, y + H + 3), P(x + 5, y + H), P(x + W - 5, y + H), P(x + W, y + H - 5)},
                   line, line);
  }
}
