// Runs an external AI program once, without a shell, and waits for it within a time
// limit. The program gets a session of its own, so that on a time-out it is ended
// together with every process it started.
#pragma once

#include <QString>
#include <QStringList>

enum class AIRunResult {
  Finished,       // the program ended by itself (its exit status is not looked at)
  TimedOut,       // the limit ran out; the program and its children were ended
  FailedToStart,  // the program could not be started
};

// Starts `program` with `arguments` in the current directory, input and output on the
// null device, and waits at most timeLimitSeconds (-1: no limit; 0: it must already
// have ended when the wait is checked).
AIRunResult RunAIProgram(const QString& program, const QStringList& arguments,
                         int timeLimitSeconds);
