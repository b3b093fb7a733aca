// The chat window of a network game: the lines of both players, the join and leave
// lines, and one edit line with "Poslat". It can be minimised but never closed, and
// Enter and Esc do nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

class CChatDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDC_LIST = 1031;
  static constexpr int IDC_TEXT = 1004;
  static constexpr int IDC_SEND = 1032;
  static constexpr int TEXT_LIMIT = 40;
  // The oldest lines go once this many are held, so a peer flooding the chat cannot make
  // the window grow without end.
  static constexpr int MAX_LINES = 5000;

  explicit CChatDlg(QWidget* parent = nullptr);

  void AddLine(const QString& line);
  // Brings the window back from the task bar and gives it the keyboard focus.
  void ShowRestored();
  // Receives each line the user sends with "Poslat".
  void SetSendHandler(std::function<void(const QString&)> handler) {
    m_sendHandler = std::move(handler);
  }

  void accept() override {}
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnSend();

  QListWidget* m_list;
  QLineEdit* m_edit;
  QPushButton* m_sendButton;
  std::function<void(const QString&)> m_sendHandler;
};
