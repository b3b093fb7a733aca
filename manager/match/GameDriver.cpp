// One game between two seats (see GameDriver.h).
#include "match/GameDriver.h"

#include <algorithm>
#include <limits>

#include "match/Openings.h"

GameReason ReasonOfFault(SeatFault fault) {
  switch (fault) {
    case SeatFault::Time: return GameReason::Time;
    case SeatFault::NoAnswer:
    case SeatFault::Crash: return GameReason::Crash;
    case SeatFault::Unreadable: return GameReason::Garbage;
    case SeatFault::Illegal: return GameReason::Illegal;
    case SeatFault::EngineError:
    case SeatFault::CannotStart:
    case SeatFault::FileError: return GameReason::Error;
  }
  return GameReason::Error;
}

GameDriver::GameDriver(const GameRules& rules, CPlayer* player1, CPlayer* player2)
    : m_rules(rules), m_players{player1, player2} {
  m_deadline.setSingleShot(true);
  QObject::connect(&m_deadline, &QTimer::timeout, &m_poster, [this] { OnDeadline(); });
  for (CPlayer* player : m_players) player->SetEvents(this);
}

GameDriver::~GameDriver() {
  Abort();
  for (CPlayer* player : m_players) player->SetEvents(nullptr);
}

int GameDriver::SideToMove() const { return m_board.StoneCount() % 2 == 0 ? SIDE_X : SIDE_O; }

int GameDriver::PlayerOfSide(int side) const {
  return side == SIDE_X ? m_game.xPlayer : 3 - m_game.xPlayer;
}

void GameDriver::Start(const ScheduledGame& game, std::function<void()> finished) {
  m_game = game;
  m_finished = std::move(finished);
  m_outcome = GameOutcome{};
  m_outcome.index = game.index;
  m_outcome.xPlayer = game.xPlayer;
  m_outcome.opening = OpeningText(game.opening);
  m_record = GameRecord{};
  m_record.game = game.index;
  m_record.width = m_record.height = m_rules.boardSize;
  m_record.openingStones = static_cast<int>(game.opening.size());
  m_failedPlayer = 0;
  m_usedMs[0] = m_usedMs[1] = 0;
  m_board.SetSize(m_rules.boardSize, m_rules.boardSize);
  m_board.Clear();
  // The opening file was checked against this board size: every stone fits.
  for (const Square& stone : game.opening) {
    m_board.PlaceStone(stone.x, stone.y, SideToMove());
    m_record.moves.push_back({stone.x, stone.y, 0});
  }
  m_running = true;
  if (m_rules.maxMoves > 0 && m_board.StoneCount() >= m_rules.maxMoves) {
    Finish(0, GameReason::Draw, "");
    return;
  }
  NextTurn();
}

void GameDriver::NextTurn() {
  const int side = SideToMove();
  const int player = PlayerOfSide(side);
  TurnLimits limits;
  limits.turnMs = m_rules.turnMs;
  std::int64_t limit = m_rules.turnMs;
  if (m_rules.gameMs > 0) {
    limits.gameMs = m_rules.gameMs;
    const std::int64_t left = std::max<std::int64_t>(0, m_rules.gameMs - m_usedMs[player - 1]);
    limits.timeLeftMs = static_cast<int>(left);
    limit = std::min(limit, left);
  }
  m_toMove = m_players[player - 1];
  m_turnClock.start();
  m_deadline.start(static_cast<int>(limit + kDeadlineGraceMs));
  m_toMove->StartTurn(m_board, side, limits);
}

void GameDriver::OnSeatMove(CPlayer& seat, int x, int y) {
  if (!m_running || &seat != m_toMove) return;
  m_deadline.stop();
  const int side = SideToMove();
  const int player = PlayerOfSide(side);
  const int ms = static_cast<int>(std::min<qint64>(m_turnClock.elapsed(),
                                                   std::numeric_limits<int>::max()));
  m_outcome.timing[player - 1].Add(ms);
  m_usedMs[player - 1] += ms;
  if (!m_board.PlaceStone(x, y, side)) {
    Finish(3 - player, GameReason::Illegal,
           "played " + std::to_string(x) + "," + std::to_string(y));
    return;
  }
  m_record.moves.push_back({x, y, ms});
  FiveSquares five;
  if (m_board.FindFive(side, &five)) {
    Finish(player, GameReason::Five, "");
  } else if (m_rules.gameMs > 0 && m_usedMs[player - 1] > m_rules.gameMs + kDeadlineGraceMs) {
    Finish(3 - player, GameReason::Time, "game time used up");
  } else if (m_board.IsFull() ||
             (m_rules.maxMoves > 0 && m_board.StoneCount() >= m_rules.maxMoves)) {
    Finish(0, GameReason::Draw, "");
  } else {
    NextTurn();
  }
}

void GameDriver::OnSeatFailed(CPlayer& seat, const SeatFailure& failure) {
  if (!m_running || &seat != m_toMove) return;
  m_deadline.stop();
  const int player = PlayerOfSide(SideToMove());
  Finish(3 - player, ReasonOfFault(failure.fault), failure.detail);
}

void GameDriver::OnSeatMessage(CPlayer&, const std::string&) {}

void GameDriver::OnDeadline() {
  if (!m_running) return;
  m_toMove->CancelTurn();
  const int player = PlayerOfSide(SideToMove());
  m_outcome.timing[player - 1].Add(static_cast<int>(m_turnClock.elapsed()));
  Finish(3 - player, GameReason::Time, "no answer within the limit");
}

void GameDriver::Finish(int winner, GameReason reason, const std::string& detail) {
  m_running = false;
  m_toMove = nullptr;
  if (reason != GameReason::Five && reason != GameReason::Draw) m_failedPlayer = 3 - winner;
  m_outcome.winner = winner;
  m_outcome.reason = reason;
  m_outcome.detail = detail;
  m_outcome.moves = m_board.StoneCount();
  const int winnerSide = winner == 0 ? 0 : winner == m_game.xPlayer ? SIDE_X : SIDE_O;
  m_record.result = winnerSide == 0        ? RecordResult::Draw
                    : winnerSide == SIDE_X ? RecordResult::XWins
                                           : RecordResult::OWins;
  m_record.reason = GameReasonName(reason);
  m_record.detail = detail;
  QMetaObject::invokeMethod(
      &m_poster,
      [this] {
        // Taken out first: the callback may start the next game, which sets a new one.
        std::function<void()> finished = std::move(m_finished);
        m_finished = nullptr;
        if (finished) finished();
      },
      Qt::QueuedConnection);
}

void GameDriver::Abort() {
  m_deadline.stop();
  if (m_running && m_toMove != nullptr) m_toMove->CancelTurn();
  m_running = false;
  m_toMove = nullptr;
  m_finished = nullptr;
}
