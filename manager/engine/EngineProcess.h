// A running engine: its process (own session, pipes; see platform/ChildProcess), its
// standard output read asynchronously and cut into bounded lines, its standard error
// copied into a capped log. What goes wrong with the process itself - it cannot start,
// it ends, it prints an endless line - is reported as a fault with a detail for people.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CPlayer.h"
#include "engine/LineBuffer.h"
#include "platform/ChildProcess.h"

class BoundedLog;

// A program to start: its path (raw bytes), its arguments (given to it directly, never
// through a shell), its working folder (empty: the current directory) and, with a seed,
// MIRDO_SEED=seed in the manager's environment for it.
struct ProgramLaunch {
  ProgramLaunch(std::string programPath, std::vector<std::string> programArguments = {},
                std::string workingFolder = {}, std::optional<std::uint32_t> programSeed = {})
      : path(std::move(programPath)),
        arguments(std::move(programArguments)),
        folder(std::move(workingFolder)),
        seed(programSeed) {}
  std::string path;
  std::vector<std::string> arguments;
  std::string folder;
  std::optional<std::uint32_t> seed;
};

class EngineProcess : public QObject {
 public:
  struct Handlers {
    std::function<void(const std::string& line)> line;
    // The engine is gone or unusable; it has already been ended (group and orphans).
    std::function<void(const SeatFailure& failure)> broken;
  };

  // stderrLog may be null (standard error is then read and dropped).
  EngineProcess(BoundedLog* stderrLog, Handlers handlers);
  ~EngineProcess() override;

  // Starts the program (the raw bytes of its path: a name that is not UTF-8 works too);
  // a failure to start comes through broken (possibly later, from the event loop), the
  // path in it shown escaped (seats/ShownBytes).
  void Launch(const ProgramLaunch& program);
  // What the next Launch's process may use (see ProcessLimits); a program over its
  // memory is ended and reported as SeatFault::Memory.
  void SetLimits(const ProcessLimits& limits) { m_limits = limits; }
  bool Running() const { return m_process != nullptr; }
  // Writes text (whole lines) to the engine's standard input.
  void Write(const std::string& text);
  // Ends the process group now and returns at once (the reaping and the orphan sweep
  // follow from the event loop). Nothing is reported for this process afterwards.
  void Kill();
  // Lets the engine exit by itself (after END) for at most graceMs, then Kill.
  void KillAfter(int graceMs);

 private:
  void ReadOutput();
  // Up to reads pieces of standard error into the log.
  void ReadErrors(int reads = 1);
  void Finished(int exitCode, bool crashed);
  void Break(const SeatFailure& failure);

  BoundedLog* m_log;
  Handlers m_handlers;
  ProcessLimits m_limits;
  OwnedChildProcess m_process;  // the current run; null when none runs
  QTimer m_grace;  // the end of the grace KillAfter gave
  LineBuffer m_lines;
};

// A failure of fault with what the engine seat read or saw, in English.
SeatFailure EngineFailure(SeatFault fault, std::string detail);
