// Normalisation, symmetries and orders of the opening records.
#include "book/opening_records.h"

#include <algorithm>

#include "book/symmetries.h"

int CompareCoords(const TOCoord& a, const TOCoord& b) {
  const int r = b.X - a.X;
  return r != 0 ? r : b.Y - a.Y;
}

void TOpenning::Normalize() {
  int minX = 19, minY = 19, maxX = 0, maxY = 0;
  for (const TOPlayerMoves* side : {&Own, &Opponent})
    for (const TOCoord& c : *side) {
      minX = std::min<int>(minX, c.X);
      minY = std::min<int>(minY, c.Y);
      maxX = std::max<int>(maxX, c.X);
      maxY = std::max<int>(maxY, c.Y);
    }
  const int ox = std::max(minX - 7, 0);
  const int oy = std::max(minY - 7, 0);
  OriginX = static_cast<std::int8_t>(ox);
  OriginY = static_cast<std::int8_t>(oy);
  Width = static_cast<std::int8_t>(std::min(maxX + 7, 19) - ox);
  Height = static_cast<std::int8_t>(std::min(maxY + 7, 19) - oy);
  for (TOPlayerMoves* side : {&Own, &Opponent})
    for (TOCoord& c : *side) {
      c.X = static_cast<std::int8_t>(c.X - ox);
      c.Y = static_cast<std::int8_t>(c.Y - oy);
    }
  StoneCount = static_cast<std::int8_t>(Own.Count() + Opponent.Count());
  Answer.MoveX = static_cast<std::int8_t>(Answer.MoveX - ox);
  Answer.MoveY = static_cast<std::int8_t>(Answer.MoveY - oy);
}

void TOpenning::Transform(int k) {
  const TSymmetryProc apply = Symmetry[static_cast<std::size_t>(k)];
  for (TOPlayerMoves* side : {&Own, &Opponent}) {
    for (TOCoord& c : *side) {
      // Every stone sees the frame as it was; only the opening's own extents turn.
      std::int8_t w = Width, h = Height;
      apply(c.X, c.Y, w, h);
    }
    side->SetSorted(false);
    side->SetSorted(true);
  }
  apply(Answer.MoveX, Answer.MoveY, Width, Height);
}

namespace {

// Stone by stone over the common length; of two lists equal that far, the longer one
// comes first. Well-formed positions of one stone count never differ in length, and
// the order stays consistent for those that do.
int CompareStones(const TOPlayerMoves& a, const TOPlayerMoves& b) {
  const int n = std::min(a.Count(), b.Count());
  for (int i = 0; i < n; ++i) {
    const int r = CompareCoords(a[i], b[i]);
    if (r != 0) return r;
  }
  return b.Count() - a.Count();
}

}  // namespace

int ComparePositions(const TOpenning& a, const TOpenning& b) {
  int r = b.StoneCount - a.StoneCount;
  if (r == 0) r = CompareStones(a.Own, b.Own);
  if (r == 0) r = CompareStones(a.Opponent, b.Opponent);
  return r;
}

int CompareEntries(const TOpenning& a, const TOpenning& b) {
  int r = ComparePositions(a, b);
  if (r == 0) r = b.Answer.MoveX - a.Answer.MoveX;
  if (r == 0) r = b.Answer.MoveY - a.Answer.MoveY;
  return r;
}
