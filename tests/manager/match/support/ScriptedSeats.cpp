// Scripted seats for the match tests (see ScriptedSeats.h).
#include "match/support/ScriptedSeats.h"

#include <atomic>

ScriptedSeat::ScriptedSeat(std::string name, SeatScript script)
    : CPlayer(std::move(name)), m_script(std::move(script)) {}

void ScriptedSeat::StartTurn(const CBoard& board, int side, const TurnLimits&) {
  const unsigned turn = ++m_turn;
  const ScriptedAnswer answer = m_script(board, side, ++m_turns);
  if (answer.kind == ScriptedAnswer::Kind::Silent) return;
  QMetaObject::invokeMethod(
      &m_poster,
      [this, turn, answer] {
        if (turn != m_turn) return;
        if (answer.kind == ScriptedAnswer::Kind::Move) {
          ReportMove(answer.x, answer.y);
        } else {
          SeatFailure failure;
          failure.fault = answer.fault;
          failure.detail = answer.detail.empty() ? "scripted" : answer.detail;
          ReportFailure(failure);
        }
      },
      Qt::QueuedConnection);
}

ScriptedAnswer PlayOwnRow(const CBoard& board, int side, int) {
  const int row = side == SIDE_X ? 0 : 2;
  int x = 0;
  while (board.GetCell(x, row) != CELL_EMPTY) ++x;
  return {.kind = ScriptedAnswer::Kind::Move, .x = x, .y = row};
}

SeatMaker ScriptedSeatMaker(std::shared_ptr<std::atomic<int>> made) {
  return [made](const MatchPlayer& player, const MatchOptions&, const std::string&,
                const std::shared_ptr<Transcript>&, std::string* error) -> std::unique_ptr<CPlayer> {
    if (made) ++*made;
    if (player.seat.program == "line") return std::make_unique<ScriptedSeat>(player.name, PlayOwnRow);
    if (player.seat.program == "crash") {
      return std::make_unique<ScriptedSeat>(player.name, [](const CBoard&, int, int) {
        return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Fail};
      });
    }
    if (player.seat.program == "silent") {
      return std::make_unique<ScriptedSeat>(player.name, [](const CBoard&, int, int) {
        return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Silent};
      });
    }
    *error = "no scripted seat " + player.seat.program;
    return nullptr;
  };
}
