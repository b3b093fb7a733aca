// What two managers agree on before and between the games of a network series, carried
// in records of the kind NET_AGREE as short ASCII texts. A manager that does not know
// the kind drops those records (it reads only hellos, moves and chat lines), so the
// other side tells an older peer by a hello that came without terms before it.
//  - "terms rule=R width=W height=H starts=S games=G opening=O": what this manager plays
//    (sent by both before their hello; the server's holds);
//  - "accept" / "differs WHAT": the client takes the server's terms, or cannot (WHAT is
//    a word: rule, size, opening, starts, games, seats);
//  - "ready N": the client's user wants game N (N from 2 on);
//  - "start N SIDE": the server starts game N with SIDE (x or o) to move; the client
//    starts it as it arrives, so both clocks start at one moment;
//  - "stop series", "stop move X Y taken|off|turn": the sender ended the series (its
//    user stopped it, or it refused the peer's move at X,Y);
//  - "end N x|o|none REASON": game N ended at the sender without a stone crossing the
//    wire (a seat there out of time or failed, disqualified, resigned): the winner's
//    side (none: drawn) and the reason's name ("time", "resign", ...); the other side
//    ends it alike.
// Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "referee/GameReason.h"
#include "rules/RuleKind.h"

inline constexpr const char* kNoOpening = "none";

struct NetTerms {
  RuleKind rule = RuleKind::Freestyle;
  int width = 20;
  int height = 20;
  int starts = 1;  // the New game dialog's who-starts index, 0 to 3
  int games = 0;   // 0: the users are asked after every game
  std::string opening = kNoOpening;

  bool operator==(const NetTerms&) const = default;
};

// Why a peer's move was refused.
enum class MoveRefusal { Taken, OffBoard, OutOfTurn };

struct NetAgreement {
  enum class Kind { Terms, Accept, Differs, Ready, Start, StopSeries, StopMove, EndGame };
  Kind kind = Kind::Terms;
  NetTerms terms{};       // Terms
  std::string differs{};  // Differs: the word of what differs
  int game = 0;           // Ready, Start, EndGame
  int side = 0;           // Start: SIDE_X or SIDE_O; EndGame: the winner's, or 0 (drawn)
  GameReason reason = GameReason::Draw;  // EndGame
  int x = 0, y = 0;       // StopMove
  MoveRefusal refusal = MoveRefusal::Taken;  // StopMove
};

std::string AgreementText(const NetAgreement& agreement);
// The agreement a text holds; none for a text this manager cannot read (a later
// manager's, or a broken one).
std::optional<NetAgreement> ParseAgreement(std::string_view text);

// The first word of what makes theirs differ from ours ("rule", "size", "opening",
// "starts", "games"), or empty when they are the same.
std::string FirstDifference(const NetTerms& ours, const NetTerms& theirs);
