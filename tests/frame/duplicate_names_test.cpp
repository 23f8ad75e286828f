#include "frame/DuplicateNames.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <utility>

namespace {

// The pairwise search takes each name in turn against every other one, so the name first met
// decides, not the repeat met first.
TEST(FirstRepeatedNameTest, GivesThePairOfThePairwiseSearch) {
  struct Case {
    QStringList names;
    std::pair<std::int32_t, std::int32_t> found;
  };
  const Case cases[] = {
      {{}, {-1, -1}},
      {{"A", "B", "C"}, {-1, -1}},
      {{"A", "B", "B", "A", "A", "C"}, {0, 3}},
      {{"X", "A", "B", "A", "B", "X"}, {0, 5}},
      {{"A", "A", "A"}, {0, 1}},
      {{"B", "A", "C", "A", "A"}, {1, 3}},
      {{"", "x", ""}, {0, 2}},
      {{"a", "A", "Kunde", "KUNDE"}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.join(',').toStdString());
    const std::vector<QStringView> views(c.names.begin(), c.names.end());
    EXPECT_EQ(FirstRepeatedName(views), c.found);
  }
}

}  // namespace
