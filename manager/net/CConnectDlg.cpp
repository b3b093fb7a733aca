// Connection dialog (see CConnectDlg.h). The sockets' signals stand for the socket
// events of the log: newConnection is FD_ACCEPT, connected FD_CONNECT, disconnected
// FD_CLOSE. Failed connection attempts are ignored; the timer tries again.
#include "net/CConnectDlg.h"

#include <arpa/inet.h>

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimerEvent>

#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "net/BoundedList.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kProgressStart = 10;
constexpr int kProgressStep = 10;
constexpr int kProgressMax = 100;
constexpr int kListenBacklog = 2;

// Only the four-number dotted form counts; host names are never looked up.
bool ParseDottedIPv4(const QString& text, QHostAddress* address) {
  in_addr parsed{};
  if (inet_pton(AF_INET, text.toLatin1().constData(), &parsed) != 1) return false;
  *address = QHostAddress(ntohl(parsed.s_addr));
  return true;
}

}  // namespace

CConnectDlg::CConnectDlg(bool server, QString address, quint16 port, QWidget* parent)
    : QDialog(parent), m_bServer(server), m_strAddress(std::move(address)), m_port(port) {
  SetDialogFont(this);
  setWindowTitle(tr("Dialog"));
  setFixedSize(DialogUnitsX(182), DialogUnitsY(102));

  m_progress = SetControlId(new QProgressBar(this), IDC_PROGRESS);
  m_progress->setGeometry(DialogRect(7, 7, 103, 14));
  m_progress->setTextVisible(false);

  auto* waiting = SetControlId(new QLabel(tr("Cekame na spojeni"), this), IDC_WAITING);
  waiting->setGeometry(DialogRect(7, 26, 103, 8));
  m_status = SetControlId(new QLabel(tr("Spojeni: Rozpojeno"), this), IDC_STATUS);
  m_status->setGeometry(DialogRect(7, 38, 103, 8));

  m_okButton = SetControlId(new QPushButton(tr("Ok"), this), IDOK);
  m_okButton->setGeometry(DialogRect(125, 7, 50, 14));
  m_okButton->setEnabled(false);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* cancel = SetControlId(new QPushButton(tr("Zrusit"), this), IDCANCEL);
  cancel->setGeometry(DialogRect(125, 24, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  m_list = SetControlId(new QListWidget(this), IDC_LOG);
  m_list->setGeometry(DialogRect(7, 50, 168, 45));
  m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

CConnectDlg::~CConnectDlg() {
  for (QObject* socket : {static_cast<QObject*>(m_clientSocket),
                          static_cast<QObject*>(m_acceptedSocket),
                          static_cast<QObject*>(m_listenSocket)})
    if (socket) socket->disconnect(this);
}

QTcpSocket* CConnectDlg::TakeSocket() {
  QTcpSocket*& socket = m_bServer ? m_acceptedSocket : m_clientSocket;
  if (!m_bConnected || !socket) return nullptr;
  QTcpSocket* taken = socket;
  taken->disconnect(this);
  taken->setParent(nullptr);
  socket = nullptr;
  m_bConnected = false;
  return taken;
}

void CConnectDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_bInitialised) return;
  m_bInitialised = true;
  // After the window is up, so a message box of the set-up shows over it and the
  // dialog can be minimised.
  QMetaObject::invokeMethod(this, &CConnectDlg::OnInitDialog, Qt::QueuedConnection);
}

void CConnectDlg::OnInitDialog() {
  m_progress->setRange(0, kProgressMax);
  m_progress->setValue(kProgressStart);
  if (m_bServer)
    StartServer();
  else
    StartClient();
}

void CConnectDlg::StartServer() {
  Log(tr("Server ceka na spojeni"));
  m_listenSocket = new QTcpServer(this);
  m_listenSocket->setListenBacklogSize(kListenBacklog);
  connect(m_listenSocket, &QTcpServer::newConnection, this, &CConnectDlg::OnAccept);
  if (!m_listenSocket->listen(QHostAddress::AnyIPv4, m_port)) {
    ShowMessage(tr("Chyba při napojení naslouchacího socketu k rozsahu adres.").toStdString());
    setWindowState(windowState() | Qt::WindowMinimized);
  }
  m_timerId = startTimer(TIMER_PERIOD_MS);
}

void CConnectDlg::StartClient() {
  Log(tr("Client se zkousi pripojit."));
  if (!ParseDottedIPv4(m_strAddress, &m_serverAddr)) {
    ShowMessage(tr("Chyba při pokusu o spojení se vzdálenou stanicí %1")
                    .arg(m_strAddress)
                    .toStdString());
    return;
  }
  m_clientSocket = new QTcpSocket(this);
  m_clientSocket->setReadBufferSize(READ_BUFFER_LIMIT);
  connect(m_clientSocket, &QTcpSocket::connected, this, &CConnectDlg::OnConnect);
  connect(m_clientSocket, &QTcpSocket::disconnected, this, &CConnectDlg::OnClientClose);
  m_clientSocket->connectToHost(m_serverAddr, m_port);
  m_timerId = startTimer(TIMER_PERIOD_MS);
}

void CConnectDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timerId) return QDialog::timerEvent(event);
  const int position = m_progress->value() + kProgressStep;
  m_progress->setValue(position > kProgressMax ? 0 : position);
  if (!m_bServer && !m_bConnected && m_clientSocket &&
      m_clientSocket->state() == QAbstractSocket::UnconnectedState)
    m_clientSocket->connectToHost(m_serverAddr, m_port);
  if (m_bConnected) {
    m_status->setText(tr("Spojeni: Spojeno"));
    m_okButton->setEnabled(true);
  }
}

void CConnectDlg::OnAccept() {
  while (QTcpSocket* incoming = m_listenSocket->nextPendingConnection()) {
    Log(tr("FD_ACCEPT obdrzeno"));
    if (m_acceptedSocket) {
      // The kernel has already completed the handshake; closing the connection at once
      // tells the second client that it is not taken.
      Log(tr("Error:Klient je jiz pripojen"));
      incoming->abort();
      incoming->deleteLater();
      continue;
    }
    m_acceptedSocket = incoming;
    m_acceptedSocket->setReadBufferSize(READ_BUFFER_LIMIT);
    connect(m_acceptedSocket, &QTcpSocket::disconnected, this, &CConnectDlg::OnAcceptedClose);
    m_bConnected = true;
  }
}

void CConnectDlg::OnAcceptedClose() {
  ShowDisconnected();
  m_acceptedSocket->deleteLater();
  m_acceptedSocket = nullptr;
}

void CConnectDlg::OnConnect() {
  Log(tr("FD_CONNECT obdrzeno"));
  m_bConnected = true;
}

void CConnectDlg::OnClientClose() {
  // The client stays without a socket: only "Zrusit" leads on.
  ShowDisconnected();
  m_clientSocket->deleteLater();
  m_clientSocket = nullptr;
}

void CConnectDlg::ShowDisconnected() {
  Log(tr("FD_CLOSE obdrzeno"));
  m_bConnected = false;
  m_okButton->setEnabled(false);
  m_status->setText(tr("Spojeni: Rozpojeno"));
}

void CConnectDlg::Log(const QString& line) { AppendBounded(m_list, line, MAX_LOG_LINES); }
