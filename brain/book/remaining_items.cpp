// The Fenwick tree behind TRemainingItems.
#include "book/remaining_items.h"

#include <cstddef>

TRemainingItems::TRemainingItems(int n) : tree_(static_cast<std::size_t>(n) + 1, 1), removed_(static_cast<std::size_t>(n)), count_(n) {
  tree_[0] = 0;
  for (int i = 1; i <= n; ++i)
    if (const int parent = i + (i & -i); parent <= n) tree_[parent] += tree_[i];
  while (topStep_ * 2 <= n) topStep_ *= 2;
}

int TRemainingItems::Item(int i) const {
  // The longest prefix holding at most i remaining items ends right before the one wanted.
  const int n = static_cast<int>(removed_.size());
  int pos = 0, left = i + 1;
  for (int step = topStep_; step > 0; step /= 2)
    if (pos + step <= n && tree_[pos + step] < left) {
      pos += step;
      left -= tree_[pos];
    }
  return pos;
}

void TRemainingItems::Remove(int item) {
  removed_[static_cast<std::size_t>(item)] = true;
  --count_;
  for (int j = item + 1; j < static_cast<int>(tree_.size()); j += j & -j) --tree_[j];
}
