// The layout's index of object numbers: close numbers go to a table, numbers spread far apart
// to a hash; both must find the same positions.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "conceptual/diagram/K_IdIndex.h"

namespace {

struct IndexCase {
  const char* name;
  std::vector<std::int32_t> ids;
  bool unique;
  // Numbers looked up and the positions expected, -1 for none.
  std::vector<std::pair<std::int32_t, std::int32_t>> lookups;
};

TEST(KIdIndexTest, FindsTheFirstPositionOfEveryNumber) {
  const IndexCase cases[] = {
      {"nothing indexed", {}, true, {{0, -1}, {1, -1}, {INT_MIN, -1}}},
      {"close numbers", {7, 13, 19, 8}, true, {{7, 0}, {13, 1}, {19, 2}, {8, 3}, {6, -1}, {9, -1}, {20, -1}}},
      {"a number twice keeps the first", {5, 6, 5}, false, {{5, 0}, {6, 1}}},
      {"numbers far apart", {1, 2000000000, 3}, true, {{1, 0}, {2000000000, 1}, {3, 2}, {2, -1}, {1999999999, -1}}},
      {"far apart and twice", {2000000000, 1, 2000000000}, false, {{2000000000, 0}, {1, 1}}},
      {"the ends of the range",
       {INT_MAX, INT_MIN, 0},
       true,
       {{INT_MAX, 0}, {INT_MIN, 1}, {0, 2}, {INT_MAX - 1, -1}, {INT_MIN + 1, -1}}},
      {"negative and close", {-3, -1, -2}, true, {{-3, 0}, {-1, 1}, {-2, 2}, {0, -1}, {-4, -1}}},
  };
  for (const IndexCase& c : cases) {
    K::CIdIndex index;
    EXPECT_EQ(index.Assign(c.ids), c.unique) << c.name;
    for (const auto& [id, position] : c.lookups) EXPECT_EQ(index.Find(id), position) << c.name << ", number " << id;
  }
}

TEST(KIdIndexTest, AssignForgetsTheNumbersBefore) {
  K::CIdIndex index;
  index.Assign({1, 2000000000});  // hashed
  index.Assign({4, 5});
  EXPECT_EQ(index.Find(2000000000), -1);
  EXPECT_EQ(index.Find(1), -1);
  EXPECT_EQ(index.Find(5), 1);
  index.Assign({1, 2000000000});
  EXPECT_EQ(index.Find(4), -1);
  EXPECT_EQ(index.Find(2000000000), 1);
}

}  // namespace
