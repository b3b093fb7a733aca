// The rules (see GameRule.h).
#include "rules/GameRule.h"

#include "rules/FiveRows.h"

namespace {

// Five or more in a row: the stone just placed is the only one that can have made a
// new line, so only the four lines through it are looked at (the referee frames the
// run with the board's own search once it has won).
MoveVerdict JudgeFreestyle(const CBoard& board, int x, int y) {
  return LongestRowThrough(board, x, y) >= 5 ? MoveVerdict::Five : MoveVerdict::None;
}

}  // namespace

MoveVerdict JudgeMove(RuleKind rule, const CBoard& board, int x, int y, int /*side*/) {
  switch (rule) {
    case RuleKind::Freestyle:
      return JudgeFreestyle(board, x, y);
    case RuleKind::Standard:
    case RuleKind::Renju:
      // Not written yet and chosen nowhere: judged as freestyle until they are.
      return JudgeFreestyle(board, x, y);
  }
  return MoveVerdict::None;
}
