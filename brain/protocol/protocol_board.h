// The position of a protocol game: mirdo's own stones and the opponent's on the
// 20 x 20 board, as the manager has told them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/U_MirdoTypes.h"

enum class TStone : uint8_t { None, Own, Opponent };

class TProtocolBoard {
public:
  static bool OnBoard(int64_t x, int64_t y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

  TStone At(int x, int y) const { return cells_[x][y]; }
  void Set(int x, int y, TStone stone) { cells_[x][y] = stone; }
  void Clear() { *this = TProtocolBoard{}; }
  int Count(TStone stone) const;

  // mirdo's colour: the first player ('x') unless it has fewer stones than the
  // opponent, as when the opponent began.
  uint8_t OwnSide() const { return Count(TStone::Own) < Count(TStone::Opponent) ? SIDE_O : SIDE_X; }

private:
  std::array<std::array<TStone, BOARD_SIZE>, BOARD_SIZE> cells_{};
};
