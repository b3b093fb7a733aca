// One game of a match between two seats: the opening is placed, then the seats are
// asked in turn through the seat interface until a five, a draw (full board or the move
// cap) or a seat's failure. Runs in the event loop of the thread it was made on; a
// deadline past each turn's limit makes sure no seat can hold the game up.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

#include "core/CBoard.h"
#include "core/CPlayer.h"
#include "match/GameOutcome.h"
#include "match/Schedule.h"
#include "records/GameRecord.h"

struct GameRules {
  int boardSize = BOARD_DEFAULT_SIZE;
  int turnMs = 5000;
  int gameMs = 0;    // 0: no game time
  int maxMoves = 0;  // 0: only a full board is a draw
};

// How long past a turn's limit the driver waits before it takes the turn from the seat:
// a seat judges its own limit first (an engine with its small tolerance), so this is only
// the last resort against a seat that never answers.
inline constexpr int kDeadlineGraceMs = 2000;

// The reason a seat's failure gives the game.
GameReason ReasonOfFault(SeatFault fault);

class GameDriver : public ISeatEvents {
 public:
  GameDriver(const GameRules& rules, CPlayer* player1, CPlayer* player2);
  ~GameDriver() override;

  // Plays the game; finished is called from the event loop once it has ended (never from
  // inside this call or a seat's report), so it may destroy the seats.
  void Start(const ScheduledGame& game, std::function<void()> finished);
  // Ends the game without a result: the seat to move is stopped, finished is not called.
  void Abort();

  const GameOutcome& Outcome() const { return m_outcome; }
  // The moves with their times (opening stones first, 0 ms), result and reason.
  const GameRecord& Record() const { return m_record; }
  // The player (1 or 2) whose failure ended the game, 0 when none failed.
  int FailedPlayer() const { return m_failedPlayer; }

  void OnSeatMove(CPlayer& seat, int x, int y) override;
  void OnSeatFailed(CPlayer& seat, const SeatFailure& failure) override;
  void OnSeatMessage(CPlayer& seat, const std::string& text) override;

 private:
  int SideToMove() const;
  int PlayerOfSide(int side) const;  // 1 or 2
  void NextTurn();
  void OnDeadline();
  // Ends the game: winner 0 for a draw; loser's failure marks it.
  void Finish(int winner, GameReason reason, const std::string& detail);

  GameRules m_rules;
  CPlayer* m_players[2];
  CBoard m_board;
  ScheduledGame m_game;
  GameOutcome m_outcome;
  GameRecord m_record;
  int m_failedPlayer = 0;
  std::int64_t m_usedMs[2] = {0, 0};  // game time used
  bool m_running = false;
  CPlayer* m_toMove = nullptr;
  QElapsedTimer m_turnClock;
  QTimer m_deadline;
  QObject m_poster;  // carries the queued end of the game
  std::function<void()> m_finished;
};
