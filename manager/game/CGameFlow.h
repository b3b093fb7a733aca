// The course of games and series between two seats: every move through one
// routine, wins, full boards, disqualification, the series score and who starts
// the next game. No window here: what the flow shows goes through IGameFlowView.
#pragma once

#include "core/CBoard.h"
#include "core/CPlayer.h"

#include <memory>

// Who starts the next game of a series (the New game dialog's radio index).
enum StartsRule { STARTS_FIRST = 0, STARTS_ALTERNATE = 1, STARTS_LOSER = 2, STARTS_RANDOM = 3 };

// What the flow asks of the window around it.
class IGameFlowView {
 public:
  virtual ~IGameFlowView() = default;
  virtual void PaintStatusPanel() = 0;
  virtual void PaintTurnMarker() = 0;
  virtual void PaintMoveTimes() = 0;
  // The board was cleared: draw it anew.
  virtual void RedrawBoard() = 0;
  virtual void ClearMoveList() = 0;
  // The series has ended: stop the clocks' timer, close the log.
  virtual void SeriesEnded() = 0;
};

class CGameFlow {
 public:
  CGameFlow(CBoard& board, IGameFlowView& view) : m_board(board), m_view(view) {}

  // Replaces both seats (the old second seat is deleted first); no game runs now.
  void SetSeats(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second);
  void SetStartsRule(int rule) { m_nStartsRule = rule; }
  // Seconds an AI seat may think, or NO_TIME_LIMIT.
  void SetTimeLimit(int seconds) { m_nTimeLimit = seconds; }
  // No game is running any more (a New game that failed half way).
  void Stop() { m_bRunning = false; }

  // The first game of a series: the first seat starts, its clock starts.
  void BeginSeries();
  // Hands the turn to the seat to move; automatic seats play at once.
  void LetCurrentMove() { DriveTurns(); }

  // A click on square (x, y): played when a game runs and the seat to move takes
  // clicks. True when it was offered to ProcessMove.
  bool OnBoardClick(int x, int y);
  // Plays (x, y) for the seat to move and continues the game.
  void ProcessMove(int x, int y);
  // The seat to move has failed: the opponent wins the game.
  void Disqualify();

  bool IsRunning() const { return m_bRunning; }
  CPlayer* FirstSeat() const { return m_pFirst.get(); }
  CPlayer* SecondSeat() const { return m_pSecond.get(); }
  CPlayer* Current() const { return m_pCurrent; }
  CPlayer* Starter() const { return m_pStarter; }
  int StartsRuleValue() const { return m_nStartsRule; }
  int TimeLimit() const { return m_nTimeLimit; }
  // SIDE_O for the second seat, SIDE_X otherwise.
  int SideOf(const CPlayer* seat) const { return seat == m_pSecond.get() ? SIDE_O : SIDE_X; }

 private:
  enum class MoveOutcome { Refused, TurnHanded, SeriesEnded };

  CPlayer* Opponent(const CPlayer* seat) const;
  MoveOutcome PlayMove(int x, int y);
  // Returns true when the next game has started.
  bool DisqualifyCurrent();
  void DriveTurns();
  CPlayer* ChooseStarter(CPlayer* loser) const;
  void StartGameWith(CPlayer* starter);
  void ClearForNextGame();
  void EndSeries();
  void ZeroAverages();

  CBoard& m_board;
  IGameFlowView& m_view;
  std::unique_ptr<CPlayer> m_pFirst;   // plays X
  std::unique_ptr<CPlayer> m_pSecond;  // plays O
  CPlayer* m_pCurrent = nullptr;
  CPlayer* m_pStarter = nullptr;
  bool m_bRunning = false;
  bool m_bDriving = false;
  int m_nStartsRule = STARTS_ALTERNATE;
  int m_nTimeLimit = NO_TIME_LIMIT;
};
