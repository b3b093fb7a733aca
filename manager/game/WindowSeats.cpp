// The window's seats (see WindowSeats.h).
#include "game/WindowSeats.h"

#include "net/CNetworkPlayer.h"
#include "seats/SeatFactory.h"

#include <filesystem>
#include <system_error>

namespace {
const char* const kPersonNames[2] = {"Hráč1", "Hráč2"};
constexpr const char* kComputerName = "CPU";

bool Named(SeatKind kind) { return kind == SeatKind::Person || kind == SeatKind::Network; }
}  // namespace

std::string WindowSeatName(const SeatChoice& seat, int index) {
  return SeatName(seat, seat.kind == SeatKind::Computer ? kComputerName : kPersonNames[index == 0 ? 0 : 1]);
}

std::unique_ptr<CPlayer> MakeWindowSeat(const NewGameSettings& settings, int index) {
  const SeatChoice& seat = index == 0 ? settings.seat1 : settings.seat2;
  const SeatChoice& opponent = index == 0 ? settings.seat2 : settings.seat1;
  const std::string name = WindowSeatName(seat, index);
  if (seat.kind == SeatKind::Network) return std::make_unique<CNetworkPlayer>(name);
  SeatSetup setup;
  setup.name = name;
  if (seat.kind == SeatKind::Engine) {
    // Every engine's log lies in the play folder's engines/, wherever the engine is; a
    // folder that cannot be made leaves the log unwritable, which the seat survives.
    const std::string folder = SeatProgramFolder(SeatKind::Engine);
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    setup.engineLog = folder + '/' + SeatProgramFile(seat) + ".stderr.log";
    setup.gameType = Named(opponent.kind) ? 0 : 1;
    setup.takeAboutName = seat.name.empty();
    setup.rule = settings.rule;
    setup.allowRuleMismatch = settings.allowRuleMismatch;
    setup.launch = true;
  }
  std::string ignored;
  return MakeSeat(seat, setup, &ignored);
}

std::string RecordedKind(const SeatChoice& seat) {
  if (Named(seat.kind)) return SeatKindWord(seat.kind);
  return SeatText(seat);
}
