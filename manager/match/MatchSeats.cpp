// Seats of the match runner (see MatchSeats.h).
#include "match/MatchSeats.h"

#include <QFile>

#include "computer/CComputerPlayer.h"
#include "engine/EngineSeat.h"
#include "engine/EngineStartCheck.h"
#include "match/Schedule.h"
#include "seats/SeatFactory.h"

namespace {

// The engine's standard error, in its instance's folder.
constexpr const char* kEngineLogName = "/engine.stderr.log";

}  // namespace

std::unique_ptr<CPlayer> MakeMatchSeat(const MatchPlayer& player, const MatchOptions& options,
                                       const std::string& folder, std::string* error) {
  SeatSetup setup;
  setup.name = player.name;
  setup.folder = folder;
  setup.engineLog = folder + kEngineLogName;
  setup.gameType = 1;  // the opponent is never a person
  setup.rule = options.rule;
  setup.allowRuleMismatch = options.allowRuleMismatch;
  return MakeSeat(player.seat, setup, error);
}

bool CheckPlayerCanStart(const MatchPlayer& player, const MatchOptions& options,
                         std::string* error) {
  const std::string problem = SeatProgramProblem(player.seat);
  if (!problem.empty()) {
    *error = "cannot start " + problem;
    return false;
  }
  if (player.seat.kind == SeatKind::Engine) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(SeatProgramFullPath(player.seat)));
    std::string reason;
    if (CheckEngineStarts(path, options.boardSize, options.boardSize, RuleInfoCode(options.rule),
                          options.allowRuleMismatch, EngineSeat::kStartMs + options.turnMs,
                          &reason)) {
      return true;
    }
    *error = "\"" + SeatProgramPath(player.seat) + "\" does not start a game: " + reason;
    return false;
  }
  // The computer plays at once, and a file-interface program runs once per move: there
  // is nothing to start before.
  return true;
}

void SeedSeat(CPlayer* seat, std::uint64_t seed) {
  if (auto* computer = dynamic_cast<CComputerPlayer*>(seat)) computer->SetRandom(GameRandom(seed));
}
