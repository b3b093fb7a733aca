// The first threat-space search: a chain of threats of currentSide, each near the
// one before, with the defender answering on all reply squares at once, then
// replayed to check that no counter-threat of the defender breaks it.
#pragma once

#include "engine/U_MirdoTypes.h"
#include "threats/threat_space.h"

// Looks for a forced win of s.currentSide on s.Board starting at one of s.cand[1..50].
// With onlyFours only chains whose first threat is a four or better are looked for.
// s.Board is not changed; s.currentSide comes back unchanged, s.attackerSide equal
// to it; the chain found stays in w.threatRecords.
TThreatResult FindThreatSequence(TMirdoState& s, TThreatSpace& w, bool onlyFours);
