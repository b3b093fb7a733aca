// The rules (see GameRule.h).
#include "rules/GameRule.h"

#include "rules/FiveRows.h"

namespace {

// Five or more through the stone just placed: no other stone can have made a new row,
// and a row of five anywhere else would have ended the game before.
MoveVerdict FiveOrMore(const CBoard& board, int x, int y) {
  return LongestRowThrough(board, x, y) >= 5 ? MoveVerdict::Five : MoveVerdict::None;
}

MoveVerdict JudgeRenju(const CBoard& board, int x, int y, int side) {
  if (side != RenjuBlack(board)) return FiveOrMore(board, x, y);
  if (MakesExactFive(board, x, y)) return MoveVerdict::Five;
  return RenjuFoulOfStone(board, x, y) == RenjuFoul::None ? MoveVerdict::None : MoveVerdict::Foul;
}

// Under this rule side wins only with exactly five.
bool ExactFiveOnly(RuleKind rule, const CBoard& board, int side) {
  return rule == RuleKind::Standard || (rule == RuleKind::Renju && side == RenjuBlack(board));
}

}  // namespace

int RenjuBlack(const CBoard& board) {
  return board.Moves().empty() ? SIDE_X : board.Moves().front().side;
}

MoveVerdict JudgeMove(RuleKind rule, const CBoard& board, int x, int y, int side) {
  switch (rule) {
    case RuleKind::Freestyle:
      return FiveOrMore(board, x, y);
    case RuleKind::Standard:
      return MakesExactFive(board, x, y) ? MoveVerdict::Five : MoveVerdict::None;
    case RuleKind::Renju:
      return JudgeRenju(board, x, y, side);
  }
  return MoveVerdict::None;
}

FiveSquares WinningFive(RuleKind rule, const CBoard& board, int x, int y, int side) {
  FiveSquares five{};
  if (ExactFiveOnly(rule, board, side))
    MakesExactFive(board, x, y, &five);
  else
    board.FindFive(side, &five);
  return five;
}

std::vector<Square> ForbiddenSquares(RuleKind rule, const CBoard& board, int side) {
  if (rule != RuleKind::Renju || side != RenjuBlack(board)) return {};
  return RenjuForbiddenSquares(board, side);
}

RenjuFoul FoulOfSquare(RuleKind rule, const CBoard& board, int x, int y, int side) {
  if (rule != RuleKind::Renju || side != RenjuBlack(board)) return RenjuFoul::None;
  return RenjuFoulOfSquare(board, x, y, side);
}
