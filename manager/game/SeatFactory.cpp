// Seat creation (see SeatFactory.h).
#include "game/SeatFactory.h"

#include "game/CHumanPlayer.h"
#include "platform/MessageBox.h"

std::unique_ptr<CPlayer> CreateSeat(int kind, const std::string& name, int) {
  switch (kind) {
    case PLAYER_COMPUTER:
    case PLAYER_AI:
    case PLAYER_NETWORK:
      ShowMessage("Tento druh hrace zatim neni k dispozici");
      return nullptr;
    default:
      return std::make_unique<CHumanPlayer>(name);
  }
}
