// Board pictures for tests: the lines of a "Plocha.dat", and placing such a picture
// straight onto a state's board.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/U_MirdoTypes.h"

// Twenty lines of twenty '-' with CR LF ends, `rows` replacing the first lines.
inline std::string BoardFile(std::initializer_list<std::string> rows = {}) {
  std::string text;
  auto row = rows.begin();
  for (int y = 0; y < BOARD_SIZE; ++y) {
    std::string line(BOARD_SIZE, '-');
    if (row != rows.end()) line = *row++;
    text += line + "\r\n";
  }
  return text;
}

// A fresh state on the heap (the board is 8 KB).
inline std::unique_ptr<TMirdoState> NewState() { return std::make_unique<TMirdoState>(); }

// Puts side's stone on each listed square.
inline void Put(TMirdoState& s, uint8_t side, std::initializer_list<TSquare> squares) {
  for (const TSquare& q : squares) s.Board[q.x][q.y].owner = side;
}
