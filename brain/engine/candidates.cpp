// The candidate list: ranked by score, then attack, then a fresh coin at every
// comparison, so that equal squares come out in random order.
#include "engine/candidates.h"

#include <utility>

#include "engine/random.h"

int CompareCandidates(TMirdoState& s, const TCandidate& a, const TCandidate& b) {
  // Only the sign matters to the callers; comparing avoids overflowing a difference.
  if (a.score != b.score) return b.score > a.score ? 1 : -1;
  if (a.attack != b.attack) return b.attack > a.attack ? 1 : -1;
  return Random(s, 2) * 2 - 1;
}

void InsertCandidate(TMirdoState& s, const TCandidate& c) {
  TCandidateList& cand = s.cand;

  // Binary search; pos keeps the last middle index.
  int lo = 1;
  int hi = CAND_COUNT;
  int pos = 1;
  do {
    pos = (lo + hi) / 2;
    if (CompareCandidates(s, c, cand[pos]) > 0)
      lo = pos + 1;
    else
      hi = pos - 1;
  } while (hi >= lo);

  if (pos < CAND_COUNT) {
    // The coin may have sent the search past equal entries: settle the place by
    // walking up, then down.
    while (pos > 1 && CompareCandidates(s, cand[pos], c) > 0) --pos;
    while (pos < CAND_COUNT && CompareCandidates(s, cand[pos], c) < 0) ++pos;
  }
  if (pos == CAND_COUNT) {
    if (CompareCandidates(s, cand[CAND_COUNT], c) > 0) cand[CAND_COUNT] = c;
    return;
  }
  for (int k = CAND_COUNT; k > pos; --k) cand[k] = cand[k - 1];
  cand[pos] = c;
}

void BuildCandidates(TMirdoState& s) {
  for (int k = 1; k <= CAND_COUNT; ++k) {
    TCandidate& slot = s.cand[k];
    slot.x = -1;
    slot.y = -1;
    slot.score = OCCUPIED_SCORE;
    slot.attack = OCCUPIED_SCORE;
    slot.defence = OCCUPIED_SCORE;
  }
  for (int x = 0; x < BOARD_SIZE; ++x) {
    for (int y = 0; y < BOARD_SIZE; ++y) {
      const TBoardCell& cell = s.Board[x][y];
      if (cell.owner != 0) continue;
      const TCandidate c{x,      y,          cell.score,     cell.attack,
                         cell.defence,       0,              cell.ownDouble,
                         cell.oppDouble,     cell.ownLevel,  cell.oppLevel};
      InsertCandidate(s, c);
    }
  }
}

void SortCandidates(TMirdoState& s) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int k = 1; k < CAND_COUNT; ++k) {
      if (s.cand[k].score < s.cand[k + 1].score) {
        std::swap(s.cand[k], s.cand[k + 1]);
        swapped = true;
      }
    }
  }
}
