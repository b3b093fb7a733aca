// The budget of one protocol move.
#include "protocol/move_budget.h"

#include <algorithm>

int64_t MoveBudgetMs(const TTimeSettings& t, int64_t capMs) {
  int64_t budget = capMs;
  if (t.timeoutTurn >= 0) budget = std::min(budget, t.timeoutTurn);
  if (t.timeLeft >= 0) budget = std::min(budget, t.timeLeft / TIME_LEFT_SHARE);
  budget -= std::min(budget, std::min(MARGIN_MS, std::max(MARGIN_MIN_MS, budget / MARGIN_PART)));
  return std::max<int64_t>(budget, 0);
}
