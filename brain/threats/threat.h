// What counts as a threat in the threat-space searches: a stone of the attacker
// that makes a five-square window of class 4 or more, its kind, whether it is
// decisive, and the squares where the defender can answer it.
#pragma once

#include <cstdint>

#include "engine/U_MirdoTypes.h"

// The private board of a threat search. The searches read nothing but who owns
// each square, and they read it line by line, so the board keeps just that: for
// each side, one bit per square on each of the 118 lines of the four directions
// (944 bytes, cheap to copy at every level). Bit pos + LINE_MARGIN of a line is
// the square at position pos along it, with five bits of margin at both ends.
constexpr int LINE_COUNT = 2 * BOARD_SIZE + 2 * (2 * BOARD_SIZE - 1);
constexpr int LINE_MARGIN = 5;

struct TLineSpot {
  int line;  // index into the line masks
  int pos;   // position along the line: x across, y in the other directions
};

// The line through (x, y) in direction d (0..3, the order of Directions).
constexpr TLineSpot LineSpot(int x, int y, int d) {
  switch (d) {
    case 0: return {y, x};
    case 1: return {BOARD_SIZE + x - y + BOARD_SIZE - 1, y};
    case 2: return {BOARD_SIZE + 2 * BOARD_SIZE - 1 + x, y};
    default: return {2 * BOARD_SIZE + 2 * BOARD_SIZE - 1 + x + y, y};
  }
}

class TOwnerBoard {
 public:
  // A stone of `side` on (x, y), replacing whatever was there; side 0 (a run told
  // no side to move plays "stones" of no side) leaves the square empty.
  void Put(int x, int y, uint8_t side) {
    for (int d = 0; d < 4; ++d) {
      const TLineSpot spot = LineSpot(x, y, d);
      const uint32_t bit = 1u << (spot.pos + LINE_MARGIN);
      stones_[0][spot.line] &= ~bit;
      stones_[1][spot.line] &= ~bit;
      if (side == SIDE_X || side == SIDE_O) stones_[side - 1][spot.line] |= bit;
    }
  }
  uint8_t Owner(int x, int y) const {
    const uint32_t bit = 1u << (x + LINE_MARGIN);
    return (stones_[0][y] & bit) ? SIDE_X : (stones_[1][y] & bit) ? SIDE_O : SIDE_NONE;
  }
  // The stones of `side` (1 or 2) on a line.
  uint32_t Stones(uint8_t side, int line) const { return stones_[side - 1][line]; }

 private:
  uint32_t stones_[2][LINE_COUNT]{};
};

// The owners of `from` as a threat search's board.
void CopyOwners(const TBoard& from, TOwnerBoard& to);

struct TThreat {
  int32_t x;           // the square the attacker plays
  int32_t y;
  uint8_t kind;        // TThreatKind 0..5
  int32_t replyCount;  // 0..3
  TSquare replies[3];  // replies[0 .. replyCount-1], in table order
  int32_t level;       // position in its sequence, 1 for the first move
  uint8_t decisive;    // 1 for an open four or a five: no answer stops it
};

// The threat record for square (x, y) at `level`, not yet classified.
constexpr TThreat ThreatAt(int32_t x, int32_t y, int32_t level) {
  return TThreat{x, y, 0, 0, {}, level, 0};
}

// True when a stone of `attacker` on (t.x, t.y) of `b` makes at least one window of
// class 4 or more; fills kind, decisive and the replies of the best such window
// (the first one found among equals, directions first, then window starts).
// Side 0 has no stones and makes no threat.
bool ClassifyThreat(const TOwnerBoard& b, uint8_t attacker, TThreat& t);

// Whether an attacker threat of `kind` still forces when the defender's strongest
// counter-threat so far is of kind `counter`.
bool BeatsCounter(uint8_t kind, uint8_t counter);
