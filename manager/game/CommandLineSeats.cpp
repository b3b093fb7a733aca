// Command-line seats (see CommandLineSeats.h): each goes through the window's seat
// factory, the engines too.
#include "game/CommandLineSeats.h"

#include "ai/CAIPlayer.h"
#include "game/CGameView.h"
#include "game/SeatFactory.h"

namespace {

int KindOf(const SeatArg& seat) {
  switch (seat.kind) {
    case SeatArgKind::Person: return PLAYER_HUMAN;
    case SeatArgKind::Computer: return PLAYER_COMPUTER;
    default: return PLAYER_AI;
  }
}

int InterfaceOf(const SeatArg& seat) {
  switch (seat.kind) {
    case SeatArgKind::Brain: return AI_INTERFACE_DRAVELIN;
    case SeatArgKind::Engine: return AI_INTERFACE_ENGINE;
    default: return AI_INTERFACE_GOMOKU_CUP;
  }
}

}  // namespace

std::unique_ptr<CPlayer> CreateCommandLineSeat(const SeatArg& seat, const SeatArg& opponent) {
  if (seat.kind == SeatArgKind::Engine) {
    // The engine's path names it until its ABOUT answer does.
    const std::string file = seat.name.substr(seat.name.rfind('/') + 1);
    return CreateSeat(PLAYER_AI, file, AI_INTERFACE_ENGINE, seat.name, KindOf(opponent));
  }
  return CreateSeat(KindOf(seat), seat.name, InterfaceOf(seat));
}

bool StartCommandLineSeries(CGameView& view, const CommandLine& line) {
  return view.StartSeries(CreateCommandLineSeat(line.seat1, line.seat2),
                          CreateCommandLineSeat(line.seat2, line.seat1), SettingsFor(line));
}
