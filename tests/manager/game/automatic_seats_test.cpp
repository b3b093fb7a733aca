// Automatic seats in the game window: chains of moves played from the event loop,
// without the stack growing, disqualification and what follows it, and the window
// staying alive (timers, stopping the series) while a seat thinks.
#include "support/GameTestSupport.h"

#include "computer/CComputerPlayer.h"
#include "core/CHumanPlayer.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// The computer seat, noting how deep the stack is whenever it is given the turn.
class MeasuredComputer : public CComputerPlayer {
 public:
  using CComputerPlayer::CComputerPlayer;
  void StartTurn(const CBoard& board, int side, const TurnLimits& limits) override {
    NoteStackDepth(&lowestStack, &highestStack);
    ++moves;
    CComputerPlayer::StartTurn(board, side, limits);
  }
  int moves = 0;
  std::uintptr_t lowestStack = UINTPTR_MAX;
  std::uintptr_t highestStack = 0;
};

// Plays, in reading order, the next empty square of the side's colour in a
// pattern without five in any direction: rows run XXOO, columns XOXO, and both
// diagonals at most two alike. Each colour has half the squares of a board whose
// width is a multiple of 4, so the board always runs full without a winner.
class NoFivePattern {
 public:
  bool operator()(const CBoard& board, int side, int* x, int* y) {
    if (board.StoneCount() <= 1) m_next = 0;  // a fresh board
    for (; m_next < board.Width() * board.Height(); ++m_next) {
      const int column = m_next % board.Width();
      const int row = m_next / board.Width();
      const int colour = (column + 2 * row) % 4 < 2 ? SIDE_X : SIDE_O;
      if (colour == side && board.GetCell(column, row) == CELL_EMPTY) {
        *x = column;
        *y = row;
        return false;
      }
    }
    return true;
  }

 private:
  int m_next = 0;
};

// How far apart the stack may be at two turns: a frame or so, where a call per move would
// grow it by hundreds of kilobytes over a series. Frames under the address sanitizer are
// several times larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uintptr_t kFrameSlack = 16384;
#else
constexpr std::uintptr_t kFrameSlack = 4096;
#endif

NewGameSettings Settings(int startsRule, int width = 20, int height = 20) {
  NewGameSettings s;
  s.startsRule = startsRule;
  s.width = width;
  s.height = height;
  return s;
}

class AutomaticSeatsTest : public ::testing::Test {
 protected:
  void SetUp() override { ShowView(view); }
  TempWorkDir dir;
  ScriptedBoxes boxes;
  CGameView view;
};

TEST_F(AutomaticSeatsTest, ComputerAgainstComputerPlaysAWholeSeriesOnAFlatStack) {
  auto first = std::make_unique<MeasuredComputer>("CPU");
  auto second = std::make_unique<MeasuredComputer>("CPU");
  MeasuredComputer* x = first.get();
  MeasuredComputer* o = second.get();
  constexpr int kGames = 12;
  int questions = 0;
  boxes.answer = [&](const MessageRequest& request) {
    if (request.buttons == MsgButtons::Ok) return MsgResult::Ok;
    return ++questions < kGames ? MsgResult::Yes : MsgResult::No;
  };
  ASSERT_TRUE(view.StartSeries(std::move(first), std::move(second), Settings(STARTS_LOSER)));
  // The call only starts the first turn; the moves come from the event loop.
  EXPECT_TRUE(view.BoardWnd().Board().IsEmpty());
  // However slow the machine, the series goes on while moves keep coming.
  ASSERT_TRUE(WaitWhileProgressing([&] { return !view.Flow().IsRunning(); },
                                   [&] { return x->moves + o->moves; }));

  EXPECT_EQ(questions, kGames);
  EXPECT_FALSE(view.Flow().IsRunning());
  const int xWins = view.Flow().RecordOf(x).wins;
  const int oWins = view.Flow().RecordOf(o).wins;
  EXPECT_EQ(xWins + oWins, kGames);
  EXPECT_EQ(PanelTextAt(view, 450, 195), std::to_string(xWins) + " : " + std::to_string(oWins));
  EXPECT_GT(x->moves + o->moves, kGames * 9);
  // Every move was asked for from the same depth of the stack, give or take a frame.
  EXPECT_LT(std::max(x->highestStack, o->highestStack) - std::min(x->lowestStack, o->lowestStack),
            kFrameSlack);
  // The last game's moves are in the list, in the order of play.
  ASSERT_GT(view.MoveList().count(), 0);
  EXPECT_EQ(view.MoveList().item(0)->text().left(4).toStdString(), "  1.");
}

