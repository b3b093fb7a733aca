// Helpers of the game window tests (see GameTestSupport.h).
#include "GameTestSupport.h"

#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <stdexcept>

void NoteStackDepth(std::uintptr_t* lowest, std::uintptr_t* highest) {
  int marker = 0;
  const auto here = reinterpret_cast<std::uintptr_t>(&marker);
  *lowest = std::min(*lowest, here);
  *highest = std::max(*highest, here);
}

void ScriptedSeat::StartTurn(const CBoard& board, int side, const TurnLimits& limits) {
  NoteStackDepth(&lowestStack, &highestStack);
  lastLimits = limits;
  const unsigned turn = ++m_nTurn;
  QMetaObject::invokeMethod(
      &m_poster,
      [this, turn, &board, side] {
        if (turn != m_nTurn) return;
        ++moves;
        int x = 0;
        int y = 0;
        if (m_chooser(board, side, &x, &y))
          ReportFailure(SeatFailure{SeatFault::NoAnswer, "scripted", {}, {}});
        else
          ReportMove(x, y);
      },
      Qt::QueuedConnection);
}

void ScriptedSeat::CancelTurn() {
  ++m_nTurn;
  ++cancels;
}

bool WaitForSeriesEnd(CGameView& view, int timeoutMs) {
  return WaitUntil([&] { return !view.Flow().IsRunning(); }, timeoutMs);
}

bool FirstEmptySquare(const CBoard& board, int, int* x, int* y) {
  for (int row = 0; row < board.Height(); ++row)
    for (int column = 0; column < board.Width(); ++column)
      if (board.GetCell(column, row) == CELL_EMPTY) {
        *x = column;
        *y = row;
        return false;
      }
  return true;
}

void ShowView(CGameView& view) {
  view.resize(620, 450);
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) throw std::runtime_error("view not exposed");
}

void ClickPixel(CGameView& view, int px, int py) {
  QTest::mouseClick(&view.BoardWnd(), Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
}

void ClickSquare(CGameView& view, int x, int y) { ClickPixel(view, 21 * x + 11, 21 * y + 11); }

std::vector<std::string> MoveListLines(CGameView& view) {
  std::vector<std::string> lines;
  for (int i = 0; i < view.MoveList().count(); ++i)
    lines.push_back(view.MoveList().item(i)->text().toStdString());
  return lines;
}

std::string PanelTextAt(const CGameView& view, int x, int y) {
  for (const PanelText& t : view.PanelTexts())
    if (t.pos == QPoint(x, y)) return t.text.toStdString();
  return "";
}

