// Boards drawn as text for the rule tests: one line per row, one character per square,
// spaces ignored: '.' empty, 'X' the first seat's stone (Black under renju), 'O' the
// second seat's, '*' the square of the move a case judges (left empty), '!' an empty
// square a case expects forbidden.
#pragma once

#include <vector>

#include "core/CBoard.h"

struct DrawnBoard {
  Square move{-1, -1};        // the '*' square
  std::vector<Square> marked;  // the '!' squares, row by row
};

// Sizes and fills board from text (blank lines before and after are skipped): every X
// first, then every O, so that X is the side of the board's first stone (Black).
DrawnBoard DrawBoard(CBoard& board, const char* text);
