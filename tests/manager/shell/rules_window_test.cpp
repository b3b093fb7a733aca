// The rules in the main window: under renju a person playing Black sees the forbidden
// points marked (the judge's own squares) and a click on one is refused with a note in
// the status bar; an engine that plays one loses by foul with the reason there; an
// engine that plays on by a rule of its own is stopped before its first stone; the
// panel names the rule, and a saved game keeps it through "Otevřít partii…" and
// "Pokračovat odsud".
#include <gtest/gtest.h>

#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <fstream>

#include "../dialogs/support/dialog_script.h"
#include "core/CHumanPlayer.h"
#include "game/CGameView.h"
#include "game/CMainFrame.h"
#include "platform/ChildProcess.h"
#include "records/GameRecord.h"
#include "rules/GameRule.h"

namespace {

class RulesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BecomeChildSubreaper();
    frame.show();
  }
  void TearDown() override { View().Shutdown(); }

  CGameView& View() { return *frame.GameView(); }
  std::string Status() { return frame.StatusText().toStdString(); }
  // The panel's text after "Tahy:", where the rule is named.
  std::string RuleShown() {
    for (const PanelText& t : View().PanelTexts())
      if (t.pos == QPoint(495, 215)) return t.text.toStdString();
    return "";
  }

  // A renju series of two people on 15 x 15.
  static NewGameSettings People(RuleKind rule) {
    NewGameSettings settings;
    settings.seat1 = {SeatKind::Person, "", "Alena"};
    settings.seat2 = {SeatKind::Person, "", "Bohous"};
    settings.width = settings.height = 15;
    settings.rule = rule;
    return settings;
  }
  // Clicks the middle of square (x, y) of the board window, as a person would, and lets
  // the move be played.
  void Click(int x, int y) {
    CBoardWnd& board = View().BoardWnd();
    const BoardGeometry g = board.Geometry();
    const int half = g.SquareSize() / 2;
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier,
                      QPoint(g.SquareStart(x) + half, g.SquareStart(y) + half));
    QCoreApplication::processEvents();
  }
  // Copies the scripted engine to engines/name with these orders.
  static void AddEngine(const std::string& name, const std::string& script) {
    QDir().mkpath("engines");
    const QString path = QString::fromStdString("engines/" + name);
    ASSERT_TRUE(QFile::copy(SCRIPTED_ENGINE_PATH, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::ofstream("engines/" + name + ".script") << "name=" << name << "-engine " << script;
  }
  static NewGameSettings Engines(const std::string& first, const std::string& second, RuleKind rule) {
    NewGameSettings settings;
    settings.seat1 = {SeatKind::Engine, first, ""};
    settings.seat2 = {SeatKind::Engine, second, ""};
    settings.width = settings.height = 15;
    settings.aiLimit = true;
    settings.aiSeconds = 5;
    settings.games = 1;
    settings.rule = rule;
    return settings;
  }

  PlayFolder folder;
  ScriptedBoxes boxes;
  CMainFrame frame;
};

TEST_F(RulesWindow, APersonPlayingBlackSeesTheForbiddenPointsAndCannotPlayThem) {
  ASSERT_TRUE(View().StartNewGame(People(RuleKind::Renju)));
  EXPECT_EQ(RuleShown(), "Pravidla: renju");
  // X builds a row and a column that meet at 7,7; O plays down column 0.
  const Square moves[] = {{7, 5}, {0, 0}, {7, 6}, {0, 2}, {5, 7}, {0, 4}, {6, 7}, {0, 6}};
  for (const Square& move : moves) Click(move.x, move.y);
  const CBoard& board = View().BoardWnd().Board();
  ASSERT_EQ(board.StoneCount(), 8);
  // Black to move: 7,7 would be a double three, and the judge finds no other point.
  EXPECT_EQ(View().BoardWnd().ForbiddenMarks(), (std::vector<Square>{{7, 7}}));
  EXPECT_EQ(View().BoardWnd().ForbiddenMarks(), RenjuForbiddenSquares(board, SIDE_X));
  Click(7, 7);
  EXPECT_EQ(board.StoneCount(), 8);
  EXPECT_EQ(Status(), "Zakázaný tah 7,7: dvojitá trojka");
  EXPECT_TRUE(View().Flow().IsRunning());
  EXPECT_TRUE(boxes.asked.empty());
  // Another square is played; White is never restricted.
  Click(12, 12);
  ASSERT_EQ(board.StoneCount(), 9);
  EXPECT_TRUE(View().BoardWnd().ForbiddenMarks().empty());
  // The mark comes back for Black, and goes once the series ends.
  Click(0, 8);
  EXPECT_EQ(View().BoardWnd().ForbiddenMarks(), (std::vector<Square>{{7, 7}}));
  View().OnStopSeries();
  EXPECT_TRUE(View().BoardWnd().ForbiddenMarks().empty());
}

TEST_F(RulesWindow, UnderFreestyleTheSameLineHasNoMarksAndIsPlayed) {
  ASSERT_TRUE(View().StartNewGame(People(RuleKind::Freestyle)));
  EXPECT_EQ(RuleShown(), "");  // five or more goes unsaid
  const Square moves[] = {{7, 5}, {0, 0}, {7, 6}, {0, 2}, {5, 7}, {0, 4}, {6, 7}, {0, 6}, {7, 7}};
  for (const Square& move : moves) {
    EXPECT_TRUE(View().BoardWnd().ForbiddenMarks().empty());
    Click(move.x, move.y);
  }
  EXPECT_EQ(View().BoardWnd().Board().StoneCount(), 9);
}

TEST_F(RulesWindow, AnEngineThatPlaysAForbiddenPointLosesByFoul) {
  AddEngine("alpha", "play=7,5/7,6/5,7/6,7/7,7");
  AddEngine("beta", "play=0,0/0,2/0,4/0,6/0,8");
  ASSERT_TRUE(View().StartNewGame(Engines("alpha", "beta", RuleKind::Renju)));
  ASSERT_TRUE(WaitUntil([&] { return !View().Flow().IsRunning(); }));
  EXPECT_EQ(Status(), "Hráč X (alpha-engine) prohrál zakázaným tahem 7,7: dvojitá trojka");
  const GameResult& result = View().Flow().Ref().LastResult();
  EXPECT_EQ(result.reason, GameReason::Foul);
  EXPECT_EQ(result.winnerSide, SIDE_O);
  EXPECT_EQ(View().BoardWnd().Board().StoneCount(), 9);
  // The saved game names the rule and the foul.
  const GameRecord record = View().CurrentRecord();
  EXPECT_EQ(record.rule, RuleKind::Renju);
  EXPECT_EQ(record.reason, "foul");
  EXPECT_EQ(record.result, RecordResult::OWins);
  EXPECT_NE(ReadFile("engines/alpha.log").find("INFO rule 4"), std::string::npos);
}

TEST_F(RulesWindow, AnEngineOfItsOwnRuleIsStoppedBeforeItsFirstStone) {
  AddEngine("alpha", "rulemessage=1");
  AddEngine("beta", "");
  ASSERT_TRUE(View().StartNewGame(Engines("alpha", "beta", RuleKind::Standard)));
  ASSERT_TRUE(WaitUntil([&] { return !View().Flow().IsRunning(); }));
  EXPECT_EQ(Status(), "Hráč X (alpha-engine) diskvalifikován: engine nehraje pravidla této hry: "
                      "„plays five or more only“");
  EXPECT_TRUE(View().BoardWnd().Board().IsEmpty());
}

// A saved renju game is opened under its rule, shown with it, and played on under it
// whatever the dialog holds; the computer cannot continue it.
TEST_F(RulesWindow, ASavedGameKeepsItsRule) {
  ASSERT_TRUE(View().StartNewGame(People(RuleKind::Renju)));
  for (const Square& move : {Square{7, 5}, Square{0, 0}, Square{7, 6}, Square{0, 2}}) Click(move.x, move.y);
  const std::string text = WriteGameRecord(View().CurrentRecord());
  EXPECT_NE(text.find("Board: 15 x 15\nRule: renju\n"), std::string::npos) << text;
  View().OnStopSeries();

  ASSERT_TRUE(View().OpenGameText(text, QStringLiteral("renju.txt")));
  EXPECT_EQ(RuleShown(), "Pravidla: renju");
  NewGameSettings computer = People(RuleKind::Freestyle);
  computer.seat2 = {SeatKind::Computer, "", ""};
  EXPECT_FALSE(View().ContinueFromShown(computer));
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text,
            "Pocitac a AI se soubory hraji jen pet a vice v rade,s pravidly standard a renju muze "
            "hrat jen clovek nebo engine");

  ASSERT_TRUE(View().ContinueFromShown(People(RuleKind::Freestyle)));
  EXPECT_EQ(View().Flow().Ref().Settings().rule, RuleKind::Renju);
  EXPECT_EQ(View().BoardWnd().Board().StoneCount(), 4);
  Click(5, 7);
  Click(0, 4);
  Click(6, 7);
  Click(0, 6);
  EXPECT_EQ(View().BoardWnd().ForbiddenMarks(), (std::vector<Square>{{7, 7}}));
}

}  // namespace
