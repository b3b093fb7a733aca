// The move's time budget (TMirdoState::budgetDays from startTime), checked cheaply by
// every long loop of the search.
#pragma once

#include "engine/U_MirdoTypes.h"

// Clock reading as a day count with a fractional part (monotonic, so a change of
// the wall clock during the run cannot spend or extend the budget).
double NowDays();

// True when the clock has passed the budget; reads the clock on every call.
bool PastBudget(const TMirdoState& s);

// True once the budget is spent. Reads the clock only on every 200th call; once
// true it stays true for the rest of the run.
bool TimeUp(TMirdoState& s);
