// Two real game windows in one process, joined over loopback through the New game steps:
// the hellos rename the remote seats in both panels, a whole game is played by clicks on
// both sides with every stone mirrored, chat lines show on both sides, and closing one
// window writes the leave line at the other. The two agree on the series first (the
// server's terms hold): a counted series with alternating starts, a client that cannot
// play the terms, an older peer, a scripted peer's bad moves, a peer that stops or leaves.
// A game ended at one side without a stone (resigned, disqualified, an engine's illegal
// answer) ends alike at the other, and a move made while a full-board notice waits is
// played on the cleared board.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <sstream>

#include "../dialogs/support/dialog_script.h"
#include "common/TestEnvironment.h"
#include "dialogs/CNewGameDlg.h"
#include "dialogs/control_id.h"
#include "core/CBoard.h"
#include "game/CGameView.h"
#include "core/NewGameSettings.h"
#include "net/CChatDlg.h"
#include "game/GameNotes.h"
#include "net/CNetSession.h"
#include "net/Cp1250.h"
#include "net/NetAgreement.h"
#include "net/RecordAssembler.h"
#include "platform/Tick.h"
#include "shared/process_state.h"
#include "prompts/PersonPrompts.h"
#include "support/NetTestSupport.h"

#include <QTcpSocket>

namespace {

constexpr int kWaitMs = 5000;

std::unique_ptr<CGameView> ShownView(quint16 port) {
  auto view = std::make_unique<CGameView>();
  view->resize(620, 450);
  view->show();
  view->NetSession().SetPort(port);
  return view;
}

void ClickSquare(CGameView& view, int x, int y) {
  const BoardGeometry g = view.BoardWnd().Geometry();
  QTest::mouseClick(&view.BoardWnd(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(g.SquareMiddle(x), g.SquareMiddle(y)));
}

QString PanelAt(const CGameView& view, int x, int y) {
  for (const PanelText& t : view.PanelTexts())
    if (t.pos == QPoint(x, y)) return t.text;
  return {};
}

QStringList ChatLines(CGameView& view) {
  CChatDlg* chat = view.NetSession().ChatWindow();
  return chat ? ListLines(chat, CChatDlg::IDC_LIST) : QStringList();
}

bool SameBoards(CGameView& a, CGameView& b) {
  const CBoard& one = a.BoardWnd().Board();
  const CBoard& other = b.BoardWnd().Board();
  if (one.Width() != other.Width() || one.Height() != other.Height()) return false;
  for (int x = 0; x < one.Width(); ++x)
    for (int y = 0; y < one.Height(); ++y)
      if (one.GetCell(x, y) != other.GetCell(x, y)) return false;
  return true;
}

bool ChatHas(CGameView& view, const QString& line) { return ChatLines(view).contains(line); }

bool PanelHas(const CGameView& view, const QString& text) {
  for (const PanelText& t : view.PanelTexts())
    if (t.text == text) return true;
  return false;
}

// No clock of the series runs: each reads the same a second on.
bool ClocksStand(CGameView& view) {
  const std::uint32_t now = TickCount();
  for (int side : {SIDE_X, SIDE_O}) {
    const CPlayerClock& clock = view.Flow().Ref().Record(side).clock;
    if (clock.Elapsed(now) != clock.Elapsed(now + 1000)) return false;
  }
  return true;
}

int GamesWon(CGameView& view) {
  return view.Flow().Ref().Record(SIDE_X).wins + view.Flow().Ref().Record(SIDE_O).wins;
}

NewGameSettings ServerSettings() {
  NewGameSettings atServer;
  atServer.seat1.kind = SeatKind::Network;
  atServer.seat2.name = "Serverák";
  atServer.serverClient = 0;
  atServer.startsRule = 0;
  return atServer;
}

NewGameSettings ClientSettings(SeatKind firstKind = SeatKind::Person) {
  NewGameSettings atClient;
  atClient.seat1.kind = firstKind;
  atClient.seat2.kind = SeatKind::Network;
  atClient.seat1.name = "Klientka";
  atClient.serverClient = 1;
  atClient.startsRule = 0;
  return atClient;
}

class TwoManagers : public ::testing::Test {
 protected:
  // The server's user keeps the second seat; the client's user the first.
  void StartNetworkGame(SeatKind clientFirstKind = SeatKind::Person) {
    Connect(ServerSettings(), ClientSettings(clientFirstKind));
    // The series begins once the two have agreed on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->Flow().IsRunning() && client->Flow().IsRunning(); },
                                kWaitMs));
  }

