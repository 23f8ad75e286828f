/*
 * Keeps a hashed set of taken points. getFree walks from a point by a step until the point is free
 * and stores the result in NextFree under that start and step, so the next search resumes there;
 * clear drops both.
 */
#include "logical/diagram/L_Stations.h"

namespace L {

void CStations::clear() {
  Points.clear();
  NextFree.clear();
}

void CStations::add(std::int64_t x, std::int64_t y) { Points.insert(Key{x, y, 0, 0}); }

void CStations::getFree(std::int64_t& x, std::int64_t& y, std::int64_t dx, std::int64_t dy) const {
  if (dx == 0 && dy == 0) return;
  if (Points.empty()) return;
  const Key start{x, y, dx, dy};
  std::int64_t cx = x;
  std::int64_t cy = y;
  if (auto it = NextFree.find(start); it != NextFree.end()) {
    cx = it->second.x;
    cy = it->second.y;
  }
  while (contains(cx, cy)) {
    cx += dx;
    cy += dy;
  }
  if (cx != x || cy != y) NextFree[start] = Key{cx, cy, 0, 0};
  x = cx;
  y = cy;
}

}  // namespace L
