// The AI program's process: started directly by QProcess (program plus argument list,
// so blanks and shell characters in a name are only part of the name), placed in a new
// session, and on a time-out killed as a whole process group.
#include "ai/AIProcess.h"

#include <QProcess>

#include <algorithm>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace {

int WaitMilliseconds(int timeLimitSeconds) {
  if (timeLimitSeconds < 0) return -1;
  return static_cast<int>(std::min<long long>(timeLimitSeconds * 1000LL, INT_MAX));
}

}  // namespace

AIRunResult RunAIProgram(const QString& program, const QStringList& arguments,
                         int timeLimitSeconds) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // Runs in the child between fork and exec: the program leads a new session and
  // process group, which every process it starts joins unless it leaves on purpose.
  process.setChildProcessModifier([] { ::setsid(); });
  process.start();
  if (!process.waitForStarted(-1)) return AIRunResult::FailedToStart;

  // waitForFinished also answers false for a program that has already been reaped.
  process.waitForFinished(WaitMilliseconds(timeLimitSeconds));
  if (process.state() == QProcess::NotRunning) return AIRunResult::Finished;

  // The leader has not been reaped yet, so its group id cannot belong to anyone else.
  const pid_t group = static_cast<pid_t>(process.processId());
  if (group > 0) ::kill(-group, SIGKILL);
  process.waitForFinished(-1);
  return AIRunResult::TimedOut;
}
