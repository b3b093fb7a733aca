// The candidate list: what enters it, its order and random tie-break, the unfilled
// slots, and the re-sort by score alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "support/board_text.h"

namespace {

// Every square occupied except `empty`, whose cells get the given score and attack.
void OnlyEmpty(TMirdoState& s, const std::vector<std::pair<TSquare, int32_t>>& empty,
               int32_t attack = 0) {
  for (auto& column : s.Board)
    for (TBoardCell& cell : column) cell = {SIDE_X, OCCUPIED_SCORE, 0, 0, 0, 0, 0, 0};
  for (const auto& [q, score] : empty) s.Board[q.x][q.y] = {SIDE_NONE, score, attack, 0, 0, 0, 0, 0};
}

bool Unfilled(const TCandidate& c) {
  return c.x == -1 && c.y == -1 && c.score == OCCUPIED_SCORE && c.attack == OCCUPIED_SCORE &&
         c.defence == OCCUPIED_SCORE;
}

}  // namespace

TEST(CompareCandidates, ScoreThenAttackThenCoin) {
  auto s = NewState();
  const TCandidate low{0, 0, 5, 9, 0, 0, 0, 0, 0, 0};
  const TCandidate high{0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
  const TCandidate highMoreAttack{0, 0, 6, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_GT(CompareCandidates(*s, low, high), 0);
  EXPECT_LT(CompareCandidates(*s, high, low), 0);
  EXPECT_GT(CompareCandidates(*s, high, highMoreAttack), 0);
  // Far apart scores must not overflow into the wrong sign.
  const TCandidate top{0, 0, 2100000000, 0, 0, 0, 0, 0, 0, 0};
  const TCandidate none{-1, -1, OCCUPIED_SCORE, OCCUPIED_SCORE, OCCUPIED_SCORE, 0, 0, 0, 0, 0};
  EXPECT_GT(CompareCandidates(*s, none, top), 0);
  EXPECT_LT(CompareCandidates(*s, top, none), 0);
  int plus = 0;
  for (int i = 0; i < 100; ++i) {
    const int r = CompareCandidates(*s, high, high);
    ASSERT_TRUE(r == 1 || r == -1);
    plus += r == 1;
  }
  EXPECT_GT(plus, 0);
  EXPECT_LT(plus, 100);
}

TEST(BuildCandidates, FewEmptySquaresLeaveUnfilledSlotsAndTheirFlags) {
  auto s = NewState();
  std::vector<std::pair<TSquare, int32_t>> empty;
  for (int i = 0; i < 10; ++i) empty.push_back({{i, 2 * i % 20}, 100 - 7 * i});
  OnlyEmpty(*s, empty);
  s->cand[20].refuted = 1;
  s->cand[20].ownLevel = 4;
  s->cand[50].oppDouble = 2;
  BuildCandidates(*s);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(s->cand[k].x, k - 1) << k;  // scores fall with i
    EXPECT_EQ(s->cand[k].score, 100 - 7 * (k - 1));
    EXPECT_EQ(s->cand[k].refuted, 0);
  }
  for (int k = 11; k <= CAND_COUNT; ++k) EXPECT_TRUE(Unfilled(s->cand[k])) << k;
  // The rebuild does not reset the flag bytes; each insertion carries the tail one
  // place down and drops the last slot.
  EXPECT_EQ(s->cand[30].refuted, 1);
  EXPECT_EQ(s->cand[30].ownLevel, 4);
  for (int k = 1; k <= CAND_COUNT; ++k) EXPECT_NE(s->cand[k].oppDouble, 2) << k;
}

TEST(BuildCandidates, FullBoardLeavesEverySlotUnfilled) {
  auto s = NewState();
  OnlyEmpty(*s, {});
  BuildCandidates(*s);
  for (int k = 1; k <= CAND_COUNT; ++k) EXPECT_TRUE(Unfilled(s->cand[k])) << k;
}

TEST(BuildCandidates, HoldsTheFiftyBestEmptySquaresInOrder) {
  auto s = NewState();
  s->stoneCount = 9;
  Put(*s, SIDE_X, {{9, 9}, {10, 10}, {11, 9}, {12, 12}, {3, 3}});
  Put(*s, SIDE_O, {{9, 10}, {10, 9}, {8, 8}, {4, 4}});
  s->randSeed = 42;
  EvaluateBoard(*s, SIDE_X);
  BuildCandidates(*s);

  std::vector<int32_t> scores;
  for (const auto& column : s->Board)
    for (const TBoardCell& cell : column)
      if (cell.owner == 0) scores.push_back(cell.score);
  std::sort(scores.rbegin(), scores.rend());

  std::set<std::pair<int, int>> seen;
  for (int k = 1; k <= CAND_COUNT; ++k) {
    const TCandidate& c = s->cand[k];
    ASSERT_GE(c.x, 0);
    const TBoardCell& cell = s->Board[c.x][c.y];
    EXPECT_EQ(cell.owner, 0);
    EXPECT_TRUE(seen.insert({c.x, c.y}).second) << "twice: " << c.x << "," << c.y;
    EXPECT_EQ(c.score, scores[k - 1]) << k;
    EXPECT_EQ(c.attack, cell.attack);
    EXPECT_EQ(c.defence, cell.defence);
    EXPECT_EQ(c.ownLevel, cell.ownLevel);
    EXPECT_EQ(c.oppLevel, cell.oppLevel);
    if (k > 1 && c.score == s->cand[k - 1].score) {
      EXPECT_LE(c.attack, s->cand[k - 1].attack);
    }
  }
}

TEST(BuildCandidates, EqualSquaresComeOutInEitherOrder) {
  int aFirst = 0;
  const int runs = 400;
  for (int seed = 1; seed <= runs; ++seed) {
    auto s = NewState();
    OnlyEmpty(*s, {{{3, 4}, 500}, {{15, 16}, 500}, {{0, 0}, 20}});
    s->randSeed = seed;
    BuildCandidates(*s);
    ASSERT_EQ(s->cand[3].x, 0);
    aFirst += s->cand[1].x == 3;
  }
  EXPECT_GT(aFirst, runs * 35 / 100);
  EXPECT_LT(aFirst, runs * 65 / 100);
}

TEST(BuildCandidates, EqualToTheLastOfAFullListGoesInByCoin) {
  // 51 squares of one value: which of them is left out varies with the coin.
  std::set<std::pair<int, int>> leftOut;
  for (int seed = 1; seed <= 50; ++seed) {
    auto s = NewState();
    std::vector<std::pair<TSquare, int32_t>> empty;
    for (int i = 0; i < 51; ++i) empty.push_back({{i / 20, i % 20}, 77});
    OnlyEmpty(*s, empty);
    s->randSeed = seed;
    BuildCandidates(*s);
    std::set<std::pair<int, int>> in;
    for (int k = 1; k <= CAND_COUNT; ++k) in.insert({s->cand[k].x, s->cand[k].y});
    ASSERT_EQ(in.size(), 50u);
    for (const auto& [q, score] : empty)
      if (!in.count({q.x, q.y})) leftOut.insert({q.x, q.y});
  }
  EXPECT_GT(leftOut.size(), 1u);
  // The last square inserted is sometimes kept, sometimes not.
  EXPECT_TRUE(leftOut.count({2, 10}));
  EXPECT_GT(leftOut.size() - leftOut.count({2, 10}), 0u);
}

TEST(SortCandidates, OrdersByScoreAloneAndKeepsEqualScoresInPlace) {
  auto s = NewState();
  const int32_t scores[] = {10, 10, 30, 10};
  const int32_t attacks[] = {1, 99, 0, 50};
  for (int k = 1; k <= CAND_COUNT; ++k) s->cand[k] = {k, 0, 5, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    s->cand[k].score = scores[k - 1];
    s->cand[k].attack = attacks[k - 1];
  }
  s->cand[50].score = 20;
  SortCandidates(*s);
  const int order[] = {3, 50, 1, 2, 4, 5};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(s->cand[k].x, order[k - 1]) << k;
}
