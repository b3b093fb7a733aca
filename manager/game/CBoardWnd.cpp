// Board window (see CBoardWnd.h). Pixel positions follow the board's fixed
// geometry: square (x, y) spans the pixels 21x+1 .. 21x+22 between its grid lines.
#include "game/CBoardWnd.h"

#include "game/BoardGeometry.h"
#include "core/MoveLine.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

void DrawStone(QPainter& painter, int x, int y, int code) {
  const int left = SQUARE_PIXELS * x + 5;
  const int top = SQUARE_PIXELS * y + 5;
  if (code == SIDE_X) {
    painter.setPen(QPen(kRed, 3));
    painter.drawLine(left, top, left + 9, top + 9);
    painter.drawLine(left, top + 10, left + 9, top + 1);
  } else if (code == SIDE_O) {
    painter.setPen(QPen(kBlue, 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(left, top, 12, 12);
  }
}
}  // namespace

CBoardWnd::CBoardWnd(QWidget* parent) : QWidget(parent) {
  setFixedSize(BOARD_WINDOW_PIXELS, BOARD_WINDOW_PIXELS);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect CBoardWnd::SquareRect(int x, int y) const {
  return QRect(SQUARE_PIXELS * x, SQUARE_PIXELS * y, SQUARE_PIXELS + 2, SQUARE_PIXELS + 2);
}

void CBoardWnd::RedrawNow() {
  m_framed.reset();
  repaint();
}

void CBoardWnd::OnStonePlaced(const MoveRecord& record) {
  if (m_log.IsOpen()) m_log.WriteLine(FormatMoveLine(record));
  // Drawn at once: during a chain of automatic moves no paint event is handled.
  repaint(SquareRect(record.x, record.y));
  if (QWidget* gameWindow = parentWidget()) {
    CStonePlacedEvent placed(record);
    QCoreApplication::sendEvent(gameWindow, &placed);
  }
}

void CBoardWnd::OnFiveFound(const FiveSquares& five) {
  m_framed = five;
  for (const Square& s : five) repaint(SquareRect(s.x, s.y));
}

void CBoardWnd::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const int right = SQUARE_PIXELS * Width();
  const int bottom = SQUARE_PIXELS * Height();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, right, bottom);
  for (int i = 1; i < Width(); ++i)
    painter.drawLine(1 + SQUARE_PIXELS * i, 0, 1 + SQUARE_PIXELS * i, bottom);
  for (int j = 1; j < Height(); ++j)
    painter.drawLine(0, 1 + SQUARE_PIXELS * j, right, 1 + SQUARE_PIXELS * j);
  // Only the marks inside the area being painted: a stone placed repaints its own
  // square, and long chains of automatic moves repaint one square per stone.
  const QRect area = event->rect();
  const int firstColumn = std::max(0, area.left() / SQUARE_PIXELS - 1);
  const int lastColumn = std::min(Width() - 1, area.right() / SQUARE_PIXELS);
  const int firstRow = std::max(0, area.top() / SQUARE_PIXELS - 1);
  const int lastRow = std::min(Height() - 1, area.bottom() / SQUARE_PIXELS);
  for (int x = firstColumn; x <= lastColumn; ++x)
    for (int y = firstRow; y <= lastRow; ++y) DrawStone(painter, x, y, GetCell(x, y));

  if (!m_framed) return;
  // The frame lies on the square's own grid lines, on the outer border at the edge.
  painter.setPen(QPen(kRed, 1));
  painter.setBrush(Qt::NoBrush);
  for (const Square& s : *m_framed) {
    const int x0 = SQUARE_PIXELS * s.x + (s.x > 0 ? 1 : 0);
    const int y0 = SQUARE_PIXELS * s.y + (s.y > 0 ? 1 : 0);
    const int x1 = SQUARE_PIXELS * s.x + 22 + (s.x < Width() - 1 ? 1 : 0);
    const int y1 = SQUARE_PIXELS * s.y + 22 + (s.y < Height() - 1 ? 1 : 0);
    painter.drawRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1);
  }
}

void CBoardWnd::SendStatusText(const char* text) {
  CTextEvent status(WM_SET_STATUS_TEXT, QString::fromUtf8(text));
  QCoreApplication::sendEvent(window(), &status);
}

void CBoardWnd::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // With a button held the window keeps getting moves from beyond its edges, where
  // there is no square to show.
  if (!rect().contains(p)) return;
  if (IsGridLine(p.x()) || IsGridLine(p.y())) {
    SendStatusText(NO_SQUARE_TEXT);
    return;
  }
  const Square square{std::min(SquareOfPixel(p.x()), Width() - 1),
                      std::min(SquareOfPixel(p.y()), Height() - 1)};
  if (m_lastShown == square) return;
  m_lastShown = square;
  SendStatusText(SquareStatusText(square.x, square.y).c_str());
  m_bStatusCleared = false;
}

// The mouse has left the board for the rest of the window: the status bar stops
// showing a square, once.
void CBoardWnd::leaveEvent(QEvent* event) {
  if (!m_bStatusCleared) {
    SendStatusText(NO_SQUARE_TEXT);
    m_bStatusCleared = true;
  }
  QWidget::leaveEvent(event);
}

void CBoardWnd::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  if (IsGridLine(p.x()) || IsGridLine(p.y())) return;
  if (QWidget* gameWindow = parentWidget()) {
    CParamEvent click(WM_BOARD_CLICK, SquareOfPixel(p.x()), SquareOfPixel(p.y()));
    QCoreApplication::sendEvent(gameWindow, &click);
  }
}
