// What counts as a threat in the threat-space searches: a stone of the attacker
// that makes a five-square window of class 4 or more, its kind, whether it is
// decisive, and the squares where the defender can answer it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/U_MirdoTypes.h"

// The threat searches read nothing but who owns each square, so their boards hold
// only that: 400 bytes, cheap to copy at every level. Indexed [x][y] like Board.
using TOwnerBoard = std::array<std::array<uint8_t, BOARD_SIZE>, BOARD_SIZE>;

// Copies the owners of `from` into `to`.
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
bool ClassifyThreat(const TOwnerBoard& b, uint8_t attacker, TThreat& t);

// Whether an attacker threat of `kind` still forces when the defender's strongest
// counter-threat so far is of kind `counter`.
bool BeatsCounter(uint8_t kind, uint8_t counter);
