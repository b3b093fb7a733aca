// The manager's own window messages as custom Qt event types, sent synchronously
// with QCoreApplication::sendEvent (WM_USER + n becomes QEvent::User + n). Socket
// events and chat lines travel by Qt signals and need none.
#pragma once

#include <QEvent>
#include <QString>

inline constexpr QEvent::Type WM_SET_STATUS_TEXT = QEvent::Type(QEvent::User + 1);
inline constexpr QEvent::Type WM_BOARD_CLICK = QEvent::Type(QEvent::User + 2);
inline constexpr QEvent::Type WM_STONE_PLACED = QEvent::Type(QEvent::User + 3);

// A message that carries one text: WM_SET_STATUS_TEXT (the status bar's first pane).
class CTextEvent : public QEvent {
 public:
  CTextEvent(QEvent::Type type, QString text) : QEvent(type), m_strText(std::move(text)) {}
  const QString& Text() const { return m_strText; }

 private:
  QString m_strText;
};

// A message that carries two numbers, like wParam and lParam of a window message
// (WM_BOARD_CLICK: column and row).
class CParamEvent : public QEvent {
 public:
  CParamEvent(QEvent::Type type, qintptr wParam, qintptr lParam)
      : QEvent(type), m_wParam(wParam), m_lParam(lParam) {}
  qintptr WParam() const { return m_wParam; }
  qintptr LParam() const { return m_lParam; }

 private:
  qintptr m_wParam;
  qintptr m_lParam;
};