  // Both users press New game and confirm the connection.
  void Connect(const NewGameSettings& atServer, const NewGameSettings& atClient) {
    CDialogConfirmer confirmer;
    bool clientStarted = false;
    QTimer::singleShot(0, [&] { clientStarted = client->StartNewGame(atClient); });
    ASSERT_TRUE(server->StartNewGame(atServer));
    ASSERT_TRUE(clientStarted);
    ASSERT_TRUE(server->IsNetworkGame());
    ASSERT_TRUE(client->IsNetworkGame());
  }

  // The clicked square takes its stone once the seat's report has come round the
  // event loop.
  static bool StonePlaced(CGameView& view, int x, int y) {
    return QTest::qWaitFor([&] { return view.BoardWnd().Board().GetCell(x, y) != CELL_EMPTY; },
                           kWaitMs);
  }

  // A click at one manager, and the stone it placed shown at the other.
  void Play(CGameView& mover, CGameView& peer, int x, int y) {
    ClickSquare(mover, x, y);
    ASSERT_TRUE(StonePlaced(mover, x, y)) << x << "," << y;
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameBoards(mover, peer); }, kWaitMs))
        << "stone " << x << "," << y << " not mirrored";
  }

  quint16 port = FreePort();
  ScriptedBoxes boxes{AnswerYesOrOk};
  std::unique_ptr<CGameView> server = ShownView(port);
  std::unique_ptr<CGameView> client = ShownView(port);
};

// The client's built-in computer plays the server's user: its moves cross the wire like
// clicks, and it answers the peer's moves.
TEST_F(TwoManagers, TheComputerPlaysAPeer) {
  StartNetworkGame(SeatKind::Computer);
  const auto stones = [](CGameView& view) { return view.BoardWnd().Board().StoneCount(); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return stones(*server) == 1 && SameBoards(*server, *client); },
                              kWaitMs));
  for (int i = 0; i < 3; ++i) {
    int x = 0;
    while (server->BoardWnd().Board().GetCell(x, 0) != CELL_EMPTY) ++x;
    ClickSquare(*server, x, 0);
    const int expected = 3 + 2 * i;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stones(*server) == expected && SameBoards(*server, *client); }, kWaitMs))
        << "move " << i;
  }
  EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(TwoManagers, PlayAWholeGameChatAndLeave) {
  StartNetworkGame();
  EXPECT_EQ(server->windowTitle(), "Tolvarine server");
  EXPECT_EQ(client->windowTitle(), "Tolvarine klient");

  // Each panel shows the other user's name once its hello has arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return PanelAt(*server, 475, 3) == "Klientka"; }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return PanelAt(*client, 475, 67) == "Serverák"; }, kWaitMs));
  EXPECT_EQ(PanelAt(*server, 475, 67), "Serverák");
  EXPECT_EQ(PanelAt(*client, 475, 3), "Klientka");
  EXPECT_EQ(ChatLines(*server).front(), "Hrac 1 vstoupil do hry");
  EXPECT_EQ(ChatLines(*client).front(), "Hrac 2 vstoupil do hry");

  // The client's user (X) starts; the server's user cannot move for them.
  ClickSquare(*server, 10, 10);
  EXPECT_EQ(server->BoardWnd().Board().GetCell(10, 10), CELL_EMPTY);
  for (int i = 0; i < 4; ++i) {
    Play(*client, *server, 5 + i, 5);
    Play(*server, *client, 5 + i, 6);
  }
  // X's fifth stone: both managers see the five and ask their own user.
  ClickSquare(*client, 9, 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.asked.size() == 2; }, kWaitMs));
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"X vyhral .Chcete hrat dalsi hru ?",
                                                   "X vyhral .Chcete hrat dalsi hru ?"}));
  EXPECT_EQ(PanelAt(*server, 450, 195), "1 : 0");
  EXPECT_EQ(PanelAt(*client, 450, 195), "1 : 0");

  // Chat: the sender's own line, and the receiver's window brought back.
  client->NetSession().ChatWindow()->showMinimized();
  server->NetSession().ChatWindow()->findChild<QLineEdit*>()->setText("Gratuluju!");
  FindControl<QPushButton>(server->NetSession().ChatWindow(), CChatDlg::IDC_SEND)->click();
  EXPECT_EQ(ChatLines(*server).back(), "Serverák Gratuluju!");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ChatLines(*client).back() == "Serverák Gratuluju!"; },
                              kWaitMs));
  EXPECT_FALSE(client->NetSession().ChatWindow()->windowState() & Qt::WindowMinimized);

  client.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ChatLines(*server).back() == "Hrac 1 opustil hru."; },
                              kWaitMs));
}

