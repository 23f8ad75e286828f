#pragma once
// The points of a box border where relation lines already end. A later line that would end on
// such a point is stepped along the border until it finds a free one. Points are hashed, and
// each start point remembers how far its last search went: stations are only ever added between
// two clearings, so everything before that point is still taken.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace L {

class CStations {
 public:
  void clear();
  void add(std::int64_t x, std::int64_t y);
  bool contains(std::int64_t x, std::int64_t y) const { return Points.count(Key{x, y, 0, 0}) != 0; }
  // Steps (x, y) by (dx, dy) while it equals a station; the same answer as rescanning the list
  // from its first station after every step.
  void getFree(std::int64_t& x, std::int64_t& y, std::int64_t dx, std::int64_t dy) const;
  std::size_t size() const { return Points.size(); }

 private:
  struct Key {
    std::int64_t x, y, dx, dy;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::uint64_t>(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
      h ^= static_cast<std::uint64_t>(k.dx * 31 + k.dy) + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h);
    }
  };
  std::unordered_set<Key, KeyHash> Points;
  // Start point and step -> the free point its last search ended on.
  mutable std::unordered_map<Key, Key, KeyHash> NextFree;
};

}  // namespace L
