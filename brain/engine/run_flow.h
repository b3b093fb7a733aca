// One run of the AI program: read the position, set up the tables, choose the
// move, write the answer.
#pragma once

#include <filesystem>

#include "engine/U_MirdoTypes.h"

// The whole run in `dir`; returns the exit status (0, or IO_ERROR_NOT_OPEN when an
// exchange file could not be read and nothing was answered).
int RunBrain(TMirdoState& s, const std::filesystem::path& dir = ".");

// The move for the position in s: 9,9 on an empty board, otherwise the search's.
TSquare ChooseMove(TMirdoState& s);