// The New game dialog, even cancelled, ends the sending of local moves: the game goes
// on at this manager, and the peer never sees the next stone.
TEST_F(TwoManagers, ACancelledNewGameStopsSendingLocalMoves) {
  StartNetworkGame();
  Play(*client, *server, 5, 5);
  ScriptedBoxes boxes;  // the moves not saved: No
  DriveModal<CNewGameDlg>(
      server.get(), [](CNewGameDlg* dlg) { ClickId(dlg, IDCANCEL); }, [&] { server->OnNewGame(); });
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Partie není uložena. Chcete ji uložit?"}));
  EXPECT_TRUE(server->Flow().IsRunning());
  EXPECT_FALSE(server->IsNetworkGame());
  ClickSquare(*server, 6, 6);
  ASSERT_TRUE(StonePlaced(*server, 6, 6));
  EXPECT_EQ(server->BoardWnd().Board().GetCell(6, 6), SIDE_O);
  // Chat lines still go out, on the same connection: once this one is there, a move
  // record sent before it would have been handled.
  server->NetSession().SendChatLine("konec");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ChatLines(*client).back() == "Serverák konec"; },
                              kWaitMs));
  EXPECT_EQ(client->BoardWnd().Board().GetCell(6, 6), CELL_EMPTY);
}

// Closing the window (its Shutdown) ends the connection and the chat window at once,
// and the peer sees the leave line.
TEST_F(TwoManagers, ShutdownEndsTheConnectionAndTheChatWindow) {
  StartNetworkGame();
  ASSERT_NE(client->NetSession().ChatWindow(), nullptr);
  client->Shutdown();
  EXPECT_EQ(client->NetSession().ChatWindow(), nullptr);
  EXPECT_FALSE(client->NetSession().IsConnected());
  EXPECT_FALSE(client->Flow().IsRunning());
  EXPECT_TRUE(QTest::qWaitFor([&] { return ChatLines(*server).back() == "Hrac 1 opustil hru."; },
                              kWaitMs));
}

// The server plays a counted series of three standard games on 15 x 15 with alternating
// starts; the client, set to freestyle 20 x 20 with the first player always starting,
// plays by the server's terms and shows them. Every game starts on both sides with the
// same side to move, and both end the series with the same score, without a question.
TEST_F(TwoManagers, ACountedSeriesWithAlternatingStartsPlaysByTheServersTerms) {
  NewGameSettings atServer = ServerSettings();
  atServer.rule = RuleKind::Standard;
  atServer.width = atServer.height = 15;
  atServer.startsRule = 1;
  atServer.games = 3;
  Connect(atServer, ClientSettings());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->Flow().IsRunning() && client->Flow().IsRunning(); },
                              kWaitMs));
  EXPECT_EQ(client->Flow().Rule(), RuleKind::Standard);
  EXPECT_EQ(client->BoardWnd().Board().Width(), 15);
  EXPECT_EQ(client->BoardWnd().Board().Height(), 15);
  EXPECT_EQ(client->Flow().Games(), 3);
  EXPECT_TRUE(PanelHas(*client, "Pravidla: standard"));
  EXPECT_TRUE(ChatHas(*client, "Hraje se podle serveru: standard 15 x 15, Hráči se střídají, počet her 3 "
                               "(zde bylo zvoleno freestyle 20 x 20, Začína první hráč)"));
  EXPECT_TRUE(ChatHas(*server, "Klient hraje standard 15 x 15, Hráči se střídají, počet her 3"));

  // X is the client's user, O the server's; the starter makes five in its row.
  for (int game = 0; game < 3; ++game) {
    SCOPED_TRACE(game);
    const int starter = game % 2 == 0 ? SIDE_X : SIDE_O;
    for (CGameView* view : {server.get(), client.get()})
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return view->Flow().Ref().GameOn() && view->BoardWnd().Board().StoneCount() == 0 &&
                   view->Flow().Ref().SideToMove() == starter;
          },
          kWaitMs));
    CGameView& first = starter == SIDE_X ? *client : *server;
    CGameView& second = starter == SIDE_X ? *server : *client;
    for (int i = 0; i < 4; ++i) {
      Play(first, second, i, 0);
      Play(second, first, i, 2);
    }
    ClickSquare(first, 4, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return GamesWon(*server) == game + 1 && GamesWon(*client) == game + 1; },
                                kWaitMs));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Flow().IsRunning() && !client->Flow().IsRunning(); },
                              kWaitMs));
  const std::string score = SeriesEndText(2, 1);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{score, score}));
  // A series played out is no series stopped.
  EXPECT_FALSE(ChatHas(*server, "Soupeř ukončil sérii."));
  EXPECT_FALSE(ChatHas(*client, "Soupeř ukončil sérii."));
}

