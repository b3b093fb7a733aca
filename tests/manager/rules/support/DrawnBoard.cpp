// Reading a drawn board (see DrawnBoard.h).
#include "DrawnBoard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Strips the spaces from text and drops empty rows, then takes the height from the number of rows
// and the width from the first. Two scans follow, one per stone, so each X is placed before the
// first O. A bad drawing is reported through gtest's non-fatal checks and the scan goes on.
DrawnBoard DrawBoard(CBoard& board, const char* text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string row;
    for (const char c : line)
      if (c != ' ') row += c;
    if (!row.empty()) rows.push_back(row);
  }
  const int height = static_cast<int>(rows.size());
  const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
  EXPECT_TRUE(board.SetSize(width, height));
  board.Clear();
  DrawnBoard drawn;
  for (const char stone : {'X', 'O'}) {
    for (int y = 0; y < height; ++y) {
      if (stone == 'X') {
        EXPECT_EQ(static_cast<int>(rows[y].size()), width) << "row " << y;
      }
      // Bounded by this row's own length, so a short row is reported above but never read past its
      // end.
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const char c = rows[y][x];
        if (c == stone) board.PlaceStone(x, y, stone == 'X' ? SIDE_X : SIDE_O);
        if (stone == 'O') continue;  // the other marks are read once
        switch (c) {
          // A second '*' replaces the first; with none, move stays {-1, -1}.
          case '*': drawn.move = {x, y}; break;
          case '!': drawn.marked.push_back({x, y}); break;
          case 'X': case 'O': case '.': break;
          default: ADD_FAILURE() << "unknown square '" << c << "' in row " << y;
        }
      }
    }
  }
  return drawn;
}
