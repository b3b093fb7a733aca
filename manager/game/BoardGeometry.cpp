// Board pixel geometry (see BoardGeometry.h).
#include "game/BoardGeometry.h"

#include <algorithm>
#include <cstdio>

int BoardGeometry::MarginFor(int square) { return std::max(MIN_MARGIN, square * 3 / 4); }

BoardGeometry BoardGeometry::Fit(int width, int height, int columns, int rows) {
  const auto fits = [&](int square) {
    const int needed = MarginFor(square) + 1;
    return needed + square * columns <= width && needed + square * rows <= height;
  };
  // The margin grows with the squares, so start from the smallest margin and step
  // down to the first size that fits with its own margin.
  int square = std::min((width - MIN_MARGIN - 1) / columns, (height - MIN_MARGIN - 1) / rows);
  while (square > MIN_SQUARE && !fits(square)) --square;
  return BoardGeometry(std::max(square, MIN_SQUARE), columns, rows);
}

BoardGeometry::BoardGeometry(int square, int columns, int rows)
    : m_square(square), m_origin(MarginFor(square)), m_columns(columns), m_rows(rows) {}

std::optional<Square> BoardGeometry::ClickedSquare(int px, int py) const {
  if (IsBeforeBoard(px) || IsBeforeBoard(py) || IsGridLine(px) || IsGridLine(py)) return std::nullopt;
  return Square{SquareOf(px), SquareOf(py)};
}

std::optional<Square> BoardGeometry::NamedSquare(int px, int py) const {
  std::optional<Square> square = ClickedSquare(px, py);
  if (square) *square = {std::min(square->x, m_columns - 1), std::min(square->y, m_rows - 1)};
  return square;
}

std::optional<Square> BoardGeometry::SquareOnBoard(int px, int py) const {
  std::optional<Square> square = ClickedSquare(px, py);
  if (square && (square->x >= m_columns || square->y >= m_rows)) return std::nullopt;
  return square;
}

std::string SquareStatusText(int column, int row) {
  char text[32];
  std::snprintf(text, sizeof text, "[%02d,%02d]", column, row);
  return text;
}