// The client's built-in computer plays only five or more: under the server's standard
// rule no game starts, and both sides say what they could not agree on.
TEST_F(TwoManagers, AClientThatCannotPlayTheServersRuleStartsNoGame) {
  NewGameSettings atServer = ServerSettings();
  atServer.rule = RuleKind::Standard;
  atServer.width = atServer.height = 15;
  Connect(atServer, ClientSettings(SeatKind::Computer));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return ChatHas(*server, "Hra nezačne: klient nemůže hrát standard 15 x 15, Začína první hráč."); },
      kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return ChatHas(*client, "Hra nezačne: zdejší hráči nemohou hrát standard 15 x 15, Začína první hráč."); },
      kWaitMs));
  EXPECT_FALSE(server->Flow().IsRunning());
  EXPECT_FALSE(client->Flow().IsRunning());
  EXPECT_TRUE(boxes.asked.empty());
}

// A peer that stops its series or leaves ends the game running here: a line says so,
// the clocks stand, and a new series can begin.
TEST_F(TwoManagers, APeerThatStopsOrLeavesEndsTheGameHere) {
  StartNetworkGame();
  Play(*client, *server, 5, 5);
  client->Flow().StopSeries();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Flow().IsRunning(); }, kWaitMs));
  EXPECT_TRUE(ChatHas(*server, "Soupeř ukončil sérii."));
  EXPECT_FALSE(ChatHas(*client, "Soupeř ukončil sérii."));
  EXPECT_TRUE(ClocksStand(*server));

  // A new series over the same two windows, which the client then leaves mid-game.
  StartNetworkGame();
  Play(*client, *server, 5, 5);
  client.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Flow().IsRunning(); }, kWaitMs));
  const QStringList lines = ChatLines(*server);
  EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Spojení se soupeřem skončilo.", "Hrac 1 opustil hru."}));
  EXPECT_TRUE(ClocksStand(*server));

  NewGameSettings alone;
  ASSERT_TRUE(server->StartNewGame(alone));
  EXPECT_TRUE(server->Flow().IsRunning());
  EXPECT_FALSE(server->IsNetworkGame());
}

