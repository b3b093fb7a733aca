// The run of one move: clock and generator first, then the exchange files, the
// tables, the move and the answer.
#include "engine/run_flow.h"

#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "engine/exchange_files.h"
#include "engine/pattern_tables.h"
#include "engine/random.h"
#include "engine/time_budget.h"

int RunBrain(TMirdoState& s, const std::filesystem::path& dir) {
  s.startTime = NowDays();
  s.randSeed = RunSeed();
  if (!ReadPosition(s, dir)) return IO_ERROR_NOT_OPEN;
  SetUpTables(s, dir);
  const TSquare move = ChooseMove(s);
  // A failed write leaves the request byte in place for the manager to find
  // unreadable; the run itself still ends normally.
  WriteAnswer(move.x, move.y, dir);
  return 0;
}

TSquare ChooseMove(TMirdoState& s) {
  s.randSeed = RunSeed();
  if (s.stoneCount == 0) return {9, 9};
  s.currentSide = s.sideToMove;
  EvaluateBoard(s, s.currentSide);
  BuildCandidates(s);
  return {s.cand[1].x, s.cand[1].y};
}
