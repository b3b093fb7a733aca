// The sorted list: exact index results of the binary and the linear search, and the
// insertions and removals built on them.
#include <gtest/gtest.h>

#include <vector>

#include "book/List_F.h"

namespace {

// Items carry a key that orders them and a tag that tells equal keys apart.
struct Item {
  int key = 0;
  int tag = 0;
};

int ByKey(const Item& a, const Item& b) { return a.key - b.key; }

using List = tList_F<Item>;

List SortedOf(const std::vector<int>& keys) {
  List l;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) l.Add({keys[i], i});
  l.SetSortCompare(ByKey);
  return l;
}

std::vector<int> Keys(const List& l) {
  std::vector<int> out;
  for (const Item& it : l) out.push_back(it.key);
  return out;
}

TEST(SortedList, NewListIsUnsortedWithoutComparisons) {
  List l;
  EXPECT_FALSE(l.Sorted());
  EXPECT_EQ(l.SortCompare(), nullptr);
  EXPECT_EQ(l.FindCompare(), nullptr);
}

TEST(SortedList, FindOnEmptyListGivesMinusOne) {
  List sorted;
  sorted.SetSortCompare(ByKey);
  List unsorted;
  unsorted.SetFindCompare(ByKey);
  for (List* l : {&sorted, &unsorted}) {
    int index = 7;
    EXPECT_FALSE(l->Find({5, 0}, index));
    EXPECT_EQ(index, -1);
  }
}

// For every length up to 12 and every key between and around the items: found at the
// item's position, or not found with the position of the last item before the key.
TEST(SortedList, BinarySearchGivesExactIndexes) {
  for (int n = 1; n <= 12; ++n) {
    std::vector<int> keys;
    for (int i = n; i >= 1; --i) keys.push_back(10 * i);  // added in reverse order
    const List l = SortedOf(keys);
    for (int key = 5; key <= 10 * n + 5; key += 5) {
      int index = 99;
      const bool found = l.Find({key, 0}, index);
      SCOPED_TRACE(testing::Message() << "n=" << n << " key=" << key);
      EXPECT_EQ(found, key % 10 == 0);
      EXPECT_EQ(index, key / 10 - 1);
      if (found) {
        EXPECT_EQ(l[index].key, key);
      }
    }
  }
}

TEST(SortedList, FindFromOutsideTheListFindsNothing) {
  const List l = SortedOf({1, 2, 3});
  for (int start : {-1, 3, 4}) {
    int index = 5;
    EXPECT_FALSE(l.FindFrom({2, 0}, start, index)) << start;
    EXPECT_EQ(index, -1);
  }
  int index;
  EXPECT_TRUE(l.FindFrom({3, 0}, 1, index));
  EXPECT_EQ(index, 2);
}

TEST(SortedList, AddSortedPlacesFirstLastAndBeforeAnEqualItem) {
  List l = SortedOf({20, 30, 40});
  EXPECT_TRUE(l.AddSorted({10, 100}));
  EXPECT_TRUE(l.AddSorted({50, 101}));
  EXPECT_EQ(Keys(l), (std::vector<int>{10, 20, 30, 40, 50}));

  int index;
  ASSERT_TRUE(l.Find({30, 0}, index));
  const int oldTag = l[index].tag;
  EXPECT_TRUE(l.AddSorted({30, 102}));
  EXPECT_EQ(l[index].tag, 102);
  EXPECT_EQ(l[index + 1].tag, oldTag);
}

TEST(SortedList, ThreeEqualItemsAreFoundAndAllRemoved) {
  List l = SortedOf({5, 7, 7, 1, 7, 9});
  int index;
  ASSERT_TRUE(l.Find({7, 0}, index));
  EXPECT_EQ(l[index].key, 7);
  l.RemoveAll({7, 0});
  EXPECT_EQ(Keys(l), (std::vector<int>{1, 5, 9}));
  EXPECT_FALSE(l.Find({7, 0}, index));
  EXPECT_EQ(index, 1);
}

TEST(SortedList, SetSortedNeedsASortOrder) {
  List l;
  for (int k : {3, 1, 2}) l.Add({k, 0});
  l.SetSorted(true);
  EXPECT_FALSE(l.Sorted());
  EXPECT_EQ(Keys(l), (std::vector<int>{3, 1, 2}));
}

TEST(SortedList, SetSortedOffAndOnResortsPlainAppends) {
  List l = SortedOf({4, 2});
  l.Add({3, 0});
  l.Add({1, 0});
  EXPECT_EQ(Keys(l), (std::vector<int>{2, 4, 3, 1}));
  l.SetSorted(true);  // already true: nothing happens
  EXPECT_EQ(Keys(l), (std::vector<int>{2, 4, 3, 1}));
  l.SetSorted(false);
  l.SetSorted(true);
  EXPECT_EQ(Keys(l), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SortedList, UnsortedListScansLinearlyAndAddsNewItemsInFront) {
  List l;
  l.SetFindCompare(ByKey);
  for (int k : {8, 3, 8, 5}) l.Add({k, k});
  int index;
  EXPECT_TRUE(l.Find({8, 0}, index));
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(l.FindFrom({5, 0}, 10, index));  // the start is ignored
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(l.Find({4, 0}, index));
  EXPECT_EQ(index, -1);

  EXPECT_TRUE(l.AddSorted({4, 0}));
  EXPECT_TRUE(l.AddUnique({6, 0}));
  EXPECT_EQ(Keys(l), (std::vector<int>{6, 4, 8, 3, 8, 5}));
  EXPECT_TRUE(l.AddSorted({3, 1}));  // before the equal item found
  EXPECT_EQ(Keys(l), (std::vector<int>{6, 4, 8, 3, 3, 8, 5}));
  EXPECT_EQ(l[3].tag, 1);
}

TEST(SortedList, AddUniqueDropsADuplicateAndKeepsTheOrder) {
  List l = SortedOf({30, 10});
  EXPECT_TRUE(l.AddUnique({10, 99}));
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l[0].tag, 1);
  EXPECT_TRUE(l.AddUnique({20, 5}));
  EXPECT_TRUE(l.AddUnique({40, 6}));
  EXPECT_TRUE(l.AddUnique({0, 7}));
  EXPECT_EQ(Keys(l), (std::vector<int>{0, 10, 20, 30, 40}));
}

}  // namespace