// A game that ends at one manager without a stone crossing - its person resigns
// ("Vzdát"), its user disqualifies the seat to move ("Diskvalifikovat") - ends at the
// other alike: the same winner, reason and record on both, the score counted on both,
// and the side that was told names why.
TEST_F(TwoManagers, AGameEndedWithoutAStoneEndsAtThePeerAlike) {
  struct Case {
    const char* what;
    bool atServer;       // where the game is ended
    bool disqualify;     // else the person there resigns
    int winner;
    const char* reason;
    const char* told;    // the line at the other side
  };
  const Case cases[] = {
      {"the server's person resigns", true, false, SIDE_X, "resign", "Hra skončila u soupeře: vyhrál X (resign)."},
      {"the client disqualifies X to move", false, true, SIDE_O, "crash",
       "Hra skončila u soupeře: vyhrál O (crash)."},
  };
  boxes.answer = [](const MessageRequest& request) {
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;  // no next game
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.asked.clear();
    StartNetworkGame();
    Play(*client, *server, 5, 5);
    Play(*server, *client, 6, 6);
    CGameView& here = c.atServer ? *server : *client;
    CGameView& there = c.atServer ? *client : *server;
    ASSERT_TRUE(here.Flow().CanResign());
    if (c.disqualify)
      here.Disqualify();
    else
      here.Flow().Resign();
    ASSERT_TRUE(QTest::qWaitFor([&] { return there.Flow().Ref().GameEnded(); }, kWaitMs));
    EXPECT_TRUE(ChatHas(there, c.told));
    // Both users were asked whether to play on (No), and neither is left waiting on a move.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Flow().IsRunning() && !client->Flow().IsRunning(); },
                                kWaitMs));
    EXPECT_EQ(boxes.asked.size(), 2u);
    EXPECT_TRUE(ClocksStand(*server));
    EXPECT_TRUE(ClocksStand(*client));
    for (CGameView* view : {server.get(), client.get()}) {
      const GameResult& result = view->Flow().Ref().LastResult();
      EXPECT_EQ(result.winnerSide, c.winner);
      EXPECT_STREQ(GameReasonName(result.reason), c.reason);
      EXPECT_EQ(view->Flow().Ref().Record(c.winner).wins, 1);
      EXPECT_EQ(GamesWon(*view), 1);
      const GameRecord record = view->Session().RecordToSave();
      EXPECT_EQ(record.reason, c.reason);
      EXPECT_EQ(record.result, c.winner == SIDE_X ? RecordResult::XWins : RecordResult::OWins);
      EXPECT_EQ(record.moves.size(), 2u);
    }
  }
}

// The client's engine answers its second move off the board: it loses there without a
// stone crossing, and the server, told, ends the game alike.
TEST_F(TwoManagers, AnEngineThatFailsHereLosesAtThePeerToo) {
  TempWorkDir folder;
  QDir().mkpath("engines");
  ASSERT_TRUE(QFile::copy(SCRIPTED_ENGINE_PATH, "engines/faulty"));
  QFile("engines/faulty").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  std::ofstream("engines/faulty.script") << "name=faulty fault=offboard at=2";
  boxes.answer = [](const MessageRequest& request) {
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
  };
  NewGameSettings atClient = ClientSettings(SeatKind::Engine);
  atClient.seat1.program = "faulty";
  atClient.seat1.name.clear();
  Connect(ServerSettings(), atClient);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().StoneCount() == 1; }, kWaitMs));
  Play(*server, *client, 5, 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Flow().IsRunning() && !client->Flow().IsRunning(); },
                              kWaitMs));
  EXPECT_TRUE(ChatHas(*server, "Hra skončila u soupeře: vyhrál O (illegal)."));
  for (CGameView* view : {server.get(), client.get()}) {
    const GameRecord record = view->Session().RecordToSave();
    EXPECT_EQ(record.reason, "illegal");
    EXPECT_EQ(record.result, RecordResult::OWins);
    EXPECT_EQ(record.moves.size(), 2u);
    EXPECT_EQ(view->Flow().Ref().Record(SIDE_O).wins, 1);
  }
  // The engine ends with the window, before its folder goes.
  client->Shutdown();
  std::istringstream log(ReadFile("engines/faulty.log"));
  std::string word;
  long pid = 0;
  ASSERT_TRUE(log >> word >> pid && word == "pid");
  EXPECT_TRUE(ProcessEnded(pid));
}

