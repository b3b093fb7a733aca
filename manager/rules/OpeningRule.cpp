// The opening rules' requests and checks (see OpeningRule.h).
#include "rules/OpeningRule.h"

#include <algorithm>

namespace {

int OtherPlayer(int player) { return 1 - player; }

}  // namespace

const char* ActionRefusalText(ActionRefusal refusal) {
  switch (refusal) {
    case ActionRefusal::None: return "accepted";
    case ActionRefusal::WrongKind: return "not the kind of answer asked";
    case ActionRefusal::NotOffered: return "a choice that was not offered";
    case ActionRefusal::StoneCount: return "not the number of stones asked";
    case ActionRefusal::WrongColour: return "a stone of the wrong colour";
    case ActionRefusal::BadSquare: return "a square off the board or taken";
    case ActionRefusal::OutOfTurn: return "an answer out of turn";
  }
  return "refused";
}

const char* OpeningOptionName(OpeningOption option) {
  switch (option) {
    case OpeningOption::TakeBlack: return "take black";
    case OpeningOption::TakeWhite: return "take white";
    case OpeningOption::PlaceTwo: return "place two";
  }
  return "";
}

OpeningRule::OpeningRule(OpeningRuleKind kind) : m_kind(kind) { Reset(); }

void OpeningRule::Reset() {
  m_phase = m_kind == OpeningRuleKind::None ? Phase::Played : Phase::ThreeStones;
  m_blackPlayer = kFirstPlayer;
}

void OpeningRule::SkipOpening() {
  m_phase = Phase::Played;
  m_blackPlayer = kFirstPlayer;
}

ActionRequest OpeningRule::Request(int stoneCount) const {
  ActionRequest request;
  FillRequest(stoneCount, &request);
  return request;
}

void OpeningRule::FillRequest(int stoneCount, ActionRequest* request) const {
  request->colours.clear();
  request->options.clear();
  switch (m_phase) {
    case Phase::ThreeStones:
      request->kind = ActionKind::Stones;
      request->player = kFirstPlayer;
      request->colours.assign({StoneColour::Black, StoneColour::White, StoneColour::Black});
      return;
    case Phase::ChoiceAfterThree:
      request->kind = ActionKind::Choice;
      request->player = kSecondPlayer;
      request->options.assign({OpeningOption::TakeBlack, OpeningOption::TakeWhite});
      if (m_kind == OpeningRuleKind::Swap2) request->options.push_back(OpeningOption::PlaceTwo);
      return;
    case Phase::ChoiceAfterFive:
      request->kind = ActionKind::Choice;
      request->player = kFirstPlayer;
      request->options.assign({OpeningOption::TakeBlack, OpeningOption::TakeWhite});
      return;
    case Phase::Played:
      break;
  }
  const StoneColour colour = ColourAfter(stoneCount);
  request->kind = ActionKind::Stone;
  request->player = colour == StoneColour::Black ? m_blackPlayer : OtherPlayer(m_blackPlayer);
  request->colours.push_back(colour);
}

ActionRefusal OpeningRule::CheckStones(const std::vector<PlacedStone>& stones, const CBoard& board) const {
  int count = board.StoneCount();
  for (std::size_t i = 0; i < stones.size(); ++i) {
    const PlacedStone& stone = stones[i];
    const Square& square = stone.square;
    const bool onBoard = square.x >= 0 && square.y >= 0 && square.x < board.Width() && square.y < board.Height();
    const bool repeated = std::any_of(stones.begin(), stones.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const PlacedStone& before) { return before.square == square; });
    if (!onBoard || board.GetCell(square.x, square.y) != CELL_EMPTY || repeated) return ActionRefusal::BadSquare;
    if (stone.colour != ColourAfter(count++)) return ActionRefusal::WrongColour;
  }
  return ActionRefusal::None;
}

ActionRefusal OpeningRule::Take(const SeatAction& action, const CBoard& board) {
  // After the opening every answer is one stone, of the colour the count gives (the
  // request needs no building for that: this is every move of a game).
  if (m_phase == Phase::Played) {
    if (action.kind != ActionKind::Stone) return ActionRefusal::WrongKind;
    if (action.stones.size() != 1) return ActionRefusal::StoneCount;
    return CheckStones(action.stones, board);
  }
  const ActionRequest request = Request(board.StoneCount());
  if (action.kind != request.kind) return ActionRefusal::WrongKind;
  if (request.kind != ActionKind::Choice) {
    if (action.stones.size() != request.colours.size()) return ActionRefusal::StoneCount;
    if (const ActionRefusal refusal = CheckStones(action.stones, board); refusal != ActionRefusal::None)
      return refusal;
    Advance(action, request.player);
    return ActionRefusal::None;
  }
  if (std::find(request.options.begin(), request.options.end(), action.option) == request.options.end())
    return ActionRefusal::NotOffered;
  const std::size_t stones = action.stones.size();
  const bool countFits = action.option == OpeningOption::TakeBlack   ? stones == 0
                         : action.option == OpeningOption::TakeWhite ? stones <= 1
                                                                     : stones == 2;
  if (!countFits) return ActionRefusal::StoneCount;
  if (const ActionRefusal refusal = CheckStones(action.stones, board); refusal != ActionRefusal::None)
    return refusal;
  Advance(action, request.player);
  return ActionRefusal::None;
}

void OpeningRule::Advance(const SeatAction& action, int player) {
  if (action.kind != ActionKind::Choice) {
    if (m_phase == Phase::ThreeStones) m_phase = Phase::ChoiceAfterThree;
    return;
  }
  switch (action.option) {
    case OpeningOption::TakeBlack:
      m_blackPlayer = player;
      m_phase = Phase::Played;
      break;
    case OpeningOption::TakeWhite:
      m_blackPlayer = OtherPlayer(player);
      m_phase = Phase::Played;
      break;
    case OpeningOption::PlaceTwo:
      m_phase = Phase::ChoiceAfterFive;
      break;
  }
}
