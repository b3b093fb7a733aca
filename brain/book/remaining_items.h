// The items of a list that are still in it while entries are taken out in any order:
// the i-th remaining item and the removal of one, each in O(log n), through a Fenwick
// tree of counts. The book's lookup searches a sorted book through it instead of
// erasing found entries one by one, which moved the rest of the book every time.
#pragma once

#include <vector>

class TRemainingItems {
public:
  // Items 0..n-1, all remaining; built in O(n).
  explicit TRemainingItems(int n);

  int Count() const { return count_; }
  // The list index of the i-th remaining item (0-based, i < Count()).
  int Item(int i) const;
  // Takes out the item at list index `item`, which must still remain.
  void Remove(int item);
  // One flag per list index: set for the items taken out.
  const std::vector<bool>& Removed() const { return removed_; }

private:
  std::vector<int> tree_;  // 1-based Fenwick tree of remaining counts
  std::vector<bool> removed_;
  int count_;
  int topStep_ = 1;  // the highest power of two not above the size
};