// The board fills at the client's X stone; the server's user takes note first and its O
// plays the cleared board's first stone while the client's notice still stands: the
// client keeps that move and plays it once its own board is cleared, so both play on
// with the same board.
TEST_F(TwoManagers, APeersMoveDuringAFullBoardNoticeIsPlayedOnTheClearedBoard) {
  NewGameSettings atServer = ServerSettings();
  atServer.width = atServer.height = 3;
  Connect(atServer, ClientSettings());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->Flow().IsRunning() && client->Flow().IsRunning(); },
                              kWaitMs));
  // The client's user answers by hand: its notice stands until the test takes note.
  delete client->findChild<PersonPrompts*>();
  ASSERT_EQ(client->BoardWnd().Board().Width(), 3);
  const std::pair<int, int> stones[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}};
  for (int i = 0; i < 8; ++i) {
    CGameView& mover = i % 2 == 0 ? *client : *server;
    Play(mover, i % 2 == 0 ? *server : *client, stones[i].first, stones[i].second);
  }
  ClickSquare(*client, 2, 2);  // the ninth stone: the board is full
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().StoneCount() == 0; }, kWaitMs));
  ASSERT_TRUE(client->Flow().Waiting());
  EXPECT_EQ(client->Flow().SideAfterFullBoard(), SIDE_O);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Hraci pole je plneno.Restart"}));

  ClickSquare(*server, 1, 1);
  ASSERT_TRUE(StonePlaced(*server, 1, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->Flow().HoldsPeerMove(); }, kWaitMs));
  EXPECT_EQ(client->BoardWnd().Board().StoneCount(), 9);  // the full board still stands here

  client->Session().Answer(PersonAnswer{.id = client->Flow().Waiting()->id, .yes = true});
  ASSERT_TRUE(StonePlaced(*client, 1, 1));
  EXPECT_TRUE(SameBoards(*server, *client));
  EXPECT_EQ(client->BoardWnd().Board().GetCell(1, 1), SIDE_O);
  EXPECT_FALSE(client->Flow().HoldsPeerMove());
  EXPECT_EQ(client->Flow().Ref().SideToMove(), SIDE_X);
  // The game goes on from there on both sides.
  Play(*client, *server, 0, 0);
  EXPECT_TRUE(server->Flow().Ref().GameOn());
  EXPECT_TRUE(client->Flow().Ref().GameOn());
}

// A scripted client speaking the records by hand against a real server window.
class ScriptedPeer {
 public:
  // Tries to connect until the server listens, then greets it.
  ScriptedPeer(quint16 port, std::function<void(ScriptedPeer&)> greet) : m_port(port), m_greet(std::move(greet)) {
    QObject::connect(&m_socket, &QTcpSocket::connected, [this] { m_greet(*this); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [this] {
      if (m_socket.state() == QAbstractSocket::UnconnectedState) QTimer::singleShot(20, [this] { Connect(); });
    });
    Connect();
  }
  void Send(const NetRecord& record) {
    const NetRecordBytes bytes = EncodeRecord(record);
    m_socket.write(reinterpret_cast<const char*>(bytes.data()), NET_RECORD_SIZE);
    m_socket.flush();
  }
  void Agree(const std::string& text) { Send(MakeAgreeRecord("peer", text)); }
  // Waits until a record of the kind with the text has come.
  bool Received(std::int32_t kind, const std::string& text) {
    return QTest::qWaitFor(
        [&] {
          char buffer[NET_RECORD_SIZE];
          while (m_socket.bytesAvailable() > 0) {
            const qint64 n = m_socket.read(buffer, sizeof buffer);
            AssembleRecords(m_queue, buffer, static_cast<int>(n), [&](const NetRecord& r) { m_got.push_back(r); });
          }
          for (const NetRecord& r : m_got)
            if (r.kind == kind && r.text == text) return true;
          return false;
        },
        kWaitMs);
  }

 private:
  void Connect() { m_socket.connectToHost(QHostAddress::LocalHost, m_port); }

  quint16 m_port;
  std::function<void(ScriptedPeer&)> m_greet;
  QTcpSocket m_socket;
  CByteQueue m_queue;
  std::vector<NetRecord> m_got;
};

// The server window and a scripted client that agree on freestyle 15 x 15, its game 1
// begun with the peer (X) to move.
void AgreeWithScriptedPeer(quint16 port, CGameView& server, std::unique_ptr<ScriptedPeer>& peer) {
  CDialogConfirmer confirmer;
  peer = std::make_unique<ScriptedPeer>(port, [](ScriptedPeer& p) {
    NetAgreement terms;
    terms.terms.width = terms.terms.height = 15;
    p.Agree(AgreementText(terms));
    p.Send(MakeHelloRecord("peer"));
  });
  NewGameSettings atServer = ServerSettings();
  atServer.width = atServer.height = 15;
  ASSERT_TRUE(server.StartNewGame(atServer));
  ASSERT_TRUE(peer->Received(NET_AGREE, "terms rule=freestyle width=15 height=15 starts=0 games=0 opening=none"));
  peer->Agree("accept");
  ASSERT_TRUE(peer->Received(NET_AGREE, "start 1 x"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Flow().Ref().GameOn(); }, kWaitMs));
}

