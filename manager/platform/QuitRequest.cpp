// Quit requests (see QuitRequest.h).
#include "platform/QuitRequest.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
bool g_requested = false;

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

// A quit processed inside a box's own event loop would close the box at once;
// wait until the boxes are closed.
void QuitWhenNoBoxIsOpen() {
  QTimer::singleShot(OpenMessageBoxes() > 0 ? 50 : 0, [] {
    if (OpenMessageBoxes() > 0)
      QuitWhenNoBoxIsOpen();
    else
      QCoreApplication::quit();
  });
}
}  // namespace

void RequestQuit() {
  g_requested = true;
  if (Handler())
    Handler()();
  else if (QCoreApplication::instance())
    QuitWhenNoBoxIsOpen();
}

bool IsQuitRequested() { return g_requested; }

void SetQuitHandler(std::function<void()> handler) { Handler() = std::move(handler); }

void ResetQuitRequest() { g_requested = false; }
