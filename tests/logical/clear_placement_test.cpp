#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "logical/diagram/L_ClearPlacement.h"
#include "platform/IOError.h"
#include "support/BoxOverlap.h"

namespace {

struct Case {
  const char* what;
  std::vector<QRect> boxes;  // the first one moves
  int top;                   // where it ends
};

TEST(ClearPlacement, ABoxGoesDownToTheFirstPlaceWithRoomAroundIt) {
  const Case cases[] = {
      {"clear where it stands", {{0, 0, 100, 50}, {0, 100, 100, 50}}, 0},
      {"20 pixels above another", {{0, 0, 100, 50}, {0, 70, 100, 50}}, 0},
      {"19 pixels above another", {{0, 0, 100, 50}, {0, 69, 100, 50}}, 139},
      {"under another", {{10, 10, 50, 50}, {0, 0, 100, 100}}, 120},
      {"20 pixels beside another", {{0, 0, 100, 50}, {120, 0, 100, 50}}, 0},
      {"19 pixels beside another", {{0, 0, 100, 50}, {119, 0, 100, 50}}, 70},
      {"a box above it is no reason to move", {{0, 100, 100, 50}, {0, 0, 100, 90}}, 110},
      {"into a gap just high enough", {{0, 0, 100, 50}, {0, 0, 100, 100}, {0, 190, 100, 50}}, 120},
      {"past a gap too low", {{0, 0, 100, 50}, {0, 0, 100, 100}, {0, 189, 100, 50}}, 259},
      {"past boxes that overlap each other",
       {{0, 0, 100, 50}, {0, 0, 100, 100}, {50, 90, 100, 100}, {0, 180, 100, 30}},
       230},
      {"left of the diagram and across many cells",
       {{-600, -700, 900, 50}, {-1000, -1000, 500, 2000}, {200, 1050, 50, 50}},
       1120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<QRect> boxes = c.boxes;
    L::MoveClear(boxes, {0}, boxes::kClearance);
    EXPECT_EQ(boxes[0], c.boxes[0].translated(0, c.top - c.boxes[0].y()));
    for (std::size_t i = 1; i < boxes.size(); ++i) EXPECT_EQ(boxes[i], c.boxes[i]);
  }
}

// Every box ends within the int32 range: one that would go down past it raises the overflow error
// rather than wrap, one that ends on the edge itself is placed there.
TEST(ClearPlacement, ABoxGoingDownPastTheIntegerEdgeRaisesTheOverflowError) {
  const struct {
    int height;
    bool overflows;
  } rows[] = {{50, false}, {51, true}, {52, true}};
  const int below = INT32_MAX - 50 - boxes::kClearance;  // the bottom of the box it must keep clear of
  for (const auto& row : rows) {
    SCOPED_TRACE(row.height);
    std::vector<QRect> boxes = {{0, below - 100, 100, row.height}, {0, below - 100, 100, 100}};
    if (row.overflows) {
      EXPECT_THROW(L::MoveClear(boxes, {0}, boxes::kClearance), OverflowError);
    } else {
      L::MoveClear(boxes, {0}, boxes::kClearance);
      EXPECT_EQ(std::int64_t{boxes[0].y()} + boxes[0].height(), INT32_MAX);
    }
  }
}

// The boxes move in the order given: a later one keeps clear of an earlier one where it went,
// an earlier one of a later one where it still stands.
TEST(ClearPlacement, BoxesMoveOneAfterTheOther) {
  std::vector<QRect> boxes = {{0, 0, 100, 100}, {0, 50, 100, 50}, {0, 60, 100, 50}};
  L::MoveClear(boxes, {1, 2}, boxes::kClearance);
  EXPECT_EQ(boxes[1].y(), 130);  // clear of the second one where it still stands
  EXPECT_EQ(boxes[2].y(), 200);  // clear of the first one where it went
}

// Many boxes strewn at random: each moved box lands on the least top the plain search over all
// pairs finds, and no moved box comes too close to any other.
TEST(ClearPlacement, AgreesWithASearchOverAllBoxes) {
  QRandomGenerator random(36);
  std::vector<QRect> boxes;
  for (int i = 0; i < 250; ++i) {
    boxes.emplace_back(random.bounded(-3000, 3000), random.bounded(-3000, 3000), random.bounded(1, 400),
                       random.bounded(1, 400));
  }
  std::vector<std::size_t> movable;
  for (std::size_t i = 0; i < boxes.size(); i += 3) movable.push_back(i);
  std::vector<QRect> expected = boxes;
  for (std::size_t m : movable) {
    // The least top among its own and each box's bottom plus the clearance that is free.
    int best = INT32_MAX;
    std::vector<int> tops = {expected[m].y()};
    for (const QRect& o : expected) tops.push_back(o.y() + o.height() + boxes::kClearance);
    for (int top : tops) {
      if (top < expected[m].y() || top >= best) continue;
      const QRect at = expected[m].translated(0, top - expected[m].y());
      bool free = true;
      for (std::size_t o = 0; o < expected.size() && free; ++o) free = o == m || !boxes::TooClose(at, expected[o]);
      if (free) best = top;
    }
    expected[m].moveTop(best);
  }
  L::MoveClear(boxes, movable, boxes::kClearance);
  EXPECT_EQ(boxes, expected);
}

}  // namespace
