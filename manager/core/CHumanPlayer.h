// The seat of a person at this manager's mouse: it takes the clicks on the board.
#pragma once

#include "core/CPlayer.h"

class CHumanPlayer : public CPlayer {
 public:
  explicit CHumanPlayer(std::string name) : CPlayer(std::move(name)) {}

  bool AcceptMove(int source, int x, int y) override;
};
