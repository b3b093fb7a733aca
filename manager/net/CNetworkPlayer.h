// The seat of the person at the other manager: it never computes a move; it only tells
// the game flow that moves received from the network are its own.
#pragma once

#include "core/CPlayer.h"

class CNetworkPlayer : public CPlayer {
 public:
  explicit CNetworkPlayer(std::string name) : CPlayer(std::move(name)) {}

  bool AcceptMove(int source, int x, int y) override;
};
