// The move list as the game window's navigator (see CGameView.h): the row clicked or
// reached with the keys is the position the board window shows. Only the board
// window's view steps; the referee's board and a running game stay as they are.
#include "game/CGameView.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

void CGameView::ShowStep(int step) {
  const int stones = m_flow.Board().StoneCount();
  step = std::clamp(step, 0, stones);
  m_wndBoard->ShowStones(step);
  UpdateHoverHighlight();
  // The list is in the order of play: row k is stone k + 1.
  const QSignalBlocker stepping(m_wndMoveList);
  m_wndMoveList->setCurrentRow(step - 1);
}

bool CGameView::StepKey(int key) {
  const int step = ShownStep();
  switch (key) {
    case Qt::Key_Left: ShowStep(step - 1); return true;
    case Qt::Key_Right: ShowStep(step + 1); return true;
    case Qt::Key_Home: ShowStep(0); return true;
    case Qt::Key_End: ShowStep(m_flow.Board().StoneCount()); return true;
    default: return false;
  }
}

void CGameView::keyPressEvent(QKeyEvent* event) {
  if (!StepKey(event->key())) QWidget::keyPressEvent(event);
}

// The move list would move its selection with these keys; the position shown steps
// instead.
bool CGameView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_wndMoveList && event->type() == QEvent::KeyPress &&
      StepKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QWidget::eventFilter(watched, event);
}

