// Square evaluation: the value of playing an empty square for one side (attack)
// plus the value of the other side's patterns there (defence), with threat levels
// and double-threat marks, judged window by window with the pattern tables.
#pragma once

#include <cstdint>

#include "engine/U_MirdoTypes.h"

// Evaluates s.Board[x][y] for `side` and writes score, attack, defence, the levels
// and (raised only) the double marks. An occupied square only gets OCCUPIED_SCORE.
void EvaluateSquare(TMirdoState& s, int x, int y, uint8_t side);

// EvaluateSquare for every square, x outer and y inner.
void EvaluateBoard(TMirdoState& s, uint8_t side);
