// The time budget check: counts its calls and reads the clock on every 200th.
#include "engine/time_budget.h"

#include <chrono>

#include "engine/wrap32.h"

namespace {
constexpr int32_t CLOCK_EVERY = 200;
constexpr double SECONDS_PER_DAY = 86400.0;
}  // namespace

double NowDays() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count() / SECONDS_PER_DAY;
}

bool PastBudget(const TMirdoState& s) { return NowDays() - s.startTime > s.budgetDays; }

bool TimeUp(TMirdoState& s) {
  if (s.abortFlag) return true;
  // A very long run wraps the counter instead of overflowing it.
  s.timeUpCalls = AddWrap(s.timeUpCalls, 1);
  if (s.timeUpCalls % CLOCK_EVERY == 0 && PastBudget(s))
    s.abortFlag = true;
  return s.abortFlag;
}