// A manager that sends no terms: the server starts no game on a guess and says what it
// plays, here and to the peer's user in a chat line.
TEST(AgreedNetworkGame, AnOlderPeerStartsNoGame) {
  ScriptedBoxes boxes{AnswerYesOrOk};
  const quint16 port = FreePort();
  std::unique_ptr<CGameView> server = ShownView(port);
  CDialogConfirmer confirmer;
  auto peer = std::make_unique<ScriptedPeer>(port, [](ScriptedPeer& p) { p.Send(MakeHelloRecord("Stary")); });
  ASSERT_TRUE(server->StartNewGame(ServerSettings()));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return ChatHas(*server, "Hra nezačne: soupeř nesděluje pravidla ani velikost pole (starší verze); "
                                "zde se hraje freestyle 20 x 20, Začína první hráč.");
      },
      kWaitMs));
  EXPECT_TRUE(peer->Received(NET_CHAT, Utf8ToCp1250("Hra nezačne: hraji freestyle 20 x 20 a tvůj program pravidla nesděluje.")));
  EXPECT_FALSE(server->Flow().IsRunning());
}

// The scripted client agrees, then plays X badly: the server ends the game with a line
// naming the move, and tells the peer which move it refused and why.
TEST(AgreedNetworkGame, APeersBadMoveEndsTheGameNamingIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> good;  // X's moves before, each answered by O at (x+1, y+1)
    std::pair<int, int> bad;
    const char* line;
    const char* refusal;
  };
  const Case cases[] = {
      {"off the board", {}, {17, 17}, "Soupeř zahrál 17,17 (mimo hrací pole): hra končí.", "stop move 17 17 off"},
      {"a taken square", {{3, 3}}, {4, 4}, "Soupeř zahrál 4,4 (obsazené pole): hra končí.", "stop move 4 4 taken"},
      {"out of turn", {{3, 3}}, {6, 6}, "Soupeř zahrál 6,6 (mimo pořadí): hra končí.", "stop move 6 6 turn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedBoxes boxes{AnswerYesOrOk};
    const quint16 port = FreePort();
    std::unique_ptr<CGameView> server = ShownView(port);
    std::unique_ptr<ScriptedPeer> peer;
    AgreeWithScriptedPeer(port, *server, peer);
    if (HasFatalFailure()) return;
    for (const auto& [x, y] : c.good) {
      peer->Send(MakeMoveRecord("peer", x, y));
      ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().GetCell(x, y) == SIDE_X; }, kWaitMs));
      ClickSquare(*server, x + 1, y + 1);
      ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().GetCell(x + 1, y + 1) == SIDE_O; },
                                  kWaitMs));
    }
    if (std::string(c.what) == "out of turn") {
      // X moves, and moves again before O has.
      peer->Send(MakeMoveRecord("peer", 5, 5));
      ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().GetCell(5, 5) == SIDE_X; }, kWaitMs));
    }
    peer->Send(MakeMoveRecord("peer", c.bad.first, c.bad.second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ChatHas(*server, c.line); }, kWaitMs));
    EXPECT_TRUE(peer->Received(NET_AGREE, c.refusal));
    EXPECT_FALSE(server->Flow().IsRunning());
    EXPECT_TRUE(ClocksStand(*server));
  }
}

// The server's person resigns and says so; the scripted peer's own end of that game,
// another, crossed it on the wire: the series ends on both sides with a line naming
// both results, and no next game starts on a disagreement.
TEST(AgreedNetworkGame, EndsThatCrossEachOtherAndDifferEndTheSeries) {
  ScriptedBoxes boxes{AnswerYesOrOk};
  const quint16 port = FreePort();
  std::unique_ptr<CGameView> server = ShownView(port);
  std::unique_ptr<ScriptedPeer> peer;
  AgreeWithScriptedPeer(port, *server, peer);
  if (::testing::Test::HasFatalFailure()) return;
  peer->Send(MakeMoveRecord("peer", 3, 3));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->BoardWnd().Board().GetCell(3, 3) == SIDE_X; }, kWaitMs));
  server->Flow().Resign();
  EXPECT_TRUE(peer->Received(NET_AGREE, "end 1 x resign"));
  peer->Agree("end 1 o time");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return ChatHas(*server, "Hra skončila zde jinak (vyhrál X (resign)) než u soupeře (vyhrál O (time)): série končí."); },
      kWaitMs));
  EXPECT_FALSE(server->Flow().IsRunning());
  EXPECT_EQ(server->Flow().Ref().Record(SIDE_X).wins, 1);
}

}  // namespace
