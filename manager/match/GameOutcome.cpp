// Names of the reasons a game ends, and the timing sums (see GameOutcome.h).
#include "match/GameOutcome.h"

#include <algorithm>

namespace {

constexpr GameReason kReasons[] = {GameReason::Five,    GameReason::Draw,    GameReason::Time,
                                   GameReason::Crash,   GameReason::Illegal, GameReason::Garbage,
                                   GameReason::Error};

}  // namespace

const char* GameReasonName(GameReason reason) {
  switch (reason) {
    case GameReason::Five: return "five";
    case GameReason::Draw: return "draw";
    case GameReason::Time: return "time";
    case GameReason::Crash: return "crash";
    case GameReason::Illegal: return "illegal";
    case GameReason::Garbage: return "garbage";
    case GameReason::Error: return "error";
  }
  return "";
}

bool GameReasonFromName(const std::string& name, GameReason* reason) {
  for (GameReason r : kReasons) {
    if (name == GameReasonName(r)) {
      *reason = r;
      return true;
    }
  }
  return false;
}

void SeatTiming::Add(int ms) {
  ++moves;
  totalMs += ms;
  maxMs = std::max(maxMs, ms);
}

void SeatTiming::Add(const SeatTiming& other) {
  moves += other.moves;
  totalMs += other.totalMs;
  maxMs = std::max(maxMs, other.maxMs);
}
