// The board window: the board of the running game (CBoard) shown in a child window
// of the game window, 21 pixels a square. It draws each stone the moment it is
// placed, frames a winning five, writes the game log, reports the hovered square
// to the main window's status bar and turns left clicks into WM_BOARD_CLICK.
#pragma once

#include "core/CBoard.h"
#include "game/CGameLog.h"
#include "platform/WindowMessages.h"

#include <QWidget>
#include <optional>

// WM_STONE_PLACED to the game window: the stone just placed.
class CStonePlacedEvent : public QEvent {
 public:
  explicit CStonePlacedEvent(const MoveRecord& record)
      : QEvent(WM_STONE_PLACED), m_record(record) {}
  const MoveRecord& Record() const { return m_record; }

 private:
  MoveRecord m_record;
};

class CBoardWnd : public QWidget, public CBoard {
  Q_OBJECT
 public:
  // The window's child id in the game window.
  static constexpr int ID_BOARD = 100;

  explicit CBoardWnd(QWidget* parent = nullptr);

  // The log of the series; PlaceStone writes a line to it while it is open.
  CGameLog& Log() { return m_log; }

  // Draws the whole board again at once; a frame of a five goes away.
  void RedrawNow();

  // The squares framed by the last five found (none after RedrawNow).
  const std::optional<FiveSquares>& Framed() const { return m_framed; }

 protected:
  void OnStonePlaced(const MoveRecord& record) override;
  void OnFiveFound(const FiveSquares& five) override;

  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SendStatusText(const char* text);
  QRect SquareRect(int x, int y) const;

  CGameLog m_log;
  std::optional<FiveSquares> m_framed;
  // The square last shown in the status bar, and whether the text was cleared.
  std::optional<Square> m_lastShown;
  bool m_bStatusCleared = true;
};
