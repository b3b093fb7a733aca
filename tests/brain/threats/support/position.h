// Test positions as pictures: line y of the picture is row y of the board and
// character x of it column x; 'x' and 'o' are stones, anything else is empty.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/U_MirdoTypes.h"
#include "threats/threat.h"

// A fresh state on the heap (the board alone is 11 KB), its budget starting now.
std::unique_ptr<TMirdoState> NewState();

// Clears the board, places the picture, counts the stones and sets the side to
// move, as reading the exchange files would. Lines and characters not given are
// empty squares.
void LoadPosition(TMirdoState& s, std::initializer_list<const char*> rows, uint8_t sideToMove);

// The owners of the picture as a threat search's board.
TOwnerBoard OwnersOf(std::initializer_list<const char*> rows);

// Fills cand[1..] with the given squares (score falling from 1000 down) and the
// remaining slots with unfilled entries, as a hand-made candidate list.
void SetCandidates(TMirdoState& s, std::initializer_list<TSquare> squares);
