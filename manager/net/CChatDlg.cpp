// Chat window (see CChatDlg.h). Enter and Esc reach accept() and reject(), which do
// nothing here; the window has no close button and ignores close requests.
#include "net/CChatDlg.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "net/BoundedList.h"

CChatDlg::CChatDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint) {
  SetDialogFont(this);
  setWindowTitle(tr("Chat "));
  setFixedSize(DialogUnitsX(289), DialogUnitsY(121));

  m_list = SetControlId(new QListWidget(this), IDC_LIST);
  m_list->setGeometry(DialogRect(7, 7, 267, 85));
  m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  m_edit = SetControlId(new QLineEdit(this), IDC_TEXT);
  m_edit->setGeometry(DialogRect(7, 98, 203, 14));
  m_edit->setMaxLength(TEXT_LIMIT);

  m_sendButton = SetControlId(new QPushButton(tr("Poslat"), this), IDC_SEND);
  m_sendButton->setGeometry(DialogRect(217, 98, 57, 14));
  m_sendButton->setAutoDefault(false);
  m_sendButton->setDefault(false);
  connect(m_sendButton, &QPushButton::clicked, this, &CChatDlg::OnSend);
}

void CChatDlg::AddLine(const QString& line) { AppendBounded(m_list, line, MAX_LINES); }

void CChatDlg::ShowRestored() {
  m_edit->setFocus();
  if (isActiveWindow() && !isMinimized()) return;  // already in front
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void CChatDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

void CChatDlg::OnSend() {
  const QString text = m_edit->text().left(TEXT_LIMIT);
  if (text.isEmpty() || !m_sendHandler) return;
  m_sendHandler(text);
}
