// The position on the board (see BoardPosition.h).
#include "study/BoardPosition.h"

#include <algorithm>

#include "game/BoardGeometry.h"

bool BoardPosition::operator==(const BoardPosition& other) const {
  const auto same = [](const MoveRecord& a, const MoveRecord& b) {
    return a.x == b.x && a.y == b.y && a.side == b.side;
  };
  return width == other.width && height == other.height && sideToMove == other.sideToMove && rule == other.rule &&
         std::equal(moves.begin(), moves.end(), other.moves.begin(), other.moves.end(), same);
}

BoardPosition PositionOf(const CBoard& board, int stones, RuleKind rule) {
  const std::vector<MoveRecord>& moves = board.Moves();
  const std::size_t count = std::min(moves.size(), static_cast<std::size_t>(std::max(0, stones)));
  BoardPosition position{board.Width(), board.Height(),
                         std::vector<MoveRecord>(moves.begin(), moves.begin() + count), SIDE_X, rule};
  if (!position.moves.empty()) position.sideToMove = position.moves.back().side == SIDE_X ? SIDE_O : SIDE_X;
  return position;
}

QString SquareLabel(int x, int y) {
  return QString::fromStdString(SquareStatusText(x, y));
}
