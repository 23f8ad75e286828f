/*
 * Keeps the relation line ends of one entity box in one vector, grouped side after side, with End
 * marking where each side's run stops. Registering a line end inserts it at the end of its side's
 * run and shifts the later sides' ends. DistributeStations then sorts each run by its diamond key,
 * fixes the box and spacing, and replaces each station's coordinate along its side with evenly
 * spaced positions centred on that side. getStation is read afterwards to find where a relation's
 * line meets the box.
 */
#include "conceptual/diagram/K_Stations.h"

#include <algorithm>

namespace K {

void CStations::addStation(TStationSide side, std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX,
                           std::int32_t keyY) {
  // Inserting at the current end of the side's run keeps the registration order within the side,
  // which the stable sort later keeps for equal keys. Every later side's run moves up by one, so
  // the loop raises their ends as well.
  Stations.insert(Stations.begin() + End[side], TStation{x, y, keyX, keyY, ownerId});
  for (std::size_t s = side; s < End.size(); ++s) ++End[s];
}

void CStations::ClearStations() {
  Stations.clear();
  End = {};
}

namespace {

// The positions along a side from start over length: the middle at index 10, then every
// spacing s either way as far as the side reaches.
void SidePositions(std::int64_t start, std::int64_t length, std::int64_t s, CStations::Positions& p) {
  // Example: start 0, length 50, spacing 15 gives 25 at index 10, 40 at index 11 and 10 at index
  // 9. The next steps, 55 and -5, fall off the side, so every other index is -1.
  const std::int64_t c = start + length / 2;
  p[10] = c;
  for (std::int64_t k = 1; k <= 10; ++k) {
    const std::int64_t after = c + k * s, before = c - k * s;
    p[static_cast<std::size_t>(10 + k)] = after <= start + length ? after : -1;
    p[static_cast<std::size_t>(10 - k)] = before >= start ? before : -1;
  }
}

bool Horizontal(TStationSide side) { return side == kStationTop || side == kStationBottom; }

// A stable sort that leaves an already sorted list alone: most sides hold one or two stations
// in order, and the sort would still take a buffer for them.
template <typename Less>
void SortSide(TStation* first, TStation* last, Less less) {
  if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
}

}  // namespace

void CStations::CalcStationPositions(const TStationBox& box) {
  // Only the box and the spacing at this moment are kept, and getPositions works the table out
  // from them. A later setStationAbstand therefore has no effect until this runs again.
  TableBox = box;
  TableSpacing = Spacing;
  HasTable = true;
}

CStations::Positions CStations::getPositions(TStationSide side) const {
  Positions p{};
  if (!HasTable) return p;
  if (Horizontal(side)) {
    SidePositions(TableBox.Left, TableBox.Width, TableSpacing, p);
  } else {
    SidePositions(TableBox.Top, TableBox.Height, TableSpacing, p);
  }
  return p;
}

QStringList CStations::DistributeStations(const TStationBox& box, const QString& entityName) {
  auto byX = [](const TStation& a, const TStation& b) { return a.keyX < b.keyX; };
  auto byY = [](const TStation& a, const TStation& b) { return a.keyY < b.keyY; };
  auto side = [&](TStationSide side, auto less) {
    SortSide(Stations.data() + sideStart(side), Stations.data() + End[side], less);
  };
  side(kStationTop, byX);
  side(kStationBottom, byX);
  side(kStationLeft, byY);
  side(kStationRight, byY);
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
    TStation* list = Stations.data() + sideStart(o.side);
    const std::int64_t count = End[o.side] - sideStart(o.side);
    if (count == 0) continue;
    const Positions table = getPositions(o.side);
    // Without branches: the pattern of usable positions differs from box to box.
    std::int64_t first = -1, last = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
      // A position of 0 counts as unusable, just like -1.
      const bool usable = table[i] > 0;
      const std::int64_t at = static_cast<std::int64_t>(i);
      first = usable && first < 0 ? at : first;
      last = usable ? at : last;
    }
    const std::int64_t usable = first < 0 ? 0 : last - first + 1;
    if (usable < count) {
      warnings << QString::fromUtf8(o.warning) + entityName;
      continue;
    }
    // The stations are centred in the usable run and lean toward the start when the spare count is
    // odd. With 3 usable positions and 2 stations the offset is 0, so indices 9 and 10 are used
    // (10 and 25 in the example above). A single station gets offset 1, the middle.
    const std::int64_t offset = (usable - count) / 2;
    const bool horizontal = Horizontal(o.side);
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t value = table[static_cast<std::size_t>(first + offset + i)];
      // Only the coordinate along the side is replaced; the other one keeps the value it was
      // registered with.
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
  const TStationList list = getList(side);
  // A lone station on the side leaves x and y as the caller set them. With no station the loop
  // finds nothing, so they stay unchanged too.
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
