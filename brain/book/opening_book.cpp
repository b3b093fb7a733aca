// The lookup of a position in the opening book under the eight symmetries.
#include "book/opening_book.h"

#include <array>

#include "book/remaining_items.h"
#include "book/symmetries.h"

bool TOpenning_Book::Lookup(std::vector<TOResObj>& results, const TOpenning& position) {
  if (Stopped(0)) return false;
  SetSortCompare(ComparePositions);
  // The position in each orientation, in its frame; the same for every pass.
  std::array<TOpenning, 9> keys;
  for (int k = 1; k <= 8; ++k) {
    keys[k] = position.Clone();
    keys[k].Normalize();
    keys[k].Transform(k);
  }
  // Found entries are taken out of the search, not out of the vector: the binary
  // searches run over the remaining entries, so they meet the same entries in the
  // same order as if each had been erased, and the book is compacted once at the end.
  TRemainingItems remaining(Count());
  const auto at = [&](int i) -> const TOpenning& { return (*this)[remaining.Item(i)]; };
  bool found = false;
  bool again = true;
  // Entries of one position with different answers compare equal here, so the eight
  // symmetries are tried again until a whole pass finds nothing; each entry is taken
  // out once found and thus comes back once, even for a symmetric position.
  for (int taken = 0; again;) {
    again = false;
    for (int k = 1; k <= 8; ++k) {
      const TOpenning& c = keys[k];
      int index;
      if (!BinaryFind(c, remaining.Count(), 0, at, ComparePositions, index)) continue;
      found = again = true;
      const int item = remaining.Item(index);
      const TOpenning& entry = (*this)[item];
      TOResObj r;
      static_cast<TOAnswer&>(r) = entry.Answer;
      std::int8_t w = entry.Width, h = entry.Height;
      InverseSymmetry[static_cast<std::size_t>(k)](r.MoveX, r.MoveY, w, h);
      r.MoveX = static_cast<std::int8_t>(r.MoveX + c.OriginX);
      r.MoveY = static_cast<std::int8_t>(r.MoveY + c.OriginY);
      results.push_back(r);
      remaining.Remove(item);
      if (Stopped(++taken)) again = false;
      if (!again) break;
    }
  }
  DeleteFlagged(remaining.Removed());
  return found;
}

bool TOpenning_Book::Stopped(int done) const {
  return done % STOP_CHECK_EVERY == 0 && OutOfTime && OutOfTime();
}
