// The game window's Print command: the board as it is shown, numbers and all, on one
// page through Qt's print dialog.
#include "game/CGameView.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

void CGameView::OnPrint() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintBoard(printer);
}

void CGameView::PrintBoard(QPagedPaintDevice& device) {
  QPainter painter(&device);
  const BoardGeometry g = m_wndBoard->Geometry();
  const QSize board(g.Right() + 1, g.Bottom() + 1);
  // As large as the page allows, the board's proportions kept.
  const double scale = std::min(static_cast<double>(device.width()) / board.width(),
                                static_cast<double>(device.height()) / board.height());
  painter.scale(scale, scale);
  m_wndBoard->render(&painter, QPoint(), QRegion(QRect(QPoint(), board)), QWidget::DrawChildren);
}
