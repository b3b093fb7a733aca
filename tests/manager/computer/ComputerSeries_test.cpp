// Two computer seats in the game flow: a whole series plays at once, inside the call
// that started it, and the stack stays as deep as it was for the first game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "computer/CComputerPlayer.h"
#include "game/CBoard.h"
#include "game/CGameFlow.h"
#include "platform/MessageBox.h"
#include "../ai/support/SilentFlowView.h"

namespace {

TEST(ComputerSeries, ManyGamesPlayAtOnceWithoutGrowingTheStack) {
  constexpr int kGames = 20;
  int results = 0;
  int fullBoards = 0;
  std::uintptr_t lowest = UINTPTR_MAX;
  std::uintptr_t highest = 0;
  SetMessageAnswerer([&](const MessageRequest& r) {
    const char marker = 0;
    const auto depth = reinterpret_cast<std::uintptr_t>(&marker);
    lowest = std::min(lowest, depth);
    highest = std::max(highest, depth);
    if (r.buttons == MsgButtons::Ok) {
      ++fullBoards;  // "Hraci pole je plne.Restart": play goes on
      return MsgResult::Ok;
    }
    return ++results < kGames ? MsgResult::Yes : MsgResult::No;
  });

  CBoard board;
  SilentFlowView view;
  CGameFlow flow(board, view);
  flow.SetSeats(std::make_unique<CComputerPlayer>("CPU"), std::make_unique<CComputerPlayer>("CPU"));
  flow.SetStartsRule(STARTS_ALTERNATE);
  std::srand(3);
  flow.BeginSeries();
  flow.LetCurrentMove();
  SetMessageAnswerer({});

  EXPECT_EQ(results, kGames);
  EXPECT_FALSE(flow.IsRunning());
  EXPECT_EQ(flow.FirstSeat()->m_nWins + flow.SecondSeat()->m_nWins, kGames);
  // Every game after the first would add its frames if each move or game recursed.
  EXPECT_LT(highest - lowest, 4096u) << "full boards on the way: " << fullBoards;
}

}  // namespace
