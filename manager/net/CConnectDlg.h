// The connection dialog of a network game. As server it listens and takes one client;
// as client it tries the typed dotted IPv4 address every second until it connects. It
// shows a cycling progress bar, the connection status and a log of socket events; "Ok"
// is enabled only while a connection stands, and then hands the socket to the caller.
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTcpServer;
class QTcpSocket;

class CConnectDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDC_PROGRESS = 1026;
  static constexpr int IDC_WAITING = 1027;
  static constexpr int IDC_STATUS = 1029;
  static constexpr int IDC_LOG = 1030;
  static constexpr int TIMER_PERIOD_MS = 1000;
  // Bytes a socket may hold unread before the kernel is left to hold back the peer.
  static constexpr qint64 READ_BUFFER_LIMIT = 64 * 1024;
  // The log keeps its newest lines only: every refused client adds two.
  static constexpr int MAX_LOG_LINES = 200;

  CConnectDlg(bool server, QString address, quint16 port, QWidget* parent = nullptr);
  // Closes the sockets that were not taken, without reporting their close to itself.
  ~CConnectDlg() override;

  // The connected socket, now owned by the caller (server: the accepted client; client:
  // its own socket); null when none stands. The dialog no longer watches it.
  QTcpSocket* TakeSocket();

 protected:
  void showEvent(QShowEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void OnInitDialog();
  void StartServer();
  void StartClient();
  void OnAccept();
  void OnAcceptedClose();
  void OnConnect();
  void OnClientClose();
  void ShowDisconnected();
  void Log(const QString& line);

  QListWidget* m_list;
  QPushButton* m_okButton;
  QLabel* m_status;
  QProgressBar* m_progress;

  bool m_bServer;
  QString m_strAddress;
  quint16 m_port;
  bool m_bConnected = false;
  bool m_bInitialised = false;
  QTcpSocket* m_clientSocket = nullptr;
  QTcpServer* m_listenSocket = nullptr;
  QTcpSocket* m_acceptedSocket = nullptr;
  QHostAddress m_serverAddr;
  int m_timerId = 0;
};
