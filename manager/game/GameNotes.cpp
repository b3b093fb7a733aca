// Game notes (see GameNotes.h).
#include "game/GameNotes.h"

#include "core/CBoard.h"
#include "game/StatusTexts.h"

#include <cstring>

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

// The engine seat words its details in short English phrases; the note is Czech, so the
// phrases it knows are said in Czech (numbers, squares and the engine's own words stay).
struct Phrase {
  const char* english;
  const char* czech;
};
constexpr Phrase kEnginePhrases[] = {
    {"no answer within ", "bez odpovědi do "},
    {"exit status ", "návratový kód "},
    {"signal ", "signál "},
    {"unreadable answer ", "engine odpověděl "},
    {"answer to ", "odpověď na "},
    {"a line longer than 64 KiB", "řádek delší než 64 KiB"},
    {"more than ", "víc než "},
    {" lines for one answer", " řádků jedné odpovědi"},
    {"not an executable file: ", "není spustitelný soubor: "},
    {" is off the board", " je mimo desku"},
    {" is taken", " je obsazené"},
    {"square ", "pole "},
    {" (last ERROR: ", " (poslední ERROR enginu: "},
};

std::string InCzech(std::string detail) {
  for (const Phrase& phrase : kEnginePhrases) {
    const std::size_t at = detail.find(phrase.english);
    if (at != std::string::npos) detail.replace(at, std::strlen(phrase.english), phrase.czech);
  }
  return detail;
}

}  // namespace

std::string DisqualificationNote(int side, const std::string& name, const SeatFailure& failure) {
  std::string note = std::string("Hráč ") + (side == SIDE_X ? 'X' : 'O') + " (" + name +
                     ") diskvalifikován: " + FaultText(failure.fault);
  if (failure.detail.empty()) return note;
  // An engine's ERROR text is its own sentence, quoted after the reason.
  if (failure.fault == SeatFault::EngineError) return note + ": „" + failure.detail + "“";
  return note + " (" + InCzech(failure.detail) + ")";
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
