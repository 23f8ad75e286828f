/*
 * Checks OwnerList's ownership rules with an Item that counts live instances. Items leave only as
 * unique_ptr owners, and failed operations lose nothing. Destroying the list frees what it still
 * holds, ending with no live Item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "frame/OwnerList.h"

namespace {

// Counts the living items, so a lost or doubly freed one shows.
struct Item {
  static inline int alive = 0;
  int value;
  explicit Item(int v) : value(v) { ++alive; }
  ~Item() { --alive; }
};

std::vector<int> values(const OwnerList<Item>& list) {
  std::vector<int> v;
  for (const Item* i : list) v.push_back(i->value);
  return v;
}

}  // namespace

TEST(OwnerList, ItemsLeaveOnlyAsOwnersAndAreFreedOnce) {
  {
    OwnerList<Item> list;
    Item* one = list.append(std::make_unique<Item>(1));
    list.append(std::make_unique<Item>(3));
    list.insert(1, std::make_unique<Item>(2));
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
    // Position 4 lies past the end of a three-item list and throws; the refused item is freed, so
    // alive stays 3.
    EXPECT_THROW(list.insert(4, std::make_unique<Item>(9)), std::out_of_range);
    EXPECT_EQ(Item::alive, 3);

    std::unique_ptr<Item> taken = list.take(one);
    EXPECT_EQ(taken.get(), one);
    EXPECT_EQ(list.take(one), nullptr);  // no longer listed
    EXPECT_EQ(Item::alive, 3);
    taken.reset();
    EXPECT_EQ(Item::alive, 2);

    list.append(std::make_unique<Item>(4));
    list.move(2, 0);
    EXPECT_EQ(values(list), (std::vector<int>{4, 2, 3}));
    // Entry i of the argument names the old position that moves to position i: from 4, 2, 3 the
    // order {2, 0, 1} gives 3, 4, 2.
    list.reorder({2, 0, 1});
    EXPECT_EQ(values(list), (std::vector<int>{3, 4, 2}));
    // A position given twice is refused and loses nothing.
    EXPECT_THROW(list.reorder({0, 0, 1}), std::invalid_argument);
    EXPECT_EQ(values(list), (std::vector<int>{3, 4, 2}));
    // takeAt with the size as index throws, like insert past the end.
    EXPECT_THROW(list.takeAt(3), std::out_of_range);
  }
  EXPECT_EQ(Item::alive, 0);
}
