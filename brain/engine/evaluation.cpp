// Square evaluation: four lines through the square, every window of five through it
// judged by the pattern tables, the counts turned into attack and defence values.
#include "engine/evaluation.h"

#include <algorithm>

#include "engine/pattern_tables.h"
#include "engine/random.h"
#include "engine/wrap32.h"

namespace {

constexpr int OWN = 0;
constexpr int OTHER = 1;

// Window counts per party (own, other) and class 0..8.
using TClassCounts = int32_t[2][CLASS_COUNT];

// Counts the windows of one direction into `total`; returns whether the direction
// has room (a run of more than two windows free of the other side's stones).
bool CountDirection(const TMirdoState& s, int x, int y, uint8_t side, int d,
                    TClassCounts& total) {
  const int dx = Directions[d].dx;
  const int dy = Directions[d].dy;

  // line[k + 5] is the square at offset k; off the board is BLOCKED.
  uint8_t line[11];
  int lo = -5;
  int hi = 5;
  line[5] = 0;
  for (int k = 1; k <= 5; ++k) {
    const int bx = x - k * dx, by = y - k * dy;
    const bool bOn = bx >= 0 && bx < BOARD_SIZE && by >= 0 && by < BOARD_SIZE;
    line[5 - k] = bOn ? s.Board[bx][by].owner : BLOCKED;
    if (!bOn && lo == -5) lo = -k;
    const int fx = x + k * dx, fy = y + k * dy;
    const bool fOn = fx >= 0 && fx < BOARD_SIZE && fy >= 0 && fy < BOARD_SIZE;
    line[5 + k] = fOn ? s.Board[fx][fy].owner : BLOCKED;
    if (!fOn && hi == 5) hi = k;
  }
  auto at = [&line](int k) { return line[k + 5]; };

  TClassCounts count{};
  int prev = 0;
  int room = 0;
  for (int t = lo + 1; t <= hi - 5; ++t) {
    int stones[3] = {0, 0, 0};
    int mask = 0;
    for (int k = t; k <= t + 4; ++k) {
      const uint8_t c = at(k);
      if (c == SIDE_X || c == SIDE_O) {
        ++stones[c];
        mask |= 1 << (k - t);
      }
    }
    if (stones[SIDE_X] == 0 && stones[SIDE_O] == 0) {
      ++room;
      continue;
    }
    if (stones[SIDE_X] > 0 && stones[SIDE_O] > 0) {
      if (room < 3) room = 0;
      continue;
    }
    const uint8_t owner = stones[SIDE_X] > 0 ? SIDE_X : SIDE_O;
    const uint8_t before = at(t - 1);
    const uint8_t after = at(t + 5);
    const int ends = ((before == 0 || before == owner) ? 1 : 0) +
                     ((after == 0 || after == owner) ? 2 : 0);
    // Only the other side's stones are the other party's: with no side to move
    // (side 0) the windows of both colours count as own.
    const int party = owner == opponentOf[side] ? OTHER : OWN;
    mask |= 1 << (-t);  // the evaluated square joins either party's window
    if (party == OWN)
      ++room;
    else if (room < 3)
      room = 0;

    const int c = PatternClass[mask][ends];
    if (prev == 0) {
      ++count[party][c];
      prev = c;
    } else if (c < prev) {
      prev = 0;
    } else if (c > prev) {
      // The run's count moves up to the stronger class, for this window's party
      // whichever party the run began with.
      --count[party][prev];
      ++count[party][c];
      if (s.stoneCount == 6 && c == 6 && party == OWN && d <= 1) ++count[OWN][7];
      prev = c;
    } else if (c < 3) {
      ++count[party][c];
    }
  }

  for (int p = 0; p < 2; ++p)
    for (int c = 1; c < CLASS_COUNT; ++c) total[p][c] += count[p][c];
  return room > 2;
}

// Turns one party's counts into its value, level byte and double mark.
int32_t PartyValue(const int32_t (&total)[CLASS_COUNT], const int32_t (&weights)[CLASS_COUNT],
                   int openDirs, uint8_t& level, uint8_t& mark) {
  int32_t v = 0;
  level = 0;
  for (int c = 1; c < CLASS_COUNT; ++c) {
    v = AddWrap(v, MulWrap(weights[c], total[c]));
    if (c >= 4 && total[c] > 0) level = std::max(level, LevelOfClass[c]);
  }
  if (total[4] + total[5] + total[6] >= 2) {
    if (total[6] > 0) {
      mark = std::max<uint8_t>(mark, 2);
      v = MulWrap(v, 7);
    } else {
      mark = std::max<uint8_t>(mark, 1);
      v = MulWrap(v, 11);
    }
  }
  return AddWrap(v, 10 * openDirs);
}

}  // namespace

void EvaluateSquare(TMirdoState& s, int x, int y, uint8_t side) {
  TBoardCell& cell = s.Board[x][y];
  if (cell.owner != 0) {
    cell.score = OCCUPIED_SCORE;
    return;
  }

  TClassCounts total{};
  int openDirs = 0;
  for (int d = 0; d < 4; ++d)
    if (CountDirection(s, x, y, side, d, total)) ++openDirs;

  int32_t attack = PartyValue(total[OWN], OwnWeights, openDirs, cell.ownLevel, cell.ownDouble);
  int32_t defence =
      PartyValue(total[OTHER], OpponentWeights, openDirs, cell.oppLevel, cell.oppDouble);

  // Opening rule: with three stones, a square where the other side would make an
  // open three while the own side already has several twos is defended at once.
  if (s.stoneCount == 3 && total[OTHER][4] > 0 && total[OWN][2] > 2)
    defence = AddWrap(defence, 1000000);

  // Phase scaling by the number of stones read.
  const int n = s.stoneCount;
  if (n % 2 == 0) {
    attack = AddWrap(attack, n < 9 ? attack / 2 : attack / 4);
  } else if (n < 8) {
    defence = AddWrap(defence, defence / 4);
  } else if (n < 20) {
    attack = AddWrap(attack, attack / 7);
  } else {
    attack = AddWrap(attack, attack / 4);
  }

  cell.attack = attack;
  cell.defence = defence;
  cell.score = AddWrap(AddWrap(attack, defence), Random(s, 2));
}

void EvaluateBoard(TMirdoState& s, uint8_t side) {
  for (int x = 0; x < BOARD_SIZE; ++x)
    for (int y = 0; y < BOARD_SIZE; ++y) EvaluateSquare(s, x, y, side);
}
