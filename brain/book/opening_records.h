// The records of the opening book: a stone, one side's stones, a stored answer, an
// opening (a position in its frame with one answer) and an answer found by a lookup,
// with the normalisation into the frame, the symmetries and the book's two orders.
#pragma once

#include <cstdint>

#include "book/List_F.h"

struct TOCoord {
  std::int8_t X = 0;
  std::int8_t Y = 0;
};

// Order of stones: from the largest column to the smallest, within a column from the
// largest row to the smallest.
int CompareCoords(const TOCoord& a, const TOCoord& b);

// One side's stones, kept in the order of CompareCoords from the start.
class TOPlayerMoves : public tList_F<TOCoord> {
public:
  TOPlayerMoves() { SetSortCompare(CompareCoords); }
};

// The answer stored with a position: 10 packed bytes, the same in memory and in a
// book file (little-endian counters). The counters are unaligned: read them by value,
// never bind a reference to them.
#pragma pack(push, 1)
struct TOAnswer {
  std::int8_t MoveX = 0;
  std::int8_t MoveY = 0;
  std::uint32_t Wins = 0;
  std::uint32_t Losses = 0;
};
#pragma pack(pop)
static_assert(sizeof(TOAnswer) == 10);

// An answer found by a lookup; its move is an absolute board square.
struct TOResObj : TOAnswer {};

class TOpenning {
public:
  std::int8_t OriginX = 0;
  std::int8_t OriginY = 0;
  std::int8_t Width = 0;
  std::int8_t Height = 0;
  std::int8_t StoneCount = 0;
  TOPlayerMoves Own;       // stones of the side to move
  TOPlayerMoves Opponent;  // stones of the other side
  TOAnswer Answer;

  // Shifts the stones and the answer into the frame around the stones: their
  // bounding box widened by 7 squares on every side, cut off at the board's edges.
  void Normalize();
  // Applies Symmetry[k] (k = 1..8) to the stones, the answer move and the frame.
  void Transform(int k);
  TOpenning Clone() const { return *this; }
};

// Equal positions hold the same own and opponent stones on the same relative squares;
// both openings' stone lists must be in the order of CompareCoords.
int ComparePositions(const TOpenning& a, const TOpenning& b);
// By position, then by answer move.
int CompareEntries(const TOpenning& a, const TOpenning& b);
