// Test positions from pictures, and hand-made candidate lists.
#include "position.h"

#include <cstring>

#include "engine/time_budget.h"

std::unique_ptr<TMirdoState> NewState() {
  auto s = std::make_unique<TMirdoState>();
  s->startTime = NowDays();
  return s;
}

void LoadPosition(TMirdoState& s, std::initializer_list<const char*> rows, uint8_t sideToMove) {
  s.Board = TBoard{};
  s.stoneCount = 0;
  int y = 0;
  for (const char* row : rows) {
    const int length = int(std::strlen(row));
    for (int x = 0; x < BOARD_SIZE && x < length; ++x) {
      const uint8_t owner = row[x] == 'x' ? SIDE_X : row[x] == 'o' ? SIDE_O : SIDE_NONE;
      s.Board[x][y].owner = owner;
      if (owner != SIDE_NONE) ++s.stoneCount;
    }
    ++y;
  }
  s.sideToMove = sideToMove;
  s.currentSide = sideToMove;
}

TOwnerBoard OwnersOf(std::initializer_list<const char*> rows) {
  auto s = NewState();
  LoadPosition(*s, rows, SIDE_X);
  TOwnerBoard b{};
  CopyOwners(s->Board, b);
  return b;
}

void SetCandidates(TMirdoState& s, std::initializer_list<TSquare> squares) {
  for (int i = 1; i <= CAND_COUNT; ++i) s.cand[i] = TCandidate{-1, -1, OCCUPIED_SCORE, OCCUPIED_SCORE, OCCUPIED_SCORE, 0, 0, 0, 0, 0};
  int i = 1;
  for (const TSquare& q : squares) {
    s.cand[i] = TCandidate{q.x, q.y, 1000 - i, 500, 500 - i, 0, 0, 0, 0, 0};
    ++i;
  }
}
