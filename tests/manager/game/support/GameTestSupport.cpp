// Helpers of the game window tests (see GameTestSupport.h).
#include "GameTestSupport.h"

#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <stdexcept>

bool ScriptedSeat::StartTurn(CBoard* board, int side) {
  m_pBoard = board;
  m_nSide = side;
  return true;
}

bool ScriptedSeat::GetMove(int* x, int* y, int) {
  int marker = 0;
  const auto here = reinterpret_cast<std::uintptr_t>(&marker);
  lowestStack = std::min(lowestStack, here);
  highestStack = std::max(highestStack, here);
  ++moves;
  return m_chooser(*m_pBoard, m_nSide, x, y);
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

namespace {
void ClickAt(CGameView& view, QPoint at) {
  QTest::mouseClick(&view.BoardWnd(), Qt::LeftButton, Qt::NoModifier, at);
}
}  // namespace

void ClickPixel(CGameView& view, int px, int py) {
  const int origin = view.BoardWnd().Geometry().Origin();
  ClickAt(view, QPoint(origin + px, origin + py));
}

void ClickSquare(CGameView& view, int x, int y) {
  const BoardGeometry g = view.BoardWnd().Geometry();
  ClickAt(view, QPoint(g.SquareMiddle(x), g.SquareMiddle(y)));
}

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

