// Seats for the match tests whose every answer is known: each turn asks a script what
// to do on the board it is given, and the answer comes from the event loop like a real
// seat's.
#pragma once

#include <QObject>

#include <atomic>

#include <functional>
#include <memory>
#include <string>

#include "core/CBoard.h"
#include "core/CPlayer.h"
#include "match/MatchWorker.h"

struct ScriptedAnswer {
  enum class Kind { Move, Fail, Silent };
  Kind kind = Kind::Move;
  int x = 0;
  int y = 0;
  SeatFault fault = SeatFault::Crash;
  std::string detail{};  // of the failure
};

using SeatScript = std::function<ScriptedAnswer(const CBoard& board, int side, int turn)>;

class ScriptedSeat : public CPlayer {
 public:
  ScriptedSeat(std::string name, SeatScript script);
  bool IsAutomatic() const override { return true; }
  void StartTurn(const CBoard& board, int side, const TurnLimits& limits) override;
  void CancelTurn() override { ++m_turn; }

 private:
  QObject m_poster;
  SeatScript m_script;
  unsigned m_turn = 0;
  int m_turns = 0;
};

// Plays the first empty square of its row (row 0 as X, row 2 as O) from the left: X
// always makes five first, with the 9th stone.
ScriptedAnswer PlayOwnRow(const CBoard& board, int side, int turn);

// A seat maker for MatchRunner: "engine:line" plays PlayOwnRow; "engine:silent" never
// answers; "engine:crash" fails (Crash) at every turn; other seats cannot be made. made
// counts the seats made.
SeatMaker ScriptedSeatMaker(std::shared_ptr<std::atomic<int>> made = nullptr);
