// Pixel geometry of the board window at any size: how large the squares are, where the
// board and its edge numbers lie, and which square a pixel belongs to. Painting, clicks,
// the hover text and the highlight all go through it, so they always agree.
#pragma once

#include "core/CBoard.h"

#include <optional>
#include <string>

// The board window at the smallest main window: the frame keeps room for this much.
inline constexpr int BOARD_WINDOW_PIXELS = 421;

// Per coordinate the board lies as it always has, only shifted by the margin that holds
// the edge numbers and with squares of any size s: the outer border at origin and at
// origin + s * size, the grid lines between at origin + 1 + s * k. Pixel p belongs to
// square (p - origin - 1) / s, division truncating toward zero.
class BoardGeometry {
 public:
  // The square size everything was first drawn for; other sizes scale from it.
  static constexpr int BASE_SQUARE = 21;
  // Below this a stone could not be told from the next one.
  static constexpr int MIN_SQUARE = 6;
  // The smallest margin: room for the two-digit numbers left of and above the board.
  static constexpr int MIN_MARGIN = 16;

  // The largest squares with which a board of columns x rows and its numbers fit into
  // width x height pixels (never below MIN_SQUARE).
  static BoardGeometry Fit(int width, int height, int columns, int rows);
  // The margin squares of `square` pixels get: the numbers grow with the board.
  static int MarginFor(int square);

  BoardGeometry(int square, int columns, int rows);

  int SquareSize() const { return m_square; }
  int Columns() const { return m_columns; }
  int Rows() const { return m_rows; }
  // The outer border's left and top pixel (the width of the numbers' margin).
  int Origin() const { return m_origin; }
  // The outer border's right and bottom pixel.
  int Right() const { return SquareStart(m_columns); }
  int Bottom() const { return SquareStart(m_rows); }

  // One coordinate: on a grid line; the square column or row; left of or above the
  // board (in the numbers' margin, where no square is).
  bool IsGridLine(int p) const { return (p - m_origin - 1) % m_square == 0; }
  int SquareOf(int p) const { return (p - m_origin - 1) / m_square; }
  bool IsBeforeBoard(int p) const { return p < m_origin; }

  // The square a click at (px, py) plays: none on a grid line or in the margin. Not
  // held to the board: beside a smaller board the board itself refuses the square.
  std::optional<Square> ClickedSquare(int px, int py) const;
  // The square the status bar names: as ClickedSquare, but beyond the last column or
  // row the last one is named.
  std::optional<Square> NamedSquare(int px, int py) const;
  // The square under (px, py) when it is one of the board's squares.
  std::optional<Square> SquareOnBoard(int px, int py) const;

  // The first pixel of square k's span (its grid line, or the border for k = 0).
  int SquareStart(int k) const { return m_origin + m_square * k; }
  // The middle pixel of square k.
  int SquareMiddle(int k) const { return SquareStart(k) + 1 + m_square / 2; }
  // A length drawn at BASE_SQUARE, at this square size.
  int Scaled(int basePixels) const { return basePixels * m_square / BASE_SQUARE; }

 private:
  int m_square;
  int m_origin;
  int m_columns;
  int m_rows;
};

// The status bar text of a hovered square, "[%02d,%02d]", as the move list writes it.
std::string SquareStatusText(int column, int row);
// The status bar text when no square is shown: five blanks.
inline constexpr const char* NO_SQUARE_TEXT = "     ";
