// Game notes (see GameNotes.h).
#include "game/GameNotes.h"

#include "core/CBoard.h"
#include "game/StatusTexts.h"

namespace {

const char* FaultText(SeatFault fault) {
  switch (fault) {
    case SeatFault::Time: return "vypršel časový limit";
    case SeatFault::NoAnswer: return "žádná odpověď";
    case SeatFault::Unreadable: return "nečitelná odpověď";
    case SeatFault::Illegal: return "neplatné pole";
    case SeatFault::Crash: return "program havaroval";
    case SeatFault::EngineError: return "chyba enginu";
    case SeatFault::CannotStart: return "program nelze spustit";
    case SeatFault::FileError: return "chyba výměnného souboru";
  }
  return "selhání";
}

}  // namespace

std::string DisqualificationNote(int side, const std::string& name, const SeatFailure& failure) {
  std::string note = std::string("Hráč ") + (side == SIDE_X ? 'X' : 'O') + " (" + name +
                     ") diskvalifikován: " + FaultText(failure.fault);
  if (!failure.detail.empty()) note += " (" + failure.detail + ")";
  return note;
}

SeatFailure RefusedSquare(int x, int y, bool onBoard) {
  const std::string square = std::to_string(x) + "," + std::to_string(y);
  return SeatFailure{SeatFault::Illegal,
                     onBoard ? "pole " + square + " je obsazené" : "pole " + square + " je mimo desku",
                     {}, {}};
}

std::string SeatMessageNote(const std::string& name, const std::string& text) {
  return name + ": " + text;
}

std::string SeriesEndText(int firstWins, int secondWins) {
  return "Konec série. Stav série: " + FormatScore(firstWins, secondWins);
}
