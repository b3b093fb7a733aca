// The AI seat's turn: exchange files out, one run of the program, the answer back in.
// The run is watched from the event loop: the program's end, its failure to start and
// the deadline are signals; every report is queued, so it never comes from inside a
// call the game made on the seat nor from inside a signal of the process.
#include "ai/CAIPlayer.h"

#include <QByteArray>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ai/ExchangeFiles.h"
#include "ai/ai_programs.h"
#include "core/CBoard.h"
#include "platform/FileAccess.h"

namespace {

// The boxes' texts are Czech as the window has always shown them; they are marked
// (context "SeatFailure") so that the window shows them in the language chosen. The
// details are English (see FileProblem).
constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("SeatFailure", "cbyba");

// Why an exchange file could not be used, in English like every detail of a failure
// (the runner writes it into records and summaries; the window says it in its language
// through GameNotes' table of phrases).
std::string FileProblem(const char* file, int error) {
  return std::string(file) + ": " + InputFileProblem(error, 0);
}

SeatFailure Failure(SeatFault fault, std::string detail, std::string boxText = {},
                    std::string boxCaption = {}) {
  SeatFailure failure;
  failure.fault = fault;
  failure.detail = std::move(detail);
  failure.boxText = std::move(boxText);
  failure.boxCaption = std::move(boxCaption);
  return failure;
}

}  // namespace

CAIPlayer::CAIPlayer(std::string program, int aiInterface)
    : CAIPlayer(program, aiInterface, {}, {}) {}

CAIPlayer::CAIPlayer(std::string name, int aiInterface, std::string programPath,
                     std::string folder)
    : CPlayer(name),
      m_nInterface(aiInterface),
      m_program(programPath.empty() ? std::move(name) : std::string()),
      m_programPath(std::move(programPath)),
      m_folder(std::move(folder)) {
  m_deadline.setSingleShot(true);
  QObject::connect(&m_deadline, &QTimer::timeout, &m_watcher, [this] { OnTimeUp(); });
}

std::string CAIPlayer::FilePath(const char* file) const {
  return m_folder.empty() ? std::string(file) : m_folder + '/' + file;
}

std::string CAIPlayer::ProgramPath() const {
  if (!m_programPath.empty()) return m_programPath;
  // The program is named by its full path in the AI folder of its interface. The path
  // is kept as bytes, so a file name that is not UTF-8 still names the file.
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).native();
  // A working folder gone meanwhile leaves the path relative; the start then fails.
  return (error ? std::string(".") : folder) + '/' + AIProgramFolder(m_nInterface) + '/' +
         m_program;
}

CAIPlayer::~CAIPlayer() { CancelTurn(); }

void CAIPlayer::StartTurn(const CBoard& board, int side, const TurnLimits& limits) {
  CancelTurn();
  m_pBoard = &board;
  m_nSide = side;
  m_nLimitMs = limits.turnMs;
  const bool binary = m_nInterface == AI_INTERFACE_DRAVELIN;
  const char* boardFile = binary ? POLE_FILE : PLOCHA_FILE;
  const std::string boardPath = FilePath(boardFile);
  if (!(binary ? WriteBoardBinary(board, boardPath.c_str())
               : WriteBoardText(board, boardPath.c_str()))) {
    PostFailure(Failure(SeatFault::FileError, FileProblem(boardFile, errno),
                        QT_TRANSLATE_NOOP("SeatFailure", "Chyba pri pristupu na disk")));
    return;
  }
  if (!binary && !WriteSideRequest(side, FilePath(TAH_FILE).c_str())) {
    PostFailure(Failure(SeatFault::FileError, FileProblem(TAH_FILE, errno),
                        QT_TRANSLATE_NOOP("SeatFailure", "Nemuzu otevrit soubor tah.dat"), kErrorCaption));
    return;
  }

  // The program is named by its full path and gets its arguments as a list: no shell
  // ever reads the name, so blanks or shell characters in it are just characters.
  const std::string path = ProgramPath();
  QStringList arguments;
  if (binary) arguments << QString::number(side);

  // Its standard input, output and error are /dev/null.
  m_process.reset(new ChildProcess);
  // The program finds the exchange files in its working folder.
  m_process->SetWorkingFolder(QByteArray::fromStdString(m_folder));
  if (m_environment) m_process->SetEnvironment(*m_environment);
  QObject::connect(m_process.get(), &ChildProcess::Finished, &m_watcher,
                   [this](int exitCode, bool signalled) { OnFinished(exitCode, signalled); });
  QObject::connect(m_process.get(), &ChildProcess::FailedToStart, &m_watcher,
                   [this](const QString& reason) { OnFailedToStart(reason.toStdString()); });
  m_process->Start(QByteArray::fromStdString(path), arguments);
  if (m_nLimitMs != NO_TIME_LIMIT) m_deadline.start(m_nLimitMs);
}

