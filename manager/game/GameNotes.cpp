// Game notes (see GameNotes.h).
#include "game/GameNotes.h"

#include "core/CBoard.h"
#include "game/StatusTexts.h"
#include "referee/FailureText.h"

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
    case SeatFault::OtherRule: return "engine nehraje pravidla této hry";
  }
  return "selhání";
}

// The engine seat words what it read in short English phrases; the note is Czech, so the
// phrases it knows are said in Czech. The engine's own words (its ERROR text) are a
// field of their own and never pass through here.
struct Phrase {
  const char* english;
  const char* czech;
};
constexpr Phrase kEnginePhrases[] = {
    {"unreadable answer ", "engine odpověděl "},
    {"answer to ", "odpověď na "},
    {"a line longer than 64 KiB", "řádek delší než 64 KiB"},
    {"more than ", "víc než "},
    {" lines for one answer", " řádků jedné odpovědi"},
    {"not an executable file: ", "není spustitelný soubor: "},
};

std::string InCzech(std::string detail) {
  for (const Phrase& phrase : kEnginePhrases) {
    const std::size_t at = detail.find(phrase.english);
    if (at != std::string::npos) detail.replace(at, std::strlen(phrase.english), phrase.czech);
  }
  return detail;
}

// "limit 20 s", or in milliseconds where the limit is not whole seconds.
std::string LimitText(int ms) {
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// What the failure's fields say, in Czech; the seat's own detail after them.
std::string FailureFacts(const SeatFailure& failure) {
  std::string facts;
  if (failure.fault == SeatFault::Time && failure.limitMs >= 0)
    facts = (failure.gameTime ? "herní čas " : "limit ") + LimitText(failure.limitMs);
  if (failure.fault == SeatFault::Crash && failure.signal)
    facts = "signál " + std::to_string(*failure.signal);
  else if (failure.fault == SeatFault::Crash && failure.exitStatus)
    facts = "návratový kód " + std::to_string(*failure.exitStatus);
  if (failure.fault == SeatFault::Illegal && failure.square)
    facts = "pole " + SquareText(*failure.square) +
            (failure.squareTaken ? " je obsazené" : " je mimo desku");
  if (!failure.detail.empty())
    facts += (facts.empty() ? "" : ": ") + InCzech(failure.detail);
  if (!failure.engineText.empty())
    facts += (facts.empty() ? "" : " ") + std::string("(poslední ERROR enginu: „") +
             failure.engineText + "“)";
  return facts;
}

}  // namespace

std::string DisqualificationNote(int side, const std::string& name, const SeatFailure& failure) {
  std::string note = std::string("Hráč ") + (side == SIDE_X ? 'X' : 'O') + " (" + name +
                     ") diskvalifikován: " + FaultText(failure.fault);
  // An engine's ERROR text is its own sentence, quoted after the reason; so is what it
  // said to the game's rule.
  if (failure.fault == SeatFault::OtherRule) return note + ": „" + failure.engineText + "“";
  if (failure.fault == SeatFault::EngineError)
    return note + ": „" + (failure.engineText.empty() ? failure.detail : failure.engineText) + "“";
  const std::string facts = FailureFacts(failure);
  return facts.empty() ? note : note + " (" + facts + ")";
}

namespace {

const char* FoulText(RenjuFoul foul) {
  switch (foul) {
    case RenjuFoul::None: break;
    case RenjuFoul::Overline: return "šest a více v řadě";
    case RenjuFoul::DoubleFour: return "dvojitá čtyřka";
    case RenjuFoul::DoubleThree: return "dvojitá trojka";
  }
  return "zakázaný tah";
}

}  // namespace

std::string FoulNote(int side, const std::string& name, RenjuFoul foul, int x, int y) {
  return std::string("Hráč ") + (side == SIDE_X ? 'X' : 'O') + " (" + name +
         ") prohrál zakázaným tahem " + SquareText({x, y}) + ": " + FoulText(foul);
}

std::string ForbiddenClickNote(RenjuFoul foul, int x, int y) {
  return "Zakázaný tah " + SquareText({x, y}) + ": " + FoulText(foul);
}

std::string SeatMessageNote(const std::string& name, const std::string& text) {
  return name + ": " + text;
}

std::string SeriesEndText(int firstWins, int secondWins) {
  return "Konec série. Stav série: " + FormatScore(firstWins, secondWins);
}
