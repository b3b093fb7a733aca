// The lookup of a position in the opening book under the eight symmetries.
#include "book/opening_book.h"

#include "book/symmetries.h"

bool TOpenning_Book::Lookup(std::vector<TOResObj>& results, const TOpenning& position) {
  SetSortCompare(ComparePositions);
  bool found = false;
  bool again = true;
  // Entries of one position with different answers compare equal here, so the eight
  // symmetries are tried again until a whole pass finds nothing; each entry is taken
  // out once found and thus comes back once, even for a symmetric position.
  while (again) {
    again = false;
    for (int k = 1; k <= 8; ++k) {
      TOpenning c = position.Clone();
      c.Normalize();
      c.Transform(k);
      int index;
      if (!Find(c, index)) continue;
      found = again = true;
      const TOpenning& entry = (*this)[index];
      TOResObj r;
      static_cast<TOAnswer&>(r) = entry.Answer;
      std::int8_t w = entry.Width, h = entry.Height;
      InverseSymmetry[static_cast<std::size_t>(k)](r.MoveX, r.MoveY, w, h);
      r.MoveX = static_cast<std::int8_t>(r.MoveX + c.OriginX);
      r.MoveY = static_cast<std::int8_t>(r.MoveY + c.OriginY);
      results.push_back(r);
      Delete(index);
    }
  }
  return found;
}
