// One conversation with an engine: a request is sent and its answer awaited with a
// deadline, while MESSAGE lines go out as messages (however many: talking is no fault),
// DEBUG lines are dropped and the last ERROR text is kept for the report.
// Every way the engine can fail - no start, an exit, a crash, an endless line, no
// answer in time - is reported once as a fault with a detail, and ends the engine (its
// group and its orphans); only an answer late for its deadline may leave the engine
// running, when the caller takes it (Handlers::late).
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/CPlayer.h"
#include "engine/BoundedLog.h"
#include "engine/EngineProcess.h"
#include "engine/Transcript.h"
#include "platform/LazyTimer.h"

class EngineSession : public QObject {
 public:
  struct Handlers {
    // A line that may answer the awaited request (not MESSAGE or DEBUG; ERROR and
    // UNKNOWN lines come here too); returns true when it was the answer.
    std::function<bool(const std::string& line)> answer;
    // The engine failed and has been ended; the failure carries the last ERROR text too.
    std::function<void(const SeatFailure& failure)> failed;
    std::function<void(const std::string& text)> message;
    // The awaited answer did not come by its deadline (the failure names the limit and
    // the last ERROR text). True: the caller has dealt with it and the engine runs on as
    // the caller left it (it may still answer, late); false or empty: the engine is
    // ended and the failure goes to failed.
    std::function<bool(const SeatFailure& failure)> late = nullptr;
  };

  // stderrLogPath: the engine's standard error goes there (empty: dropped).
  EngineSession(std::string stderrLogPath, Handlers handlers);
  // Every line sent and read goes to transcript too (null: none, the default).
  void SetTranscript(std::shared_ptr<Transcript> transcript) { m_transcript = std::move(transcript); }

  // The program (its path's raw bytes, arguments, folder, MIRDO_SEED: see ProgramLaunch).
  void Launch(const ProgramLaunch& program);
  // What the engine's next start may use (see EngineProcess::SetLimits).
  void SetLimits(const ProcessLimits& limits) { m_process.SetLimits(limits); }
  bool Running() const { return m_process.Running(); }
  // Sends commands that have no answer.
  void Send(const std::string& text);
  // Sends commands (in one write) and awaits the answer, at most deadlineMs
  // (NO_TIME_LIMIT: no limit).
  void Ask(const std::string& text, int deadlineMs);
  // Sends END and lets the engine exit on its own for at most graceMs, then ends it.
  void End(int graceMs);
  // Ends the engine now; nothing is reported.
  void Kill();
  // Ends the engine now and reports the failure (for answers the caller finds wrong).
  void Fail(SeatFailure failure);
  void Fail(SeatFault fault, const std::string& detail) { Fail(EngineFailure(fault, detail)); }

 private:
  void Line(const std::string& line);
  void Write(const std::string& text);
  void Deadline();

  Handlers m_handlers;
  std::string m_logPath;
  bool m_logOpened = false;
  BoundedLog m_log;
  EngineProcess m_process;
  LazyTimer m_deadline;
  bool m_awaiting = false;
  unsigned m_request = 0;  // counts requests, so an answer is matched to its own
  std::string m_lastError;
  std::shared_ptr<Transcript> m_transcript;
};
