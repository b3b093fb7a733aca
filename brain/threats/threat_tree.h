// The second, stricter threat-space search: every reply of every threat is tried on
// its own, and the attack must win after each of them, with the defender's
// counter-threats judged along each line of play.
#pragma once

#include "engine/U_MirdoTypes.h"
#include "threats/threat_space.h"

// Looks for a forced win of s.currentSide on s.Board starting at one of s.cand[1..50].
// With onlyFours only first threats of a four or better are tried. s.Board is not
// changed; s.currentSide comes back unchanged, s.attackerSide equal to it.
TThreatResult FindThreatTree(TMirdoState& s, TThreatSpace& w, bool onlyFours);
