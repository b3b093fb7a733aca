// The book step: every stored answer to the position on the board, in any orientation,
// turns its record of wins and losses into a change of its square's score; a clearly
// good answer makes the search play the best candidate at once.
#include "book/book_step.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "book/Opennings.h"
#include "engine/U_MirdoTypes.h"
#include "engine/candidates.h"
#include "engine/file_lookup.h"
#include "engine/random.h"
#include "engine/time_budget.h"
#include "engine/wrap32.h"

namespace {

constexpr int32_t BANNED_SCORE = -100000;
constexpr int32_t PLAY_NOW_BONUS = 200000;
constexpr int32_t REFUTED_BELOW = -5000;

bool OnBoard(int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

TOpenning PositionOnBoard(const TMirdoState& s) {
  TOpenning p;
  const uint8_t opponent = opponentOf[s.sideToMove & 3];
  for (int x = 0; x < BOARD_SIZE; ++x)
    for (int y = 0; y < BOARD_SIZE; ++y) {
      const uint8_t owner = s.Board[x][y].owner;
      // Without a side to move (side 0) the empty squares are no one's stones.
      if (owner == SIDE_NONE) continue;
      const TOCoord c{static_cast<int8_t>(x), static_cast<int8_t>(y)};
      if (owner == s.sideToMove)
        p.Own.Add(c);
      else if (owner == opponent)
        p.Opponent.Add(c);
    }
  p.StoneCount = static_cast<int8_t>(p.Own.Count() + p.Opponent.Count());
  return p;
}

// The new score of an answer's square; h is half the stone count, rounded up. Book
// counters are outside input and may be huge: the arithmetic is done in 64 bits and
// the score wraps like every other score of the program.
int32_t ScoreAnswer(int32_t score, const TOAnswer& a, int h, bool learningMode, bool& playNow) {
  const uint64_t wins = a.Wins, losses = a.Losses;
  if (wins == 0 && losses > 0) {
    const uint64_t limit = static_cast<uint64_t>(std::max(7 - h, 4));
    if (losses > limit)
      score = BANNED_SCORE;
    else
      score = AddWrap(score, -static_cast<int32_t>(std::min<uint64_t>(40000, 200 * losses) + 1));
  } else if ((wins > 0 && losses == 0) || wins / (losses + 1) > 5) {
    const uint64_t limit = static_cast<uint64_t>(std::max(7 - h, 3));
    if (wins > limit) {
      score = AddWrap(score, PLAY_NOW_BONUS);
      playNow = true;
    } else {
      score = AddWrap(score, static_cast<int32_t>(std::min<uint64_t>(40000, 800 * ((wins + 4) / 4)) + 1));
    }
  } else if (wins > 0) {
    score = AddWrap(score, static_cast<int32_t>(static_cast<uint32_t>(50 * (wins - losses))));
  }
  if (learningMode) score = AddWrap(score, static_cast<int32_t>(static_cast<uint32_t>(0 - (wins + losses))));
  return score;
}

void ApplyAnswers(TMirdoState& s, const std::vector<TOResObj>& results, bool& playNow) {
  const int h = (s.stoneCount + 1) / 2;
  // Every candidate gets a random part, larger early in the game while learning.
  const int32_t noise = s.learningMode ? 115 - 15 * h : 10;
  for (int k = 1; k <= CAND_COUNT; ++k) {
    const TCandidate& c = s.cand[k];
    if (!OnBoard(c.x, c.y)) continue;  // an unfilled slot has no square
    int32_t& score = s.Board[c.x][c.y].score;
    score = Random(s, noise) + score / 10;
  }
  for (const TOResObj& r : results) {
    if (!OnBoard(r.MoveX, r.MoveY)) continue;
    int32_t& score = s.Board[r.MoveX][r.MoveY].score;
    score = ScoreAnswer(score, r, h, s.learningMode, playNow);
  }
}

}  // namespace

bool BookStep(TMirdoState& s) {
  // Even stone counts are kept in "Mirdo.ob1", odd ones in "Mirdo.ob2".
  const std::string name = "Mirdo.ob" + std::to_string(s.stoneCount % 2 + 1);
  TOpenning_Book book;
  // The book step counts against the move's budget: a huge book is left half read or
  // half searched rather than run past it.
  book.OutOfTime = [&s] {
    if (!s.abortFlag && PastBudget(s)) s.abortFlag = true;
    return s.abortFlag;
  };
  const auto path = FindFileNoCase(s.fileFolder, name.c_str());
  book.FileName = path ? path->string() : (s.fileFolder / name).string();
  // A missing or damaged book only means fewer answers.
  book.Load(false);

  std::vector<TOResObj> results;
  bool playNow = false;
  const TOpenning position = PositionOnBoard(s);
  // Only without a side to move can stones stand while the position holds none; a
  // stored position without stones is never an answer to a board that has some.
  if (position.StoneCount > 0 && book.Lookup(results, position))
    ApplyAnswers(s, results, playNow);

  for (int k = 1; k <= CAND_COUNT; ++k) {
    TCandidate& c = s.cand[k];
    if (!OnBoard(c.x, c.y)) continue;
    c.score = s.Board[c.x][c.y].score;
    if (c.score < REFUTED_BELOW) c.refuted = 1;
  }
  SortCandidates(s);
  return playNow;
}
