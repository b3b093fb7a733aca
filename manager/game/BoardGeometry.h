// Pixel geometry of the board window: every square is 21 pixels wide and high,
// grid lines lie at 1 + 21 k, the outer border at 0 and 21 * size.
#pragma once

#include <string>

inline constexpr int SQUARE_PIXELS = 21;
// The board window's fixed size: exactly a 20 x 20 board.
inline constexpr int BOARD_WINDOW_PIXELS = 421;

// True when pixel p (one coordinate) lies on a grid line.
constexpr bool IsGridLine(int p) { return (p - 1) % SQUARE_PIXELS == 0; }
// The square column (or row) of pixel p; division truncates toward zero.
constexpr int SquareOfPixel(int p) { return (p - 1) / SQUARE_PIXELS; }

// The status bar text of a hovered square, "[%2d,%2d]".
std::string SquareStatusText(int column, int row);
// The status bar text when no square is shown: five blanks.
inline constexpr const char* NO_SQUARE_TEXT = "     ";
