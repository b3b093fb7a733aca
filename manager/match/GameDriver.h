// One game of a match between two seats, refereed like every game: the opening is
// placed, then the referee asks the seats in turn until a five, a draw (the runner's
// policy for a full board, or the move cap) or a seat's failure; the driver turns its
// reports into the game's outcome and record. Runs in the event loop of the thread it
// was made on; the referee's watchdog makes sure no seat can hold the game up.
#pragma once

#include <QObject>

#include <functional>

#include "core/CBoard.h"
#include "core/CPlayer.h"
#include "match/GameOutcome.h"
#include "match/Schedule.h"
#include "records/GameRecord.h"
#include "referee/Referee.h"

struct GameRules {
  int boardSize = BOARD_DEFAULT_SIZE;
  int turnMs = 5000;
  int gameMs = 0;    // 0: no game time
  int maxMoves = 0;  // 0: only a full board is a draw
  RuleKind rule = RuleKind::Freestyle;
};

class GameDriver : private IRefereeEvents {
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

 private:
  int PlayerOfSide(int side) const;  // 1 or 2

  // IRefereeEvents
  void MovePlayed(const MoveRecord& move, int ms) override;
  void GameEnded(const GameResult& result) override;

  GameRules m_rules;
  CPlayer* m_players[2];
  Referee m_referee;
  ScheduledGame m_game;
  GameOutcome m_outcome;
  GameRecord m_record;
  int m_failedPlayer = 0;
  QObject m_poster;  // carries the queued end of the game
  std::function<void()> m_finished;
};
