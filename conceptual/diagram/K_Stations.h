#pragma once
// The connection points of one entity box: per side, one station for every
// relation line that ends there. The routing registers each line end with the
// middle of its side and the position of the relation's diamond as key; the
// distribution sorts each side by that key and spreads its stations along the
// side at a fixed spacing, so lines meet the box in the order their diamonds
// stand and never on one point.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "frame/Notation.h"

namespace K {

// A station lies on a side of its box, the side the line end's marks point away from.
using TStationSide = TBoxSide;
inline constexpr TStationSide kStationTop = kBoxTop;
inline constexpr TStationSide kStationLeft = kBoxLeft;
inline constexpr TStationSide kStationBottom = kBoxBottom;
inline constexpr TStationSide kStationRight = kBoxRight;

struct TStation {
  std::int64_t x = 0;
  std::int64_t y = 0;
  // Left and Top of the relation's diamond when the line end was registered.
  std::int32_t keyX = 0;
  std::int32_t keyY = 0;
  // Number of the relation that owns the line.
  std::int32_t owner = 0;
  bool operator==(const TStation&) const = default;
};

// A box or diamond as shown, in 64 bits so that sums near the int32 limits hold.
struct TStationBox {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t Right() const { return Left + Width; }
  std::int64_t Bottom() const { return Top + Height; }
};

// The stations of one side as a CStations holds them, in order; valid until the next change.
class TStationList {
 public:
  using value_type = TStation;
  using iterator = const TStation*;
  using const_iterator = const TStation*;

  TStationList(const TStation* first, const TStation* last) : First(first), Last(last) {}
  const TStation* begin() const { return First; }
  const TStation* end() const { return Last; }
  std::size_t size() const { return static_cast<std::size_t>(Last - First); }
  bool empty() const { return First == Last; }
  const TStation& operator[](std::size_t i) const { return First[i]; }
  bool operator==(const TStationList& other) const {
    return std::equal(First, Last, other.First, other.Last);
  }

 private:
  const TStation* First;
  const TStation* Last;
};

class CStations {
 public:
  // Positions per side, index -10..10 stored at 0..20; -1 where the side has none.
  using Positions = std::array<std::int64_t, 21>;
  static constexpr std::int32_t kDefaultSpacing = 15;

  void setStationAbstand(std::int32_t spacing) { Spacing = spacing; }
  std::int32_t getStationAbstand() const { return Spacing; }

  void addStation(TStationSide side, std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX,
                  std::int32_t keyY);
  void addStationTop(std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX, std::int32_t keyY) {
    addStation(kStationTop, x, y, ownerId, keyX, keyY);
  }
  void addStationLeft(std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX, std::int32_t keyY) {
    addStation(kStationLeft, x, y, ownerId, keyX, keyY);
  }
  void addStationBottom(std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX, std::int32_t keyY) {
    addStation(kStationBottom, x, y, ownerId, keyX, keyY);
  }
  void addStationRight(std::int64_t x, std::int64_t y, std::int32_t ownerId, std::int32_t keyX, std::int32_t keyY) {
    addStation(kStationRight, x, y, ownerId, keyX, keyY);
  }

  void ClearStations();
  // Room for n stations in all, so that registering them takes no further allocation.
  void reserve(std::size_t n) { Stations.reserve(n); }

  // Sorts every side by its key (top and bottom by key x, left and right by key
  // y; equal keys keep their order) and spreads it over the box. A side with
  // more stations than usable positions keeps its registered points; its
  // warning text, followed by entityName, is returned (caption "Hinweis"),
  // sides in the order top, bottom, left, right.
  QStringList DistributeStations(const TStationBox& box, const QString& entityName);
  // Fixes the positions of every side for box at the current spacing.
  void CalcStationPositions(const TStationBox& box);

  // With more than one station on the side, the first (in sorted order) owned
  // by ownerId sets x and y; otherwise they stay as the caller set them.
  void getStation(TStationSide side, std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const;
  void getStationTop(std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const {
    getStation(kStationTop, x, y, ownerId);
  }
  void getStationLeft(std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const {
    getStation(kStationLeft, x, y, ownerId);
  }
  void getStationBottom(std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const {
    getStation(kStationBottom, x, y, ownerId);
  }
  void getStationRight(std::int64_t& x, std::int64_t& y, std::int32_t ownerId) const {
    getStation(kStationRight, x, y, ownerId);
  }

  TStationList getList(TStationSide side) const {
    return TStationList(Stations.data() + sideStart(side), Stations.data() + End[side]);
  }
  // The positions as of the last CalcStationPositions; all 0 before the first.
  Positions getPositions(TStationSide side) const;

 private:
  std::uint32_t sideStart(TStationSide side) const { return side == kStationTop ? 0 : End[side - 1]; }

  // A layout keeps one of these per entity, so it is kept small: the stations of all sides in
  // one list, side after side, and the positions worked out from the box they were fixed for
  // rather than stored.
  std::vector<TStation> Stations;
  // Where each side's stations end in Stations.
  std::array<std::uint32_t, 4> End{};
  TStationBox TableBox;
  std::int32_t TableSpacing = 0;
  bool HasTable = false;
  std::int32_t Spacing = kDefaultSpacing;
};

}  // namespace K