TEST_F(AutomaticSeatsTest, FullBoardRestartsInAChainDoNotGrowTheStack) {
  // A board filled three times over: 1200 moves in one series, where a call per
  // move would have grown the stack by hundreds of kilobytes.
  constexpr int kFills = 3;
  int restarts = 0;
  auto first = std::make_unique<ScriptedSeat>("A", NoFivePattern());
  auto second = std::make_unique<ScriptedSeat>("B", NoFivePattern());
  ScriptedSeat* a = first.get();
  ScriptedSeat* b = second.get();
  boxes.answer = [&](const MessageRequest& request) {
    EXPECT_EQ(request.text, "Hraci pole je plne.Restart");  // O fills the last square
    if (++restarts == kFills) view.Flow().Stop();
    return MsgResult::Ok;
  };
  ASSERT_TRUE(view.StartSeries(std::move(first), std::move(second), Settings(STARTS_FIRST, 20, 20)));
  ASSERT_TRUE(WaitForSeriesEnd(view));
  EXPECT_EQ(restarts, kFills);
  EXPECT_EQ(a->moves + b->moves, kFills * 20 * 20);
  // Stopping the series ended both seats' series.
  EXPECT_EQ(a->seriesEnds, 1);
  EXPECT_EQ(b->seriesEnds, 1);
  EXPECT_LT(std::max(a->highestStack, b->highestStack) - std::min(a->lowestStack, b->lowestStack),
            kFrameSlack);
  EXPECT_EQ(PanelTextAt(view, 450, 195), "0 : 0");
  // Each restart began the list anew: it holds the last board's lines.
  EXPECT_EQ(view.MoveList().count(), 20 * 20);
}

