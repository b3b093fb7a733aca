// Counting the stones of a protocol position.
#include "protocol/protocol_board.h"

int TProtocolBoard::Count(TStone stone) const {
  int n = 0;
  for (const auto& column : cells_)
    for (TStone s : column) n += s == stone;
  return n;
}
