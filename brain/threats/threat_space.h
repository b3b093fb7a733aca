// The fixed working storage of the two threat-space searches and what they share:
// the private board with one saved copy per level, the working threat of each
// level, the chain being built and the counter-threat kinds of the replay checks.
#pragma once

#include <cstdint>

#include "engine/U_MirdoTypes.h"
#include "threats/threat.h"

// Levels run 1..12; slot 0 of the per-level arrays is the position before level 1.
constexpr int MAX_THREAT_LEVEL = 12;

struct TThreatSpace {
  TOwnerBoard board{};                         // the private board
  TOwnerBoard save[MAX_THREAT_LEVEL + 1]{};    // save[d]: the board before level d was played
  TThreat T[MAX_THREAT_LEVEL + 1]{};           // T[d]: the working threat of level d
  TThreat R[MAX_THREAT_LEVEL + 1]{};           // R[d]: the threat the tree search is answering at d
  // threatRecords[1..threatCount]: the chain being built. A failed branch drops its
  // records again, so the chain holds at most one record per level.
  TThreat threatRecords[MAX_THREAT_LEVEL + 1]{};
  int32_t threatCount = 0;
  uint8_t counterKind[MAX_THREAT_LEVEL + 1]{};  // strongest counter-threat kind up to level d
  int32_t level = 0;                            // the level being worked on
  uint64_t classifyCalls = 0;                   // ClassifyThreat calls, for the benchmark
};

// What a threat search returns: found, and then a copy of cand[idx], the candidate
// whose square starts the forced win.
struct TThreatResult {
  bool found;
  TCandidate c;
  int32_t idx;
};

// ClassifyThreat on the private board for s.attackerSide, counted.
inline bool ClassifyOnSearchBoard(const TMirdoState& s, TThreatSpace& w, TThreat& t) {
  ++w.classifyCalls;
  return ClassifyThreat(w.board, s.attackerSide, t);
}

// Each deeper threat is looked for among the 80 squares of the 9 x 9 neighbourhood
// of the threat a level above it.
constexpr int NEIGHBOURHOOD = 4;
