// Command-line seats (see CommandLineSeats.h). The engine seat comes from the engine
// library's one factory; a build without it refuses engine:PATH before the window.
#include "game/CommandLineSeats.h"

#include "ai/CAIPlayer.h"
#include "game/CGameView.h"
#include "game/SeatFactory.h"

#include <QFile>

#if __has_include("engine/EngineSeat.h")
#include "engine/EngineSeat.h"
#define TM_HAVE_ENGINE_SEAT 1
#else
#define TM_HAVE_ENGINE_SEAT 0
#endif

bool EngineSeatsAvailable() { return TM_HAVE_ENGINE_SEAT != 0; }

std::unique_ptr<CPlayer> CreateCommandLineSeat(const SeatArg& seat) {
  switch (seat.kind) {
    case SeatArgKind::Computer:
      return CreateSeat(PLAYER_COMPUTER, seat.name, AI_INTERFACE_GOMOKU_CUP);
    case SeatArgKind::Ai:
      return CreateSeat(PLAYER_AI, seat.name, AI_INTERFACE_GOMOKU_CUP);
    case SeatArgKind::Brain:
      return CreateSeat(PLAYER_AI, seat.name, AI_INTERFACE_DRAVELIN);
    case SeatArgKind::Engine: {
#if TM_HAVE_ENGINE_SEAT
      const std::string file = seat.name.substr(seat.name.rfind('/') + 1);
      return CreateEngineSeat(QFile::decodeName(QByteArray::fromStdString(seat.name)), file);
#else
      return nullptr;
#endif
    }
    case SeatArgKind::Person:
      break;
  }
  return CreateSeat(PLAYER_HUMAN, seat.name, AI_INTERFACE_GOMOKU_CUP);
}

bool StartCommandLineSeries(CGameView& view, const CommandLine& line) {
  std::unique_ptr<CPlayer> first = CreateCommandLineSeat(line.seat1);
  std::unique_ptr<CPlayer> second = CreateCommandLineSeat(line.seat2);
  if (!first || !second) return false;
  return view.StartSeries(std::move(first), std::move(second), SettingsFor(line));
}
