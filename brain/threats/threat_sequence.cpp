// The threat sequence search: depth-first over threats near the previous one, all
// reply squares of each threat taken by the defender at once; a chain ends at an
// open four or five (or at level 12) and must then survive the replay check.
#include "threats/threat_sequence.h"

#include "engine/pattern_tables.h"
#include "engine/time_budget.h"

namespace {

// The threat T[d] of currentSide with the defender on every one of its replies, also
// where a reply square holds one of the attacker's own stones.
void PlayThreat(TMirdoState& s, TThreatSpace& w, int d) {
  w.save[d] = w.board;
  const TThreat& t = w.T[d];
  w.board[t.x][t.y] = s.currentSide;
  for (int j = 0; j < t.replyCount; ++j) w.board[t.replies[j].x][t.replies[j].y] = opponentOf[s.currentSide];
}

void TakeBack(TThreatSpace& w, int d) { w.board = w.save[d]; }

// One more level below w.level. A level that finds a threat keeps its record while
// the chain below it wins, and drops it otherwise.
bool ExtendThreatSequence(TMirdoState& s, TThreatSpace& w) {
  if (TimeUp(s)) return false;
  const int d = ++w.level;
  const int mark = w.threatCount;
  bool success = false;
  for (int ox = -NEIGHBOURHOOD; ox <= NEIGHBOURHOOD && !success; ++ox) {
    for (int oy = -NEIGHBOURHOOD; oy <= NEIGHBOURHOOD && !success; ++oy) {
      if (ox == 0 && oy == 0) continue;
      TThreat& t = w.T[d];
      t = ThreatAt(w.T[d - 1].x + ox, w.T[d - 1].y + oy, d);
      if (!ClassifyOnSearchBoard(s, w, t)) continue;
      w.threatRecords[++w.threatCount] = t;
      // A chain that reaches the last level counts as won here; the replay check
      // then finds no decisive record and rejects it.
      if (t.decisive || d == MAX_THREAT_LEVEL) {
        success = true;
      } else if (d < s.threatDepth) {
        PlayThreat(s, w, d);
        success = ExtendThreatSequence(s, w);
        if (!success) w.threatCount = mark;
        TakeBack(w, d);
      } else {
        w.threatCount = mark;
      }
    }
  }
  --w.level;
  return success;
}

// Replays the chain from the position before its first threat with the sides
// swapped, so that ClassifyThreat judges the defender's stones: each threat must
// beat the strongest counter-threat the defender could make while answering the
// threats before it.
bool VerifyThreatSequence(TMirdoState& s, TThreatSpace& w) {
  s.currentSide = opponentOf[s.currentSide];
  s.attackerSide = s.currentSide;
  const uint8_t defender = s.currentSide;
  const uint8_t attacker = opponentOf[defender];
  bool stands = false;
  for (int r = 1; r <= w.threatCount; ++r) {
    const TThreat& rec = w.threatRecords[r];
    const int L = rec.level;
    w.counterKind[L] = w.counterKind[L - 1];
    w.board[rec.x][rec.y] = attacker;
    if (rec.decisive) {
      stands = true;
      break;
    }
    // Broken here. The records after it belong to deeper levels of the same chain,
    // so the walk has nothing left to look at.
    if (!BeatsCounter(rec.kind, w.counterKind[L - 1])) break;
    for (int j = 0; j < rec.replyCount; ++j) {
      TThreat counter = ThreatAt(rec.replies[j].x, rec.replies[j].y, L);
      if (ClassifyOnSearchBoard(s, w, counter) && counter.kind > w.counterKind[L]) w.counterKind[L] = counter.kind;
    }
    for (int j = 0; j < rec.replyCount; ++j) w.board[rec.replies[j].x][rec.replies[j].y] = defender;
  }
  w.board = w.save[1];
  s.currentSide = opponentOf[s.currentSide];
  s.attackerSide = s.currentSide;
  return stands;
}

}  // namespace

TThreatResult FindThreatSequence(TMirdoState& s, TThreatSpace& w, bool onlyFours) {
  CopyOwners(s.Board, w.board);
  w.threatCount = 0;
  s.attackerSide = s.currentSide;
  w.counterKind[0] = 0;
  for (int i = 1; i <= CAND_COUNT; ++i) {
    const TCandidate& c = s.cand[i];
    if (c.refuted) continue;
    w.level = 1;
    TThreat& first = w.T[1];
    first = ThreatAt(c.x, c.y, 1);
    // The list is ordered best first: below a candidate without a threat there is
    // nothing worth trying.
    if (!ClassifyOnSearchBoard(s, w, first)) break;
    if (onlyFours && first.kind < THREAT_FOUR) continue;
    w.threatRecords[++w.threatCount] = first;
    // An open four or five on the first move is the move search's own shortcut.
    if (first.decisive) break;
    PlayThreat(s, w, 1);
    const bool extended = ExtendThreatSequence(s, w);
    TakeBack(w, 1);
    if (extended && VerifyThreatSequence(s, w)) return TThreatResult{true, c, i};
    w.threatCount = 0;
  }
  return TThreatResult{false, {}, 0};
}
