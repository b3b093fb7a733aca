// Move line text (see MoveLine.h).
#include "core/MoveLine.h"

#include <cstdio>

std::string FormatMoveLine(const MoveRecord& record) {
  char text[64];
  std::snprintf(text, sizeof text, "%3d. %c [%02d,%02d]", record.number,
                record.side == SIDE_O ? 'o' : 'x', record.x, record.y);
  return text;
}

std::string FormatMoveListLine(const MoveRecord& record, int ms) {
  char time[32];
  const int tenths = ms < 0 ? 0 : ms / 100;
  std::snprintf(time, sizeof time, "  %d,%d s", tenths / 10, tenths % 10);
  return FormatMoveLine(record) + time;
}
