// Seats of the match runner (see MatchSeats.h).
#include "match/MatchSeats.h"

#include <QFileInfo>

#include "computer/CComputerPlayer.h"
#include "match/Schedule.h"

std::unique_ptr<CPlayer> MakeMatchSeat(const PlayerSpec& spec, const std::string&,
                                       std::string* error) {
  switch (spec.kind) {
    case PlayerSpec::Kind::Computer: return std::make_unique<CComputerPlayer>(spec.name);
    case PlayerSpec::Kind::Ai:
    case PlayerSpec::Kind::Brain:
    case PlayerSpec::Kind::Engine: break;
  }
  *error = std::string(KindName(spec.kind)) + ": players of this kind cannot play in this build";
  return nullptr;
}

bool CheckPlayerCanStart(const PlayerSpec& spec, std::string* error) {
  if (spec.kind == PlayerSpec::Kind::Computer) return true;
  const QFileInfo file(QString::fromStdString(spec.path));
  if (!file.exists()) {
    *error = "cannot start \"" + spec.path + "\": no such file";
  } else if (!file.isFile() || !file.isExecutable()) {
    *error = "cannot start \"" + spec.path + "\": not an executable file";
  } else {
    std::string reason;
    if (MakeMatchSeat(spec, ".", &reason) == nullptr) {
      *error = reason;
      return false;
    }
    return true;
  }
  return false;
}

void SeedSeat(CPlayer* seat, std::uint64_t seed) {
  if (auto* computer = dynamic_cast<CComputerPlayer*>(seat)) computer->SetRandom(GameRandom(seed));
}
