// The AI seat's turn: exchange files out, one run of the program, the answer back in.
// Messages and the fatal-error quit go through the platform layer.
#include "ai/CAIPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>

#include "ai/AIProcess.h"
#include "ai/ExchangeFiles.h"
#include "dialogs/ai_programs.h"
#include "core/CBoard.h"
#include "platform/MessageBox.h"
#include "platform/QuitRequest.h"

namespace {

constexpr const char* kErrorCaption = "cbyba";

// Shows the error and asks the manager to quit; the turn is abandoned.
void Fatal(const char* text, const char* caption) {
  ShowMessage(text, caption);
  RequestQuit();
}

// The hourglass while the user-interface thread waits for the program.
class WaitCursor {
 public:
  WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (m_shown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~WaitCursor() {
    if (m_shown) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  const bool m_shown;
};

}  // namespace

CAIPlayer::CAIPlayer(std::string name, int aiInterface)
    : CPlayer(std::move(name)), m_nInterface(aiInterface) {}

bool CAIPlayer::StartTurn(CBoard* board, int side) {
  m_pBoard = board;
  m_nSide = side;
  const bool binary = m_nInterface == AI_INTERFACE_DRAVELIN;
  if (!(binary ? WriteBoardBinary(*board, POLE_FILE) : WriteBoardText(*board, PLOCHA_FILE))) {
    Fatal("Chyba pri pristupu na disk", APP_TITLE);
    return false;
  }
  if (!binary && !WriteSideRequest(side, TAH_FILE)) {
    Fatal("Nemuzu otevrit soubor tah.dat", kErrorCaption);
    return false;
  }
  return true;
}

bool CAIPlayer::GetMove(int* x, int* y, int timeLimitSeconds) {
  // The program is named by its full path and gets its arguments as a list: no shell
  // ever reads the name, so blanks or shell characters in it are just characters.
  const QString program = QDir::currentPath() + '/' + AIProgramFolder(m_nInterface) + '/' +
                          QString::fromStdString(m_strName);
  QStringList arguments;
  if (m_nInterface == AI_INTERFACE_DRAVELIN) arguments << QString::number(m_nSide);

  AIRunResult run;
  {
    WaitCursor cursor;
    run = RunAIProgram(program, arguments, timeLimitSeconds);
  }
  switch (run) {
    case AIRunResult::FailedToStart:
      Fatal("Nemuzu spustit soubor s ai", kErrorCaption);
      return true;
    case AIRunResult::TimedOut:
      return true;
    case AIRunResult::Finished:
      break;
  }
  // The answer is handed on unchecked: the board refuses a square off the board or
  // taken, and the game flow scores such a refused move as a failure of the seat.
  return !ReadAnswer(x, y);
}

// True when the answer names a move.
bool CAIPlayer::ReadAnswer(int* x, int* y) {
  if (m_nInterface == AI_INTERFACE_DRAVELIN) {
    const AnswerResult result = ReadBinaryAnswer(POLE_FILE, *m_pBoard, x, y);
    if (result == AnswerResult::CannotOpen) Fatal("Nemuzu otevrit pole.dat", "Chyba");
    // A board without a new stone fails the seat without a message of its own.
    return result == AnswerResult::Move;
  }
  const AnswerResult result = ReadTextAnswer(TAH_FILE, x, y);
  if (result == AnswerResult::CannotOpen) Fatal("Nemuzu otevrit soubor tah.dat", kErrorCaption);
  if (result == AnswerResult::NoMove) ShowMessage("Chyba pri cteni tah.dat", kErrorCaption);
  return result == AnswerResult::Move;
}
