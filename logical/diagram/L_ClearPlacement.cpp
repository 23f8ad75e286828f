#include "logical/diagram/L_ClearPlacement.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

#include "platform/CheckedInt.h"

namespace L {

namespace {

// Boxes filed in square cells by the area they cover, so a search looks at the boxes near the
// place only, whatever the size of the diagram.
class BoxGrid {
 public:
  static constexpr std::int64_t kCell = 256;

  explicit BoxGrid(const std::vector<QRect>& boxes) : Boxes(boxes), Seen(boxes.size(), 0) {
    Cells.reserve(static_cast<qsizetype>(boxes.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) file(i, true);
  }

  // Files box i at its place, or takes it out of there.
  void file(std::size_t i, bool in) {
    const QRect& b = Boxes[i];
    forCells(b.x(), b.y(), std::max(b.width(), 1), std::max(b.height(), 1), [&](std::uint64_t key) {
      if (in) {
        Cells[key].push_back(i);
      } else {
        std::vector<std::size_t>& cell = Cells[key];
        cell.erase(std::find(cell.begin(), cell.end(), i));
      }
    });
  }

  // The least top at or below the box's own where it, with margin around it, overlaps no box
  // but itself. Each box met there blocks every top up to its bottom plus the margin, so the
  // search jumps past the lowest of them and looks again.
  std::int64_t freeTop(std::size_t self, int margin) {
    const QRect& b = Boxes[self];
    const std::int64_t left = std::int64_t{b.x()} - margin;
    const std::int64_t width = std::int64_t{b.width()} + 2 * margin;
    const std::int64_t height = std::int64_t{b.height()} + 2 * margin;
    std::int64_t top = b.y();
    for (;;) {
      ++Stamp;
      std::int64_t blockedUntil = top;
      forCells(left, top - margin, width, height, [&](std::uint64_t key) {
        const auto cell = Cells.constFind(key);
        if (cell == Cells.constEnd()) return;
        for (std::size_t i : *cell) {
          if (i == self || Seen[i] == Stamp) continue;
          Seen[i] = Stamp;
          const QRect& o = Boxes[i];
          const std::int64_t oBottom = std::int64_t{o.y()} + o.height();
          if (o.x() < left + width && left < std::int64_t{o.x()} + o.width() && o.y() < top - margin + height &&
              top - margin < oBottom) {
            blockedUntil = std::max(blockedUntil, oBottom + margin);
          }
        }
      });
      if (blockedUntil == top) return top;
      top = blockedUntil;
    }
  }

 private:
  static std::int64_t cellOf(std::int64_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }

  template <typename F>
  static void forCells(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, F&& f) {
    for (std::int64_t cx = cellOf(x); cx <= cellOf(x + w - 1); ++cx) {
      for (std::int64_t cy = cellOf(y); cy <= cellOf(y + h - 1); ++cy) {
        f((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy));
      }
    }
  }

  const std::vector<QRect>& Boxes;
  QHash<std::uint64_t, std::vector<std::size_t>> Cells;
  std::vector<std::uint32_t> Seen;  // the search that last looked at each box
  std::uint32_t Stamp = 0;
};

}  // namespace

void MoveClear(std::vector<QRect>& boxes, const std::vector<std::size_t>& movable, int margin) {
  BoxGrid grid(boxes);
  for (std::size_t i : movable) {
    const std::int64_t top = grid.freeTop(i, margin);
    if (top == boxes[i].y()) continue;
    CheckedInt32(top + boxes[i].height());  // its bottom stays an int32 as every box's
    grid.file(i, false);
    boxes[i].moveTop(static_cast<int>(top));
    grid.file(i, true);
  }
}

}  // namespace L
