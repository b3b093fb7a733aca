// The game window: the pane of the main frame. It holds the board window and the
// move list, runs the games through CGameFlow (which owns the two seats), paints
// the status panel beside the board and keeps the clocks' one-second timer.
#pragma once

#include "game/CBoardWnd.h"
#include "game/CGameFlow.h"
#include "game/NewGameSettings.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class CNetSession;
class QListWidget;

// One text of the status panel and where it is drawn (its top-left corner).
struct PanelText {
  QPoint pos;
  QString text;
};

class CGameView : public QWidget, private IGameFlowView {
  Q_OBJECT
 public:
  static constexpr int ID_MOVE_LIST = 100;
  static constexpr int TIMER_CLOCKS = 1;

  explicit CGameView(QWidget* parent = nullptr);
  ~CGameView() override;

  // Command 32771 "Nová hra": the New game dialog, then a new series.
  void OnNewGame();
  // "Zastavit sérii" (Esc): the running series ends now, a program thinking is ended.
  void OnStopSeries() { m_flow.StopSeries(); }
  // The window closes: every program and engine of the seats ends, and the network
  // connection with its chat window.
  void Shutdown();
  // Command 32777 "Logovat": the log toggle (takes effect at the next New game).
  void OnToggleLog() { m_bLogEnabled = !m_bLogEnabled; }
  bool IsLogEnabled() const { return m_bLogEnabled; }

  // Command 32784 "Chat": brings the chat window of a network game back.
  void OnChat();
  // Command 32775 "Ukaz IP adresu": the own-address dialog.
  void OnShowOwnAddress();

  // A new series from the dialog's values (the steps after the dialog's OK),
  // with the network set-up when a seat is a network seat. False when no game
  // was started.
  bool StartNewGame(const NewGameSettings& settings);
  // A new series between two seats already made (the first plays X), on this
  // manager only.
  bool StartSeries(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second,
                   const NewGameSettings& settings);

  // A click on square (x, y) from the board window (WM_BOARD_CLICK).
  void OnBoardClick(int x, int y);
  // Plays (x, y) for the seat to move and continues the game.
  void ProcessMove(int x, int y) { m_flow.ProcessMove(x, y); }
  // The seat to move has failed.
  void Disqualify() { m_flow.Disqualify(); }

  CBoardWnd& BoardWnd() { return *m_wndBoard; }
  QListWidget& MoveList() { return *m_wndMoveList; }
  CGameFlow& Flow() { return m_flow; }
  CNetSession& NetSession() { return *m_pNet; }
  bool IsNetworkGame() const { return m_bNetworkGame; }

  // The texts of the status panel as it is painted now (labels, names, times, score).
  std::vector<PanelText> PanelTexts() const;
  // The side whose mark follows "Na tahu:", or 0 when none is shown.
  int TurnMarkerSide() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // IGameFlowView
  void PaintStatusPanel() override;
  void PaintTurnMarker() override;
  void PaintMoveTimes() override;
  void RedrawBoard() override;
  void ClearMoveList() override;
  void SeriesEnded() override;
  void ShowGameNote(const std::string& text) override;

  void PaintClocks();
  void StartClockTimer();
  void StopClockTimer();
  void AddMoveLine(const MoveRecord& record);
  void ReplaceSeats(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second,
                    const NewGameSettings& settings);
  bool BeginGames(const NewGameSettings& settings);

  CBoardWnd* m_wndBoard;
  QListWidget* m_wndMoveList;
  CGameFlow m_flow;
  CNetSession* m_pNet;
  bool m_bNetworkGame = false;  // local moves are sent to the peer
  bool m_bSeriesShown = false;
  bool m_bLogEnabled = false;
  int m_nTimerId = 0;
};
