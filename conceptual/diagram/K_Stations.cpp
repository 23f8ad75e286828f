#include "conceptual/diagram/K_Stations.h"

#include <algorithm>

namespace K {

void CStations::addStation(TStationSide side, std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX,
                           std::int32_t keyY) {
  Lists[side].push_back(TStation{x, y, keyX, keyY, ownerId});
}

void CStations::ClearStations() {
  for (auto& list : Lists) list.clear();
}

void CStations::CalcStationPositions(const TStationBox& box) {
  for (Positions& p : Table) p.fill(-1);
  const std::int64_t s = Spacing;
  const std::int64_t cx = box.Left + box.Width / 2;
  const std::int64_t cy = box.Top + box.Height / 2;
  Positions& top = Table[kStationTop];
  Positions& left = Table[kStationLeft];
  top[10] = cx;
  left[10] = cy;
  for (std::int64_t k = 1; k <= 10; ++k) {
    if (cx + k * s <= box.Left + box.Width) top[10 + k] = cx + k * s;
    if (cx - k * s >= box.Left) top[10 - k] = cx - k * s;
    if (cy + k * s <= box.Top + box.Height) left[10 + k] = cy + k * s;
    if (cy - k * s >= box.Top) left[10 - k] = cy - k * s;
  }
  Table[kStationBottom] = top;
  Table[kStationRight] = left;
}

QStringList CStations::DistributeStations(const TStationBox& box, const QString& entityName) {
  auto byX = [](const TStation& a, const TStation& b) { return a.keyX < b.keyX; };
  auto byY = [](const TStation& a, const TStation& b) { return a.keyY < b.keyY; };
  std::stable_sort(Lists[kStationTop].begin(), Lists[kStationTop].end(), byX);
  std::stable_sort(Lists[kStationBottom].begin(), Lists[kStationBottom].end(), byX);
  std::stable_sort(Lists[kStationLeft].begin(), Lists[kStationLeft].end(), byY);
  std::stable_sort(Lists[kStationRight].begin(), Lists[kStationRight].end(), byY);
  CalcStationPositions(box);

  struct Side {
    TStationSide side;
    const char* warning;
  };
  static const Side order[] = {
      {kStationTop,
       "Es gibt zu wenige Stationen in der Topliste, Breite des "
       "Entities zu klein\r\n"},
      {kStationBottom,
       "Es gibt zu wenige Stationen bei der Bottomliste, "
       "Breite des Entities zu klein\r\n"},
      {kStationLeft,
       "Es gibt zu wenige Stationen in der Leftliste, Höhe des "
       "Entities zu klein\r\n"},
      {kStationRight,
       "Es gibt zu wenige Stationen in der Rightliste, Höhe des "
       "Entities zu klein\r\n"},
  };
  QStringList warnings;
  for (const Side& o : order) {
    std::vector<TStation>& list = Lists[o.side];
    if (list.empty()) continue;
    const Positions& table = Table[o.side];
    std::int64_t first = -1, last = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i] <= 0) continue;
      if (first < 0) first = static_cast<std::int64_t>(i);
      last = static_cast<std::int64_t>(i);
    }
    const std::int64_t usable = first < 0 ? 0 : last - first + 1;
    const std::int64_t count = static_cast<std::int64_t>(list.size());
    if (usable < count) {
      warnings << QString::fromUtf8(o.warning) + entityName;
      continue;
    }
    const std::int64_t offset = (usable - count) / 2;
    const bool horizontal = o.side == kStationTop || o.side == kStationBottom;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t value = table[static_cast<std::size_t>(first + offset + i)];
      if (horizontal) {
        list[static_cast<std::size_t>(i)].x = value;
      } else {
        list[static_cast<std::size_t>(i)].y = value;
      }
    }
  }
  return warnings;
}

void CStations::getStation(TStationSide side, std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const {
  const std::vector<TStation>& list = Lists[side];
  if (list.size() == 1) return;
  for (const TStation& s : list) {
    if (s.owner == ownerId) {
      x = s.x;
      y = s.y;
      return;
    }
  }
}

}  // namespace K
