// The rules of a game (see RuleKind.h), asked after each stone: does the stone just
// placed win, is it a foul (a forbidden point of Black under renju), or neither. The
// referee asks after every stone, a record is replayed through the same question, and
// the window's marks of Black's forbidden points come from the same judge.
//
// Black is the side that moved first: the side of the board's first stone (X unless the
// window's series let O start a game).
#pragma once

#include <vector>

#include "core/CBoard.h"
#include "rules/RenjuRule.h"
#include "rules/RuleKind.h"

enum class MoveVerdict { None, Five, Foul };

// Judges the stone just placed at (x, y) by side on board, which already holds it.
MoveVerdict JudgeMove(RuleKind rule, const CBoard& board, int x, int y, int side);

// The five of a stone JudgeMove found winning, for the board's frame: under freestyle
// (and for White under renju) the run the board's own search finds first, the way the
// window always framed it; under the exact-five rules the five through the stone.
FiveSquares WinningFive(RuleKind rule, const CBoard& board, int x, int y, int side);

// The empty squares where a stone of side would be a foul under rule, row by row: under
// renju Black's forbidden points, otherwise none.
std::vector<Square> ForbiddenSquares(RuleKind rule, const CBoard& board, int side);
// The foul a stone of side would commit on the empty square (x, y) under rule.
RenjuFoul FoulOfSquare(RuleKind rule, const CBoard& board, int x, int y, int side);

// The side renju restricts: the side of the board's first stone, X on an empty board.
int RenjuBlack(const CBoard& board);
