// The built-in computer seat ("Počítač"): opens near the middle at random, later plays
// the empty square with the most attack plus defence points, drawing among ties.
// The move is found on the seat's thread from its event loop, right after StartTurn.
#pragma once

#include <functional>
#include <vector>

#include "computer/SquareScoring.h"
#include "core/CBoard.h"
#include "core/CPlayer.h"

class CComputerPlayer : public CPlayer {
 public:
  explicit CComputerPlayer(std::string name);

  bool IsAutomatic() const override { return true; }
  // Stores board and side; the move is reported from the event loop.
  void StartTurn(const CBoard& board, int side, const TurnLimits& limits) override;
  void CancelTurn() override { DropQueuedReports(); }

  // The draws of the opening square and of ties: std::rand unless replaced (the match
  // runner gives every game a generator of its own, so games repeat on any thread).
  void SetRandom(std::function<int()> random) { m_random = std::move(random); }

  // One whole turn at once, as the event loop runs it: clears the tables, scores both
  // sides, chooses. Never fails; the time limit is not looked at. The squares to avoid
  // are passed over while any other empty square is left (a hint under renju: Black's
  // forbidden points).
  void FindMove(const CBoard& board, int side, int* x, int* y, const std::vector<Square>& avoid = {});
  // The two scoring passes of one turn: own stones into the attack table, the
  // opponent's into the defence table.
  void ScoreAttack();
  void ScoreDefence();
  // The empty square with the highest total, a random one among equal totals; squares
  // to avoid only when no other is empty.
  void ChooseSquare(int* x, int* y, const std::vector<Square>& avoid = {});

  int AttackAt(int x, int y) const { return m_attack[x][y]; }
  int DefenceAt(int x, int y) const { return m_defence[x][y]; }

 private:
  std::function<int()> m_random;
  const CBoard* m_pBoard = nullptr;
  int m_nSide = 0;
  ScoreTable m_attack;
  ScoreTable m_defence;
  std::vector<Square> m_best;  // squares tied for the highest total, in scan order
  int m_width = 0;
  int m_height = 0;
};
