// "Vzdát" and "Nabídnout remízu" in the main window: a person resigns against the
// computer or, of two people here, the one to move does; two people agree a draw (or
// the other refuses and the game goes on). The record keeps the reason and the series
// score counts the game.
#include <gtest/gtest.h>

#include "common/TestEnvironment.h"

#include <QAction>

#include "game/CGameView.h"
#include "game/CMainFrame.h"
#include "game/GameNotes.h"
#include "platform/ChildProcess.h"
#include "records/GameRecord.h"

namespace {

class ResignAndDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    BecomeChildSubreaper();
    frame.show();
  }
  void TearDown() override { View().Shutdown(); }

  CGameView& View() { return *frame.GameView(); }
  QAction* Command(int id) { return frame.Action(id); }
  static NewGameSettings Settings(SeatKind second) {
    NewGameSettings settings;
    settings.seat1 = {SeatKind::Person, "", "Alena"};
    settings.seat2 = {second, "", second == SeatKind::Person ? "Bohous" : ""};
    return settings;
  }
  // A person's stone at (x, y), played once its report has come round the event loop.
  void Play(int x, int y) {
    ASSERT_TRUE(View().Flow().OnBoardClick(x, y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().BoardWnd().Board().GetCell(x, y) != CELL_EMPTY; }, 5000));
  }
  const SeatRecord& Score(int side) { return View().Flow().Ref().Record(side); }

  CMainFrame frame;
};

TEST_F(ResignAndDraw, APersonResigns) {
  const struct {
    const char* what;
    SeatKind second;
    int stones;  // played before "Vzdát"
    int loser;
  } cases[] = {{"against the computer, while it is to move", SeatKind::Computer, 1, SIDE_X},
               {"of two people, the one to move", SeatKind::Person, 3, SIDE_O}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedBoxes boxes{[](const MessageRequest&) { return MsgResult::No; }};  // no next game
    ASSERT_TRUE(View().StartNewGame(Settings(c.second)));
    for (int i = 0; i < c.stones; ++i) {
      if (View().Flow().PersonToMove()) Play(i, 0);
      ASSERT_TRUE(QTest::qWaitFor([&] { return View().BoardWnd().Board().StoneCount() == i + 1; }, 5000));
      if (c.second == SeatKind::Computer) break;  // its answer comes by itself
    }
    if (c.second == SeatKind::Computer) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return View().Flow().PersonToMove(); }, 5000));
    }
    ASSERT_TRUE(Command(CMainFrame::ID_GAME_RESIGN)->isEnabled());
    EXPECT_EQ(Command(CMainFrame::ID_GAME_DRAW)->isEnabled(), c.second == SeatKind::Person);
    Command(CMainFrame::ID_GAME_RESIGN)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.asked.empty(); }, 5000));
    const int winner = c.loser == SIDE_X ? SIDE_O : SIDE_X;
    EXPECT_EQ(boxes.Texts()[0], winner == SIDE_X ? "X vyhral .Chcete hrat dalsi hru ?"
                                                 : "O vyhral. Chcete hrat dalsi hru ?");
    EXPECT_EQ(frame.StatusText().toStdString(),
              ResignNote(c.loser, c.loser == SIDE_X ? "Alena" : "Bohous"));
    EXPECT_EQ(Score(winner).wins, 1);
    EXPECT_EQ(Score(c.loser).wins, 0);
    const GameRecord record = View().CurrentRecord();
    EXPECT_EQ(record.result, winner == SIDE_X ? RecordResult::XWins : RecordResult::OWins);
    EXPECT_EQ(record.reason, "resign");
    EXPECT_FALSE(View().Flow().IsRunning());
    EXPECT_FALSE(Command(CMainFrame::ID_GAME_RESIGN)->isEnabled());
  }
}

TEST_F(ResignAndDraw, TwoPeopleAgreeADrawOrPlayOn) {
  int offers = 0;
  ScriptedBoxes boxes{[&offers](const MessageRequest& request) {
    // The first offer is refused, the second taken; then no next game.
    if (request.text.find("nabízí remízu") != std::string::npos) return ++offers == 1 ? MsgResult::No : MsgResult::Yes;
    return MsgResult::No;
  }};
  ASSERT_TRUE(View().StartNewGame(Settings(SeatKind::Person)));
  Play(0, 0);
  Command(CMainFrame::ID_GAME_DRAW)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.asked.size() == 1; }, 5000));
  EXPECT_EQ(boxes.Texts()[0], DrawOfferText(SIDE_O, "Bohous", "Alena"));
  // Refused: O is still to move and plays.
  ASSERT_TRUE(QTest::qWaitFor([&] { return View().Flow().PersonToMove(); }, 5000));
  Play(1, 1);
  Command(CMainFrame::ID_GAME_DRAW)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.asked.size() == 3; }, 5000));
  EXPECT_EQ(boxes.Texts()[1], DrawOfferText(SIDE_X, "Alena", "Bohous"));
  EXPECT_EQ(boxes.Texts()[2], DrawQuestion());
  EXPECT_EQ(frame.StatusText().toStdString(), DrawAgreedNote());
  EXPECT_EQ(Score(SIDE_X).wins, 0);
  EXPECT_EQ(Score(SIDE_O).wins, 0);
  EXPECT_EQ(View().Flow().Ref().Draws(), 1);
  const GameRecord record = View().CurrentRecord();
  EXPECT_EQ(record.result, RecordResult::Draw);
  EXPECT_EQ(record.reason, "draw agreed");
  EXPECT_EQ(View().BoardWnd().Board().StoneCount(), 2);
}

}  // namespace
