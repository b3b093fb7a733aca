// What the opening rule asks of the players, step by step, and whether an answer does
// what was asked. The players here are the first player (the one who opens: today's
// starter) and the second; the colours are black (the side that moves first) and white.
// The rule knows no seat and no clock: the referee maps players to seats and seats to
// the stones' symbols on its board.
//
// A request is one of three kinds: one stone (an ordinary turn), several stones of given
// colours in order, or a choice among offered options. Once the opening phase is over
// every request is one stone of the colour to move, from the player holding it: "none"
// is in that state from the start, so it asks exactly what the game always asked.
#pragma once

#include <vector>

#include "core/CBoard.h"
#include "core/SeatAction.h"
#include "rules/OpeningRuleKind.h"

// Why an answer was refused.
enum class ActionRefusal {
  None,
  WrongKind,    // stones where a choice was asked, or the other way round
  NotOffered,   // a choice that is not among the options
  StoneCount,   // more or fewer stones than asked (or than the option carries)
  WrongColour,  // a stone of another colour than asked at its place
  BadSquare,    // off the board, taken, or given twice in the answer
  OutOfTurn,    // from the player who was not asked (the referee's check)
};

// "wrong kind of answer", "choice not offered", ...: for messages and records.
const char* ActionRefusalText(ActionRefusal refusal);
// "take black", "take white", "place two".
const char* OpeningOptionName(OpeningOption option);

class OpeningRule {
 public:
  explicit OpeningRule(OpeningRuleKind kind = OpeningRuleKind::None);

  OpeningRuleKind Kind() const { return m_kind; }
  // Back to the start of a game.
  void Reset();
  // The opening is over (a game taken up from stones already placed): plain stones,
  // black with the first player.
  void SkipOpening();
  // What is asked now, with stoneCount stones on the board.
  ActionRequest Request(int stoneCount) const;
  // The same into *request, whose lists keep their room (asked once a move).
  void FillRequest(int stoneCount, ActionRequest* request) const;
  // Checks the answer of the player asked against the request and board (the stones
  // already placed, none of action's yet); when accepted the rule moves on (the caller
  // places the stones). Nothing changes on a refusal.
  ActionRefusal Take(const SeatAction& action, const CBoard& board);
  // Moves on by an answer already judged (a saved game's step): player gave action.
  void Advance(const SeatAction& action, int player);
  // The player who plays black (the first player until a choice says otherwise).
  int BlackPlayer() const { return m_blackPlayer; }
  // True while requests other than a plain stone may still come.
  bool InOpening() const { return m_phase != Phase::Played; }

 private:
  enum class Phase { ThreeStones, ChoiceAfterThree, ChoiceAfterFive, Played };

  ActionRefusal CheckStones(const std::vector<PlacedStone>& stones, const CBoard& board) const;

  OpeningRuleKind m_kind;
  Phase m_phase = Phase::Played;
  int m_blackPlayer = kFirstPlayer;
};
