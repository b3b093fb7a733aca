// The time budget of one move of the protocol front end, from the manager's INFO
// values: min(28.7 s, timeout_turn, a fair share of time_left) minus a safety margin.
#pragma once

#include <cstdint>

struct TTimeSettings {
  int64_t timeoutTurn = -1;  // ms per move; -1 while the manager has not said
  int64_t timeLeft = -1;     // ms left of the game; -1 while the manager has not said
};

// The share of the time left that one move may take: time_left / 20.
constexpr int64_t TIME_LEFT_SHARE = 20;
// The margin kept back for reading, writing and the clock checks of the search: a
// tenth of the budget, at most half a second.
constexpr int64_t MARGIN_MS = 500;
constexpr int64_t MARGIN_PART = 10;

// The move's budget in milliseconds (0: play the best candidate without searching);
// `capMs` is the program's own limit, 28.7 s.
int64_t MoveBudgetMs(const TTimeSettings& t, int64_t capMs);
