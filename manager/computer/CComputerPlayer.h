// The built-in computer seat ("Počítač"): opens near the middle at random, later plays
// the empty square with the most attack plus defence points, drawing among ties.
// No Qt here; the pseudo-random generator is std::rand, shared with the game flow.
#pragma once

#include <vector>

#include "computer/SquareScoring.h"
#include "game/CBoard.h"
#include "game/CPlayer.h"

class CComputerPlayer : public CPlayer {
 public:
  explicit CComputerPlayer(std::string name);

  // Stores board and side, clears the tables; always true (the move is ready at once).
  bool StartTurn(CBoard* board, int side) override;
  // Always a move, never a failure; the time limit is not looked at.
  bool GetMove(int* x, int* y, int timeLimitSeconds) override;

  // The two scoring passes of one turn: own stones into the attack table, the
  // opponent's into the defence table.
  void ScoreAttack();
  void ScoreDefence();
  // The empty square with the highest total, a random one among equal totals.
  void ChooseSquare(int* x, int* y);

  int AttackAt(int x, int y) const { return m_attack[x][y]; }
  int DefenceAt(int x, int y) const { return m_defence[x][y]; }

 private:
  ScoreTable m_attack;
  ScoreTable m_defence;
  std::vector<Square> m_best;  // squares tied for the highest total, in scan order
  int m_width = 0;
  int m_height = 0;
};
