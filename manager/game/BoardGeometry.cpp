// Board pixel geometry (see BoardGeometry.h).
#include "game/BoardGeometry.h"

#include <cstdio>

std::string SquareStatusText(int column, int row) {
  char text[32];
  std::snprintf(text, sizeof text, "[%2d,%2d]", column, row);
  return text;
}
