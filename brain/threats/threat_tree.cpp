// The threat tree search: an AND-OR search where the attacker picks one threat near
// the previous one and every reply square of it must lose for the defender.
#include "threats/threat_tree.h"

#include <algorithm>

#include "engine/pattern_tables.h"
#include "engine/time_budget.h"

namespace {

bool ExtendThreatTree(TMirdoState& s, TThreatSpace& w);

void SwitchSides(TMirdoState& s) {
  s.currentSide = opponentOf[s.currentSide];
  s.attackerSide = s.currentSide;
}

// Tries the replies of R[d] (the threat being answered at level d == w.level) one by
// one: the attacker's stone, the counter-threat the defender's stone on the reply
// square would make, then the defender's stone and the search one level deeper.
// True when every reply is beaten; a threat without replies is not a win.
bool BeatEveryReply(TMirdoState& s, TThreatSpace& w, int d) {
  const TThreat& threat = w.R[d];
  if (threat.replyCount == 0) return false;
  for (int j = 0; j < threat.replyCount; ++j) {
    const TSquare reply = threat.replies[j];
    w.save[d] = w.board;
    w.board[threat.x][threat.y] = s.currentSide;
    SwitchSides(s);
    w.T[d] = ThreatAt(reply.x, reply.y, d);
    w.counterKind[d] = ClassifyOnSearchBoard(s, w, w.T[d]) ? std::max(w.counterKind[d - 1], w.T[d].kind)
                                                           : w.counterKind[d - 1];
    w.T[d] = threat;
    SwitchSides(s);
    w.board[reply.x][reply.y] = opponentOf[s.currentSide];
    const bool beaten = ExtendThreatTree(s, w);
    w.board = w.save[d];
    if (!beaten) return false;
  }
  return true;
}

// One more level of attack below w.level. No depth counts as won by itself: a line
// wins only with a decisive threat within threatDepth levels.
bool ExtendThreatTree(TMirdoState& s, TThreatSpace& w) {
  if (TimeUp(s)) return false;
  const int d = ++w.level;
  bool success = false;
  for (int ox = -NEIGHBOURHOOD; ox <= NEIGHBOURHOOD && !success; ++ox) {
    for (int oy = -NEIGHBOURHOOD; oy <= NEIGHBOURHOOD && !success; ++oy) {
      if (ox == 0 && oy == 0) continue;
      TThreat& t = w.T[d];
      t = ThreatAt(w.T[d - 1].x + ox, w.T[d - 1].y + oy, d);
      if (!ClassifyOnSearchBoard(s, w, t)) continue;
      if (t.decisive) {
        success = true;
      } else if (d < s.threatDepth && BeatsCounter(t.kind, w.counterKind[d - 1])) {
        w.R[d] = t;
        success = BeatEveryReply(s, w, d);
      }
    }
  }
  --w.level;
  return success;
}

}  // namespace

TThreatResult FindThreatTree(TMirdoState& s, TThreatSpace& w, bool onlyFours) {
  CopyOwners(s.Board, w.board);
  s.attackerSide = s.currentSide;
  for (int i = 1; i <= CAND_COUNT; ++i) {
    const TCandidate& c = s.cand[i];
    w.level = 1;
    if (c.refuted) continue;
    w.counterKind[0] = 0;
    TThreat& first = w.T[1];
    first = ThreatAt(c.x, c.y, 1);
    if (!ClassifyOnSearchBoard(s, w, first)) continue;
    if (onlyFours && first.kind < THREAT_FOUR) continue;
    if (first.decisive) break;
    w.R[1] = first;
    if (BeatEveryReply(s, w, 1)) return TThreatResult{true, c, i};
  }
  return TThreatResult{false, {}, 0};
}
