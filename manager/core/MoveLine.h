// The text of one placed stone, as the move list shows it and the game log writes
// it: "%3d. %c [%02d,%02d]" (number, 'o' or 'x', column, row).
#pragma once

#include "core/CBoard.h"

#include <string>

std::string FormatMoveLine(const MoveRecord& record);

// The move list's line: the log's text and the time the seat took, "  1,2 s"
// (tenths of a second, rounded down).
std::string FormatMoveListLine(const MoveRecord& record, int ms);
