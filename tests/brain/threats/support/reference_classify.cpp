// The direct window walk: read the line, find the nearest blocked positions, judge
// every window of five through the square with the pattern tables.
#include "reference_classify.h"

#include "engine/pattern_tables.h"

bool ReferenceClassifyThreat(const TOwnerBoard& b, uint8_t attacker, TThreat& t) {
  auto onBoard = [](int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; };
  if (!onBoard(t.x, t.y) || b[t.x][t.y] != SIDE_NONE) return false;
  int32_t bestWeight = 0;
  int bestMask = 0, bestEnds = 0, bestDir = 0, bestStart = 0;
  for (int d = 0; d < 4; ++d) {
    const int dx = Directions[d].dx, dy = Directions[d].dy;
    int line[11];
    for (int k = -5; k <= 5; ++k) {
      const int x = t.x + k * dx, y = t.y + k * dy;
      if (k == 0) line[k + 5] = attacker;
      else if (!onBoard(x, y)) line[k + 5] = BLOCKED;
      else if (b[x][y] == attacker) line[k + 5] = attacker;
      else if (b[x][y] == SIDE_NONE) line[k + 5] = 0;
      else line[k + 5] = BLOCKED;
    }
    int lo = -5, hi = 5;
    for (int k = -1; k >= -5; --k)
      if (line[k + 5] == BLOCKED) { lo = k; break; }
    for (int k = 1; k <= 5; ++k)
      if (line[k + 5] == BLOCKED) { hi = k; break; }
    for (int s = lo + 1; s <= hi - 5; ++s) {
      int mask = 0;
      for (int k = s; k <= s + 4; ++k)
        if (line[k + 5] == attacker) mask |= 1 << (k - s);
      const int ends = (line[s - 1 + 5] != BLOCKED ? 1 : 0) + (line[s + 5 + 5] != BLOCKED ? 2 : 0);
      const int32_t w = OwnWeights[PatternClass[mask][ends]];
      if (w > THREAT_WEIGHT && w > bestWeight) {
        bestWeight = w;
        bestMask = mask;
        bestEnds = ends;
        bestDir = d;
        bestStart = s;
      }
    }
  }
  if (bestWeight <= THREAT_WEIGHT) return false;
  t.kind = ThreatKind[bestMask][bestEnds];
  t.decisive = bestWeight >= DECISIVE_WEIGHT ? 1 : 0;
  t.replyCount = 0;
  const TReplyList& r = ReplySquares[bestMask][bestEnds];
  for (int j = 0; j < r.count; ++j) {
    const int p = bestStart + r.pos[j];
    t.replies[t.replyCount++] = TSquare{t.x + p * Directions[bestDir].dx, t.y + p * Directions[bestDir].dy};
  }
  return true;
}