TEST_F(AutomaticSeatsTest, FailedFirstSeatIsDisqualifiedAndTheRuleNamesTheNextStarter) {
  int calls = 0;
  // Fails its first move, then plays normally.
  auto failing = std::make_unique<ScriptedSeat>("AI", [&](const CBoard& board, int side, int* x, int* y) {
    return ++calls == 1 ? true : FirstEmptySquare(board, side, x, y);
  });
  auto person = std::make_unique<CHumanPlayer>("Hráč2");
  CPlayer* first = failing.get();
  CPlayer* second = person.get();
  std::string scoreWhenAsked;
  boxes.answer = [&](const MessageRequest&) {
    scoreWhenAsked = PanelTextAt(view, 450, 195);
    return MsgResult::Yes;
  };
  ASSERT_TRUE(view.StartSeries(std::move(failing), std::move(person), Settings(STARTS_LOSER)));
  ASSERT_TRUE(WaitUntil([&] { return view.BoardWnd().Board().StoneCount() == 1; }));

  ASSERT_GE(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "Hrac X byl diskvalifikovan.O vyhral chcete hrat dalsi hru ?");
  EXPECT_EQ(boxes.asked[0].caption, "Chyba");
  EXPECT_EQ(boxes.asked[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(scoreWhenAsked, "0 : 1");
  EXPECT_EQ(view.Flow().RecordOf(second).wins, 1);
  // Rule 2: the disqualified seat starts; it played its move at once and now the
  // person is to move.
  EXPECT_EQ(view.Flow().Starter(), first);
  EXPECT_EQ(view.BoardWnd().Board().StoneCount(), 1);
  EXPECT_EQ(view.BoardWnd().Board().GetCell(0, 0), SIDE_X);
  EXPECT_EQ(view.Flow().Current(), second);
  EXPECT_EQ(view.MoveList().count(), 1);
}

TEST_F(AutomaticSeatsTest, AnAnswerTheBoardRefusesDisqualifiesAndNoEndsTheSeries) {
  auto person = std::make_unique<CHumanPlayer>("Hráč1");
  auto offBoard = std::make_unique<ScriptedSeat>("AI", [](const CBoard&, int, int* x, int* y) {
    *x = 666;
    *y = 3;
    return false;
  });
  ASSERT_TRUE(view.StartSeries(std::move(person), std::move(offBoard), Settings(STARTS_ALTERNATE)));
  ClickSquare(view, 4, 4);
  ASSERT_TRUE(WaitForSeriesEnd(view));
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "Hrac O byl diskvalifikovan.X vyhral chcete hrat dalsi hru ?");
  EXPECT_EQ(boxes.asked[0].caption, "Chyba");
  // Answered No: the series has ended, the position stays, clicks do nothing.
  EXPECT_FALSE(view.Flow().IsRunning());
  EXPECT_EQ(PanelTextAt(view, 450, 195), "1 : 0");
  EXPECT_EQ(view.BoardWnd().Board().StoneCount(), 1);
  ClickSquare(view, 5, 5);
  EXPECT_EQ(view.BoardWnd().Board().StoneCount(), 1);
}

TEST_F(AutomaticSeatsTest, APersonsClickIsAnsweredByTheComputer) {
  auto person = std::make_unique<CHumanPlayer>("Hráč1");
  auto cpu = std::make_unique<CComputerPlayer>("CPU");
  ASSERT_TRUE(view.StartSeries(std::move(person), std::move(cpu), Settings(STARTS_ALTERNATE)));
  ClickSquare(view, 9, 9);
  ASSERT_TRUE(WaitUntil([&] { return view.BoardWnd().Board().StoneCount() == 2; }));
  EXPECT_EQ(view.TurnMarkerSide(), SIDE_X);
  EXPECT_EQ(view.MoveList().count(), 2);
  // The computer's square is taken by O, next to the person's stone.
  int found = 0;
  for (int x = 8; x <= 10; ++x)
    for (int y = 8; y <= 10; ++y) found += view.BoardWnd().Board().GetCell(x, y) == SIDE_O;
  EXPECT_EQ(found, 1);
  // A click on a taken square changes nothing.
  ClickSquare(view, 9, 9);
  EXPECT_EQ(view.BoardWnd().Board().StoneCount(), 2);
}

// Every turn is told the move limit, the game time and what is left of it for the seat
// to move; the next game counts its time afresh, and a game time of 0 is none.
TEST_F(AutomaticSeatsTest, TurnsAreToldTheGameTimeAndWhatIsLeftOfIt) {
  std::vector<TurnLimits> told;
  auto chooser = [&](const CBoard& board, int side, int* x, int* y) {
    return FirstEmptySquare(board, side, x, y);
  };
  auto first = std::make_unique<ScriptedSeat>("A", chooser);
  auto second = std::make_unique<ScriptedSeat>("B", chooser);
  ScriptedSeat* a = first.get();
  NewGameSettings settings = Settings(STARTS_FIRST);
  settings.aiLimit = true;
  settings.aiSeconds = 3;
  settings.gameSeconds = 60;
  settings.games = 2;
  ASSERT_TRUE(view.StartSeries(std::move(first), std::move(second), settings));
  ASSERT_TRUE(WaitUntil([&] {
    if (a->moves > static_cast<int>(told.size())) told.push_back(a->lastLimits);
    return !view.Flow().IsRunning();
  }));
  ASSERT_FALSE(told.empty());
  for (const TurnLimits& limits : told) {
    EXPECT_EQ(limits.turnMs, 3000);
    EXPECT_EQ(limits.gameMs, 60000);
    // A's clock has run a few moments at most, in either game.
    EXPECT_GT(limits.timeLeftMs, 50000);
    EXPECT_LE(limits.timeLeftMs, 60000);
  }

  auto none = std::make_unique<ScriptedSeat>("C", chooser);
  ScriptedSeat* c = none.get();
  settings.gameSeconds = 0;
  ASSERT_TRUE(view.StartSeries(std::move(none), std::make_unique<ScriptedSeat>("D", chooser), settings));
  ASSERT_TRUE(WaitUntil([&] { return c->moves > 0; }));
  EXPECT_EQ(c->lastLimits.gameMs, NO_TIME_LIMIT);
  EXPECT_EQ(c->lastLimits.timeLeftMs, NO_TIME_LIMIT);
  view.OnStopSeries();
}

}  // namespace
