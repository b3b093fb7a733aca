// The engine's process and its two output channels (see EngineProcess.h).
#include "engine/EngineProcess.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTimer>

#include <filesystem>
#include <system_error>
#include <vector>

#include "ai/ai_programs.h"
#include "engine/BoundedLog.h"
#include "platform/ChildProcess.h"
#include "seats/ShownBytes.h"

namespace {

// Read in pieces of at most this size, so one read never holds more than a pipe's worth.
constexpr qint64 kReadChunk = 64 * 1024;
// Reads of standard error for an engine that has ended (a pipe holds 64 KiB).
constexpr int kLastErrorReads = 4;

}  // namespace

EngineProcess::EngineProcess(BoundedLog* stderrLog, Handlers handlers)
    : m_log(stderrLog), m_handlers(std::move(handlers)) {
  m_grace.setSingleShot(true);
  connect(&m_grace, &QTimer::timeout, this, &EngineProcess::Kill);
}

EngineProcess::~EngineProcess() { Kill(); }

void EngineProcess::Launch(const ProgramLaunch& program) {
  const std::string& path = program.path;
  Kill();
  m_lines.Clear();
  // By its full path, kept as bytes: a bare name would be looked up in PATH instead.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string full = error || path.empty() ? path : absolute.native();
  if (full.empty() || !ProgramProblem(full).empty()) {
    // Reported from the event loop like every other start failure.
    QTimer::singleShot(0, this, [this, path] {
      if (m_process == nullptr)
        m_handlers.broken(EngineFailure(SeatFault::CannotStart,
                                        "not an executable file: " + ShownBytes(path)));
    });
    return;
  }
  auto* process = new ChildProcess;
  process->SetLimits(m_limits);
  m_process.reset(process);
  // Each command goes into the pipe at once, not on the event loop's next turn.
  process->UseOwnInput();
  process->UseOwnOutput();
  process->UseOwnErrors();
  connect(process, &ChildProcess::OutputReady, this, [this, process] {
    if (process == m_process.get()) ReadOutput();
  });
  connect(process, &ChildProcess::ErrorsReady, this, [this, process] {
    if (process == m_process.get()) ReadErrors();
  });
  connect(process, &ChildProcess::Finished, this, [this, process](int exitCode, bool signalled) {
    if (process == m_process.get()) Finished(exitCode, signalled);
  });
  connect(process, &ChildProcess::FailedToStart, this, [this, process, path](const QString& reason) {
    if (process == m_process.get())
      Break(EngineFailure(SeatFault::CannotStart, ShownBytes(path) + ": " + reason.toStdString()));
  });
  QStringList arguments;
  for (const std::string& argument : program.arguments) {
    arguments << QFile::decodeName(QByteArray::fromStdString(argument));
  }
  process->SetWorkingFolder(QByteArray::fromStdString(program.folder));
  if (program.seed) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRDO_SEED"), QString::number(*program.seed));
    process->SetEnvironment(environment);
  }
  process->Start(QByteArray::fromStdString(full), arguments);
}

void EngineProcess::Write(const std::string& text) {
  if (m_process != nullptr) m_process->WriteInput(text.data(), text.size());
}

void EngineProcess::Kill() {
  m_grace.stop();
  // This may run inside one of the process's own signals: the process goes by itself
  // once it has been reaped.
  m_process.reset();
}

void EngineProcess::KillAfter(int graceMs) {
  if (m_process == nullptr) return;
  ChildProcess* process = m_process.get();
  // Nothing it says is heard any more (its output is drained so it cannot block on a
  // full pipe); its exit or the grace's end ends the group. Ending it disconnects these.
  process->disconnect(this);
  connect(process, &ChildProcess::OutputReady, process, [process] {
    char buffer[kReadChunk];
    while (process->ReadOutput(buffer, sizeof buffer) > 0) continue;
  });
  connect(process, &ChildProcess::ErrorsReady, this, [this] { ReadErrors(); });
  connect(process, &ChildProcess::Finished, this, &EngineProcess::Kill);
  m_grace.start(graceMs);
}

void EngineProcess::ReadOutput() {
  ChildProcess* process = m_process.get();
  char buffer[kReadChunk];
  std::vector<std::string> lines;
  while (process == m_process.get()) {
    const std::size_t n = process->ReadOutput(buffer, kReadChunk);
    if (n == 0) return;
    lines.clear();
    const bool fine = m_lines.Feed(buffer, static_cast<std::size_t>(n), &lines);
    // Lines complete before an overlong one still count (a move may precede it).
    for (const std::string& line : lines) {
      m_handlers.line(line);
      if (process != m_process.get()) return;  // the handler ended the engine
    }
    if (!fine) {
      Break(EngineFailure(SeatFault::Unreadable, "a line longer than 64 KiB"));
      return;
    }
    // A read that did not fill the buffer emptied the pipe: no second read to learn it.
    if (n < kReadChunk) return;
  }
}

void EngineProcess::ReadErrors(int reads) {
  // A few reads at most: an engine that writes without end cannot hold the loop here
  // (the watch is level-triggered: the rest comes on the next turn).
  char buffer[kReadChunk];
  for (int i = 0; i < reads; ++i) {
    const std::size_t n = m_process->ReadErrors(buffer, sizeof buffer);
    if (n == 0) return;
    if (m_log != nullptr) m_log->Write(buffer, n);
  }
}

void EngineProcess::Finished(int exitCode, bool crashed) {
  // Output still buffered belongs to the engine's last words.
  ReadOutput();
  if (m_process == nullptr) return;
  // Its last words on standard error too (what a pipe holds, and a little more from
  // whatever it left running).
  ReadErrors(kLastErrorReads);
  if (m_process->OverMemory()) {
    SeatFailure failure = EngineFailure(SeatFault::Memory, {});
    failure.limitBytes = m_limits.memoryBytes;
    Break(failure);
    return;
  }
  SeatFailure failure = EngineFailure(SeatFault::Crash, {});
  if (crashed)
    failure.signal = exitCode;
  else
    failure.exitStatus = exitCode;
  Break(failure);
}

void EngineProcess::Break(const SeatFailure& failure) {
  Kill();
  m_handlers.broken(failure);
}

SeatFailure EngineFailure(SeatFault fault, std::string detail) {
  SeatFailure failure;
  failure.fault = fault;
  failure.detail = std::move(detail);
  return failure;
}
