// The position on the board as the analysis and the hint take it: the board's size, its
// stones in the order played, the side to move and the rule of the game. The side to move is read from the
// stones (the side that did not place the last one; X on an empty board), so a running
// game, a replayed one and one after a take-back are all the same to it.
#pragma once

#include <QString>
#include <vector>

#include "core/CBoard.h"
#include "rules/RuleKind.h"

struct BoardPosition {
  int width = 0;
  int height = 0;
  std::vector<MoveRecord> moves;
  int sideToMove = SIDE_X;
  RuleKind rule = RuleKind::Freestyle;

  bool operator==(const BoardPosition& other) const;
};

// The position after the board's first stones stones (the board window shows an earlier
// position of the game that way while the game stays whole) in a game of rule.
BoardPosition PositionOf(const CBoard& board, int stones, RuleKind rule);

// "[09,11]": a square as the move list and the status bar write it (SquareStatusText).
QString SquareLabel(int x, int y);
