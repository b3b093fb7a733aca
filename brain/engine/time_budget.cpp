// The time budget check: counts its calls and reads the clock on every 200th.
#include "engine/time_budget.h"

#include <chrono>

namespace {
constexpr int32_t CLOCK_EVERY = 200;
constexpr double SECONDS_PER_DAY = 86400.0;
}  // namespace

double NowDays() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count() / SECONDS_PER_DAY;
}

bool TimeUp(TMirdoState& s) {
  if (s.abortFlag) return true;
  ++s.timeUpCalls;
  if (s.timeUpCalls % CLOCK_EVERY == 0 && NowDays() - s.startTime > TIME_BUDGET_DAYS)
    s.abortFlag = true;
  return s.abortFlag;
}
