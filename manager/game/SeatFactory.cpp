// Seat creation (see SeatFactory.h).
#include "game/SeatFactory.h"

#include "ai/CAIPlayer.h"
#include "computer/CComputerPlayer.h"
#include "core/CHumanPlayer.h"
#include "net/CNetworkPlayer.h"

std::unique_ptr<CPlayer> CreateSeat(int kind, const std::string& name, int aiInterface) {
  switch (kind) {
    case PLAYER_COMPUTER:
      return std::make_unique<CComputerPlayer>(name);
    case PLAYER_AI:
      return std::make_unique<CAIPlayer>(name, aiInterface);
    case PLAYER_NETWORK:
      return std::make_unique<CNetworkPlayer>(name);
    default:
      return std::make_unique<CHumanPlayer>(name);
  }
}
