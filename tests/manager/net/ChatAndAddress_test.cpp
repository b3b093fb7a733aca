// The chat window (Enter and Esc do nothing, no closing, 40 characters, lines in arrival
// order), the own-address choice and dialog, and the network seat's answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHostInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/control_id.h"
#include "core/CBoard.h"
#include "net/CChatDlg.h"
#include "net/CIPAddressDlg.h"
#include "net/CNetworkPlayer.h"
#include "net/OwnAddresses.h"
#include "support/NetTestSupport.h"

namespace {

class ChatDlg : public ::testing::Test {
 protected:
  ChatDlg() {
    chat.SetSendHandler([this](const QString& text) { sent << text; });
    chat.show();
  }
  QLineEdit* Edit() { return FindControl<QLineEdit>(&chat, CChatDlg::IDC_TEXT); }
  QPushButton* Send() { return FindControl<QPushButton>(&chat, CChatDlg::IDC_SEND); }

  CChatDlg chat;
  QStringList sent;
};

TEST_F(ChatDlg, EnterEscAndCloseNeitherSendNorClose) {
  QTest::keyClicks(Edit(), "ahoj");
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClick(Edit(), Qt::Key_Enter);
  QTest::keyClick(Edit(), Qt::Key_Escape);
  chat.close();
  EXPECT_TRUE(chat.isVisible());
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(chat.windowTitle(), "Chat ");
  EXPECT_FALSE(chat.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(chat.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(ChatDlg, PoslatSendsTheTextAndKeepsIt) {
  Send()->click();
  EXPECT_TRUE(sent.isEmpty()) << "an empty edit sends nothing";
  QTest::keyClicks(Edit(), QString(45, 'x'));
  EXPECT_EQ(Edit()->text(), QString(40, 'x')) << "a 41st character cannot be typed";
  Edit()->setText("Dobrý tah, Pepo!");
  QTest::mouseClick(Send(), Qt::LeftButton);
  EXPECT_EQ(sent, QStringList{"Dobrý tah, Pepo!"});
  EXPECT_EQ(Edit()->text(), "Dobrý tah, Pepo!");
}

TEST_F(ChatDlg, LinesStayInArrivalOrderAndTheOldestGoAtTheLimit) {
  for (const char* line : {"zeta", "alfa", "Hrac 1 vstoupil do hry"}) chat.AddLine(line);
  EXPECT_EQ(ListLines(&chat, CChatDlg::IDC_LIST),
            (QStringList{"zeta", "alfa", "Hrac 1 vstoupil do hry"}));
  for (int i = 0; i < CChatDlg::MAX_LINES; ++i) chat.AddLine(QString::number(i));
  const QStringList lines = ListLines(&chat, CChatDlg::IDC_LIST);
  EXPECT_EQ(lines.size(), CChatDlg::MAX_LINES);
  EXPECT_EQ(lines.front(), "0");
  EXPECT_EQ(lines.back(), QString::number(CChatDlg::MAX_LINES - 1));
}

TEST_F(ChatDlg, ShowRestoredBringsAMinimisedWindowBackWithTheFocus) {
  QWidget mainWindow;
  mainWindow.show();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  chat.showMinimized();
  chat.ShowRestored();
  EXPECT_FALSE(chat.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(chat.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&chat));
  EXPECT_EQ(QApplication::focusWidget(), Edit());
}

constexpr std::uint32_t Ip(int a, int b, int c, int d) {
  return std::uint32_t(a) << 24 | std::uint32_t(b) << 16 | std::uint32_t(c) << 8 | std::uint32_t(d);
}

struct AddressCase {
  const char* what;
  std::vector<InterfaceAddress> machine;
  std::vector<std::string> shown;
};

TEST(OwnAddresses, ShowsUpToThreeAddressesAPeerCanReach) {
  const AddressCase cases[] = {
      {"one address", {{Ip(127, 0, 0, 1), true}, {Ip(192, 168, 1, 20), true}}, {"192.168.1.20"}},
      {"only loopback", {{Ip(127, 0, 0, 1), true}, {Ip(127, 0, 1, 1), true}}, {}},
      {"first three in the system's order",
       {{Ip(10, 0, 0, 5), true}, {Ip(172, 17, 0, 1), true}, {Ip(192, 168, 0, 2), true},
        {Ip(203, 0, 113, 9), true}},
       {"10.0.0.5", "172.17.0.1", "192.168.0.2"}},
      {"interfaces that are down are skipped",
       {{Ip(10, 1, 1, 1), false}, {Ip(10, 2, 2, 2), true}}, {"10.2.2.2"}},
      {"link-local after the rest",
       {{Ip(169, 254, 3, 4), true}, {Ip(0, 0, 0, 0), true}, {Ip(10, 9, 8, 7), true}},
       {"10.9.8.7", "169.254.3.4"}},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(PeerReachableAddresses(c.machine), c.shown) << c.what;
}

QString EditText(const QWidget* dlg, int id) { return FindControl<QLineEdit>(dlg, id)->text(); }

TEST(OwnAddresses, DialogPutsEachValueInItsReadOnlyBox) {
  CIPAddressDlg dlg;
  dlg.m_strHostName = "stroj";
  dlg.m_strAddress1 = "10.0.0.5";
  dlg.m_strAddress2 = "172.17.0.1";
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Tvoje IP adresa(y):");
  EXPECT_EQ(EditText(&dlg, CIPAddressDlg::IDC_HOST_NAME), "stroj");
  EXPECT_EQ(EditText(&dlg, CIPAddressDlg::IDC_ADDRESS1), "10.0.0.5");
  EXPECT_EQ(EditText(&dlg, CIPAddressDlg::IDC_ADDRESS2), "172.17.0.1");
  EXPECT_EQ(EditText(&dlg, CIPAddressDlg::IDC_ADDRESS3), "");
  for (const int id : {1004, 1005, 1006, 1007})
    EXPECT_TRUE(FindControl<QLineEdit>(&dlg, id)->isReadOnly()) << id;
}

TEST(OwnAddresses, UkazIpAdresuShowsThisMachine) {
  ScriptedBoxes boxes{AnswerYesOrOk};
  QString host;
  QStringList addresses;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CIPAddressDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    host = EditText(dlg, CIPAddressDlg::IDC_HOST_NAME);
    for (const int id : {1004, 1006, 1005})
      if (!EditText(dlg, id).isEmpty()) addresses << EditText(dlg, id);
    FindControl<QPushButton>(dlg, IDOK)->click();
  });
  ShowOwnAddresses(nullptr);
  if (!boxes.asked.empty()) {
    // A machine without a reachable address says so instead.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Chyba pri ziskavani lokalni adresy."});
    return;
  }
  EXPECT_EQ(host, QHostInfo::localHostName());
  ASSERT_FALSE(addresses.isEmpty());
  EXPECT_LE(addresses.size(), 3);
  for (const QString& a : addresses) EXPECT_FALSE(a.startsWith("127.")) << a.toStdString();
}

TEST(CNetworkPlayer, TakesOnlyMovesFromTheNetwork) {
  CNetworkPlayer seat("Hráč1");
  EXPECT_TRUE(seat.AcceptMove(MOVE_FROM_NETWORK, 3, 4));
  EXPECT_FALSE(seat.AcceptMove(MOVE_FROM_CLICK, 3, 4));
  EXPECT_FALSE(seat.IsAutomatic());
  EXPECT_EQ(seat.GetName(), "Hráč1");
}

}  // namespace
