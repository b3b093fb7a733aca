// Network test helpers (see NetTestSupport.h).
#include "NetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>

#include "dialogs/control_id.h"
#include "net/CConnectDlg.h"

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::AnyIPv4, 0);
  return probe.serverPort();
}

CDialogConfirmer::CDialogConfirmer() {
  connect(&m_timer, &QTimer::timeout, this, [] {
    auto* dlg = qobject_cast<CConnectDlg*>(QApplication::activeModalWidget());
    if (!dlg) return;
    auto* ok = FindControl<QPushButton>(dlg, IDOK);
    if (ok && ok->isEnabled()) ok->click();
  });
  m_timer.start(20);
}

QStringList ListLines(const QWidget* parent, int id) {
  QStringList lines;
  const auto* list = FindControl<QListWidget>(parent, id);
  for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

QString LabelText(const QWidget* parent, int id) {
  const auto* label = FindControl<QLabel>(parent, id);
  return label ? label->text() : QString();
}
