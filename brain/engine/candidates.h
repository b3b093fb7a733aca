// The ranked list of the 50 best empty squares, cand[1..50]: its order with the
// random tie-break, the insertion that keeps it ordered, the rebuild from the board
// and the plain re-sort by score.
#pragma once

#include "engine/U_MirdoTypes.h"

// Positive when b ranks before a; never 0: equal score and attack draw a coin.
int CompareCandidates(TMirdoState& s, const TCandidate& a, const TCandidate& b);

// Inserts c at its place, dropping the last entry of the full list.
void InsertCandidate(TMirdoState& s, const TCandidate& c);

// Rebuilds s.cand from every empty square of s.Board. Unfilled slots keep x = y = -1
// and OCCUPIED_SCORE; their refuted and flag bytes are left as they were.
void BuildCandidates(TMirdoState& s);

// Bubble sort by score alone, highest first; equal scores keep their order.
void SortCandidates(TMirdoState& s);
