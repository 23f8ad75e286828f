/*
 * Tests CStations, which gathers line-end points per side of a box under an owner id and a sort
 * key, spreads them over fixed positions along that side at the set spacing, and returns one
 * warning for each side that has too few positions. Callers register points with the addStation
 * methods, call DistributeStations with the box and a name, and then read each owner's point with
 * the getStation methods. ClearStations empties the lists so the object can be reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "conceptual/diagram/K_Stations.h"
#include "support/QStringPrinter.h"

using K::CStations;
using K::TStationBox;

namespace {

// The expected top-side warning, with the box's name on the line after the CRLF.
const QString kTopWarning =
    "Es gibt zu wenige Stationen in der Topliste, "
    "Breite des Entities zu klein\r\nKUNDE";

// Registers n stations on the top side, owners 1..n, each with the middle of
// the side as its point and keys in registration order unless given, then
// distributes and reads their x back.
struct TopCase {
  const char* name;
  TStationBox box;
  // The spacing between neighbouring positions, passed to setStationAbstand.
  std::int32_t spacing;
  // One sort key per station, so the number of keys is the number of stations.
  std::vector<std::int32_t> keys;
  // The x read back for owners 1 to n, in owner order.
  std::vector<std::int64_t> expectedX;
  QStringList expectedWarnings;
};

TEST(KStationsTest, TopSideDistribution) {
  // The slots lie at the middle plus multiples of the spacing. For a box at 100 with width 100 and
  // spacing 15, seven slots run from 105 to 195. An eighth station does not fit, so all stations
  // keep x 150 and the warning is returned. At spacing 30 the limit is three stations.
  const TopCase cases[] = {
      {"one keeps the middle", {100, 50, 100, 40}, 15, {7}, {150}, {}},
      {"two of eleven take -1 and 0", {100, 50, 150, 40}, 15, {1, 2}, {160, 175}, {}},
      {"seven slots at 100 px", {100, 50, 100, 40}, 15, {1, 2, 3, 4, 5, 6, 7}, {105, 120, 135, 150, 165, 180, 195}, {}},
      {"an eighth is too many",
       {100, 50, 100, 40},
       15,
       {1, 2, 3, 4, 5, 6, 7, 8},
       {150, 150, 150, 150, 150, 150, 150, 150},
       {kTopWarning}},
      {"three at spacing 30", {100, 50, 100, 40}, 30, {1, 2, 3}, {120, 150, 180}, {}},
      {"four at spacing 30", {100, 50, 100, 40}, 30, {1, 2, 3, 4}, {150, 150, 150, 150}, {kTopWarning}},
      {"sorted by key", {100, 50, 100, 40}, 15, {30, 10, 20}, {165, 135, 150}, {}},
      // The middle is 0 and not usable; 30 lies on the right edge and is.
      {"0 unusable, the edge usable", {-30, 50, 60, 40}, 15, {1, 2}, {15, 30}, {}},
      {"no usable entry", {-200, 50, 100, 40}, 15, {1}, {-150}, {kTopWarning}},
  };
  for (const TopCase& c : cases) {
    CStations st;
    st.setStationAbstand(c.spacing);
    const std::int64_t mid = c.box.Left + c.box.Width / 2;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // Owner i + 1 gets key keys[i]. The last argument is 0 because top stations sort by the key
      // passed before it.
      st.addStationTop(mid, c.box.Top, static_cast<std::int32_t>(i + 1), c.keys[i], 0);
    }
    EXPECT_EQ(st.DistributeStations(c.box, "KUNDE"), c.expectedWarnings) << c.name;
    std::vector<std::int64_t> xs;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // The value -7 is a marker that shows whether getStationTop wrote the point at all.
      std::int64_t x = -7, y = -7;
      st.getStationTop(x, y, static_cast<std::int32_t>(i + 1));
      // A single station leaves the caller's point.
      if (c.keys.size() == 1) {
        // A single station does not move its caller's point, so its x is read from the list
        // instead.
        EXPECT_EQ(x, -7) << c.name;
        x = st.getList(K::kStationTop)[0].x;
      } else {
        EXPECT_EQ(y, c.box.Top) << c.name;
      }
      xs.push_back(x);
    }
    EXPECT_EQ(xs, c.expectedX) << c.name;
  }
}

TEST(KStationsTest, EqualKeysKeepTheirOrderOnEverySide) {
  CStations st;
  const TStationBox box{0, 0, 200, 200};
  for (std::int32_t owner = 1; owner <= 3; ++owner) {
    // Owner 3 sorts first, and owners 1 and 2 tie at 50. The result 3, 1, 2 on every side shows
    // that equal keys keep their registration order.
    const std::int32_t key = owner == 3 ? 5 : 50;  // owner 3 sorts first, 1 and 2 tie
    st.addStationTop(100, 0, owner, key, 0);
    st.addStationBottom(100, 200, owner, key, 0);
    // Left and right stations take their sort key from the last argument, not the one before it.
    st.addStationLeft(0, 100, owner, 0, key);
    st.addStationRight(200, 100, owner, 0, key);
  }
  EXPECT_TRUE(st.DistributeStations(box, "E").isEmpty());
  for (K::TStationSide side : {K::kStationTop, K::kStationBottom, K::kStationLeft, K::kStationRight}) {
    std::vector<std::int32_t> owners;
    for (const K::TStation& s : st.getList(side)) owners.push_back(s.owner);
    EXPECT_EQ(owners, (std::vector<std::int32_t>{3, 1, 2})) << side;
  }
  // Left and right spread along y, keeping x; bottom along x, keeping y.
  std::int64_t x = 0, y = 0;
  st.getStationLeft(x, y, 1);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{0}, std::int64_t{100}));
  st.getStationRight(x, y, 3);
  // With the default spacing of 15 the three right stations sit at y 85, 100 and 115. Owner 3
  // sorts first and gets 85.
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{200}, std::int64_t{85}));
  st.getStationBottom(x, y, 2);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{115}, std::int64_t{200}));
  // An owner without a station on the side leaves the caller's point.
  x = 1, y = 2;
  // Owner 99 has no top station, so x and y keep 1 and 2.
  st.getStationTop(x, y, 99);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::int64_t{1}, std::int64_t{2}));
}

TEST(KStationsTest, WarningsNameTheSideInTheirOrder) {
  CStations st;
  st.setStationAbstand(30);
  // With spacing 30, a 40-wide box has only its middle slot, so two stations on any side are one
  // too many.
  const TStationBox box{10, 10, 40, 40};  // one position per side
  for (std::int32_t owner = 1; owner <= 2; ++owner) {
    st.addStationRight(50, 30, owner, 0, owner);
    st.addStationLeft(10, 30, owner, 0, owner);
    st.addStationBottom(30, 50, owner, owner, 0);
    st.addStationTop(30, 10, owner, owner, 0);
  }
  // The right side is registered first, yet the warnings always come in the order top, bottom,
  // left, right.
  EXPECT_EQ(st.DistributeStations(box, "ORT"), (QStringList{"Es gibt zu wenige Stationen in der Topliste, Breite "
                                                            "des Entities zu klein\r\nORT",
                                                            "Es gibt zu wenige Stationen bei der Bottomliste, "
                                                            "Breite des Entities zu klein\r\nORT",
                                                            "Es gibt zu wenige Stationen in der Leftliste, Höhe "
                                                            "des Entities zu klein\r\nORT",
                                                            "Es gibt zu wenige Stationen in der Rightliste, Höhe "
                                                            "des Entities zu klein\r\nORT"}));
  // Cleared, the same box takes one station per side without a word.
  st.ClearStations();
  st.addStationTop(30, 10, 1, 0, 0);
  EXPECT_TRUE(st.DistributeStations(box, "ORT").isEmpty());
  EXPECT_TRUE(st.getList(K::kStationLeft).empty());
}

TEST(KStationsTest, PositionsNearTheInt32Limits) {
  CStations st;
  // The left edge is close to the int32 limit and the width is the limit itself. The positions are
  // therefore computed in 64 bits: the middle, index 10, is 2147483600 + 1073741823.
  st.CalcStationPositions(TStationBox{2147483600, 2147483600, 2147483647, 100});
  const CStations::Positions& top = st.getPositions(K::kStationTop);
  EXPECT_EQ(top[10], std::int64_t{2147483600} + 1073741823);
  // Each index step adds 15, so index 20 lies 150 past the middle.
  EXPECT_EQ(top[20], top[10] + 150);
  EXPECT_EQ(st.getPositions(K::kStationRight)[10], std::int64_t{2147483650});
  // On the right side the middle is top + 50. Index 20 would lie 150 further down, past the box's
  // bottom at top + 100, so it is marked unusable with -1.
  EXPECT_EQ(st.getPositions(K::kStationRight)[20],
            -1);  // 50 + 150 is past the bottom
}

}  // namespace