void CAIPlayer::SetSeed(std::uint32_t seed) {
  if (!m_environment) m_environment = QProcessEnvironment::systemEnvironment();
  m_environment->insert(QStringLiteral("MIRDO_SEED"), QString::number(seed));
}

void CAIPlayer::CancelTurn() {
  DropQueuedReports();
  m_deadline.stop();
  EndRun();
}

void CAIPlayer::EndRun() {
  // Nothing waits: this may run inside one of the process's own signals, and the
  // process goes by itself once it is reaped.
  m_process.reset();
}

void CAIPlayer::OnTimeUp() {
  EndRun();
  SeatFailure failure = Failure(SeatFault::Time, {});
  failure.limitMs = m_nLimitMs;
  PostFailure(failure);
}

void CAIPlayer::OnFailedToStart(const std::string& why) {
  m_deadline.stop();
  EndRun();
  const std::string program = m_programPath.empty()
                                  ? std::string(AIProgramFolder(m_nInterface)) + '/' + m_program
                                  : m_programPath;
  PostFailure(Failure(SeatFault::CannotStart, program + ": " + why,
                      QT_TRANSLATE_NOOP("SeatFailure", "Nemuzu spustit soubor s ai"), kErrorCaption));
}

void CAIPlayer::OnFinished(int code, bool signalled) {
  m_deadline.stop();
  // The exit status is looked at only when no answer is found: a program that answered
  // and then ended with a status other than 0 has still answered.
  SeatFailure crash = Failure(SeatFault::Crash, {});
  if (signalled)
    crash.signal = code;
  else
    crash.exitStatus = code;
  // Everything the program started ends before its answer is read.
  EndRun();
  ReadAnswer(signalled || code != 0, crash);
}

void CAIPlayer::ReadAnswer(bool crashed, const SeatFailure& crash) {
  int x = 0;
  int y = 0;
  const auto unanswered = [&](SeatFailure failure) {
    if (crashed) {
      SeatFailure ended = crash;
      ended.boxText = failure.boxText;
      ended.boxCaption = failure.boxCaption;
      failure = ended;
    }
    PostFailure(std::move(failure));
  };
  if (m_nInterface == AI_INTERFACE_DRAVELIN) {
    const AnswerResult result = ReadBinaryAnswer(FilePath(POLE_FILE).c_str(), *m_pBoard, &x, &y);
    if (result == AnswerResult::Move) return PostMove(x, y);
    if (result == AnswerResult::CannotOpen)
      return unanswered(Failure(SeatFault::FileError, FileProblem(POLE_FILE, errno),
                                QT_TRANSLATE_NOOP("SeatFailure", "Nemuzu otevrit pole.dat"),
                                QT_TRANSLATE_NOOP("SeatFailure", "Chyba")));
    // A board without a new stone fails the seat without a message of its own.
    return unanswered(
        Failure(SeatFault::NoAnswer, "pole.dat without a new stone"));
  }
  const std::string answerPath = FilePath(TAH_FILE);
  const AnswerResult result = ReadTextAnswer(answerPath.c_str(), &x, &y);
  if (result == AnswerResult::Move) return PostMove(x, y);
  if (result == AnswerResult::CannotOpen)
    return unanswered(Failure(SeatFault::FileError, FileProblem(TAH_FILE, errno),
                              QT_TRANSLATE_NOOP("SeatFailure", "Nemuzu otevrit soubor tah.dat"), kErrorCaption));
  // The request byte alone, or nothing at all: the program named no square.
  std::error_code error;
  const bool silent = std::filesystem::file_size(answerPath, error) <= 1 || error;
  unanswered(Failure(silent ? SeatFault::NoAnswer : SeatFault::Unreadable,
                     silent ? "tah.dat without an answer" : "tah.dat cannot be read as a move",
                     QT_TRANSLATE_NOOP("SeatFailure", "Chyba pri cteni tah.dat"), kErrorCaption));
}
