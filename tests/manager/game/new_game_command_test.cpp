// The New game command through the real New game dialog, clicked as a person
// clicks it: cancelled, confirmed with a computer seat, and a network seat whose
// connection is abandoned.
#include "support/GameTestSupport.h"

#include "dialogs/CNewGameDlg.h"
#include "dialogs/control_id.h"
#include "net/CChatDlg.h"
#include "net/CConnectDlg.h"
#include "net/CNetSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class NewGameCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ShowView(view); }
  TempWorkDir dir;
  ScriptedBoxes boxes;
  CGameView view;
};

TEST_F(NewGameCommandTest, CancelledDialogLeavesTheGameAsItWas) {
  NewGameSettings settings;
  settings.seat1.name = "Anna";
  ASSERT_TRUE(view.StartNewGame(settings));
  ClickSquare(view, 7, 7);
  WhenShown<CNewGameDlg>([](CNewGameDlg* dlg) {
    Click(dlg, CNewGameDlg::IDC_KIND1_COMPUTER);  // changed, then thrown away
    Click(dlg, IDCANCEL);
  });
  view.OnNewGame();
  EXPECT_TRUE(view.Flow().IsRunning());
  EXPECT_EQ(view.BoardWnd().Board().GetCell(7, 7), SIDE_X);
  EXPECT_EQ(view.MoveList().count(), 1);
  EXPECT_EQ(PanelTextAt(view, 475, 3), "Anna");
  EXPECT_EQ(view.TurnMarkerSide(), SIDE_O);
  ClickSquare(view, 8, 8);  // the game goes on
  EXPECT_EQ(view.BoardWnd().Board().GetCell(8, 8), SIDE_O);
  // The one box: whether to save the moves before the dialog.
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].text, "Partie není uložena. Chcete ji uložit?");
}

TEST_F(NewGameCommandTest, PresetsStartPersonAgainstPersonAndAComputerSeatMoves) {
  WhenShown<CNewGameDlg>([](CNewGameDlg* dlg) {
    EXPECT_EQ(FindControl<QLineEdit>(dlg, CNewGameDlg::IDC_NAME1)->text().toStdString(), "Hráč1");
    EXPECT_EQ(FindControl<QLineEdit>(dlg, CNewGameDlg::IDC_WIDTH)->text().toStdString(), "20");
    Click(dlg, CNewGameDlg::IDC_KIND1_COMPUTER);
    Click(dlg, IDOK);
  });
  view.OnNewGame();
  ASSERT_TRUE(view.Flow().IsRunning());
  EXPECT_EQ(PanelTextAt(view, 475, 3), "CPU");
  EXPECT_EQ(PanelTextAt(view, 475, 67), "Hráč2");
  // The computer (X, first seat) opens near the middle; then the person is to move.
  ASSERT_TRUE(WaitUntil([&] { return view.BoardWnd().Board().StoneCount() == 1; }));
  int x = -1, y = -1;
  for (int i = 0; i < 20 * 20; ++i)
    if (view.BoardWnd().Board().GetCell(i % 20, i / 20) == SIDE_X) x = i % 20, y = i / 20;
  EXPECT_GE(x, 10);
  EXPECT_LE(x, 14);
  EXPECT_GE(y, 10);
  EXPECT_LE(y, 14);
  EXPECT_EQ(view.TurnMarkerSide(), SIDE_O);
  EXPECT_EQ(view.Flow().StartsRuleValue(), STARTS_ALTERNATE);
  EXPECT_EQ(view.Flow().TimeLimit(), NO_TIME_LIMIT);
}

TEST_F(NewGameCommandTest, AbandonedNetworkSetUpStartsNoGame) {
  // A port of our own that nobody answers on: the client keeps trying until the
  // user gives up.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  view.NetSession().SetPort(port);

  NewGameSettings settings;
  ASSERT_TRUE(view.StartNewGame(settings));
  ClickSquare(view, 3, 3);
  WhenShown<CNewGameDlg>([](CNewGameDlg* dlg) {
    Click(dlg, CNewGameDlg::IDC_CLIENT);  // the second seat becomes the network seat
    WhenShown<CConnectDlg>([](CConnectDlg* connect) { connect->reject(); });
    Click(dlg, IDOK);
  });
  view.OnNewGame();
  EXPECT_FALSE(view.Flow().IsRunning());
  EXPECT_FALSE(view.IsNetworkGame());
  ClickSquare(view, 4, 4);  // no game: nothing happens
  EXPECT_EQ(view.BoardWnd().Board().GetCell(4, 4), 0);
}

}  // namespace
