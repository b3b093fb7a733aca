// The run's time budget: 28.7 seconds from program start, checked cheaply by every
// long loop of the search.
#pragma once

#include "engine/U_MirdoTypes.h"

// 28.7 seconds as a fraction of a day.
constexpr double TIME_BUDGET_DAYS = 0.000332175925925926;

// Clock reading as a day count with a fractional part (monotonic, so a change of
// the wall clock during the run cannot spend or extend the budget).
double NowDays();

// True once the budget is spent. Reads the clock only on every 200th call; once
// true it stays true for the rest of the run.
bool TimeUp(TMirdoState& s);
