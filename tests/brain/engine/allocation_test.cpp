// The evaluation and the candidate list work in the state's fixed storage: a whole
// board evaluation and a rebuild of the list allocate nothing.
#include <gtest/gtest.h>

#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "engine/time_budget.h"
#include "support/alloc_counter.h"
#include "support/board_text.h"

TEST(Allocation, EvaluatingAndRankingTheBoardAllocatesNothing) {
  auto s = NewState();
  s->stoneCount = 9;
  Put(*s, SIDE_X, {{9, 9}, {10, 10}, {11, 9}, {12, 12}, {0, 0}});
  Put(*s, SIDE_O, {{9, 10}, {10, 9}, {8, 8}, {19, 19}});
  s->startTime = NowDays();

  const std::size_t before = AllocationCount();
  EvaluateBoard(*s, SIDE_X);
  EvaluateBoard(*s, SIDE_O);
  BuildCandidates(*s);
  SortCandidates(*s);
  for (int i = 0; i < 400; ++i) TimeUp(*s);
  const std::size_t after = AllocationCount();

  EXPECT_EQ(after, before);
  // The counter does see allocations.
  auto probe = std::make_unique<int>(1);
  EXPECT_GT(AllocationCount(), after);
}
