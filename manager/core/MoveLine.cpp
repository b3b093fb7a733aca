// Move line text (see MoveLine.h).
#include "core/MoveLine.h"

#include <cstdio>

std::string FormatMoveLine(const MoveRecord& record) {
  char text[64];
  std::snprintf(text, sizeof text, "%3d. %c [%02d,%02d]", record.number,
                record.side == SIDE_O ? 'o' : 'x', record.x, record.y);
  return text;
}
