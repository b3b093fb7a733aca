// Requests, answers and deadlines of an engine conversation (see EngineSession.h).
#include "engine/EngineSession.h"

#include "engine/EngineCommands.h"

EngineSession::EngineSession(std::string stderrLogPath, Handlers handlers)
    : m_handlers(std::move(handlers)),
      m_logPath(std::move(stderrLogPath)),
      m_process(&m_log, {[this](const std::string& line) { Line(line); },
                         [this](const SeatFailure& failure) { Fail(failure); }}),
      m_deadline(Qt::PreciseTimer, [this] { Deadline(); }) {}

void EngineSession::Launch(const ProgramLaunch& program) {
  // The log is emptied once per seat; later starts of the same seat add to it.
  if (!m_logOpened) m_log.Open(m_logPath);
  m_logOpened = true;
  m_awaiting = false;
  m_deadline.Stop();
  m_process.Launch(program);
}

void EngineSession::Send(const std::string& text) { Write(text); }

void EngineSession::Write(const std::string& text) {
  if (m_transcript) m_transcript->Sent(text);
  m_process.Write(text);
}

void EngineSession::Ask(const std::string& text, int deadlineMs) {
  m_awaiting = true;
  ++m_request;
  if (deadlineMs != NO_TIME_LIMIT) m_deadline.Start(deadlineMs);
  Write(text);
}

void EngineSession::End(int graceMs) {
  m_awaiting = false;
  m_deadline.Stop();
  Write("END\n");
  m_process.KillAfter(graceMs);
}

void EngineSession::Kill() {
  m_awaiting = false;
  m_deadline.Stop();
  m_process.Kill();
}

void EngineSession::Line(const std::string& line) {
  if (m_transcript) m_transcript->Read(line);
  const std::string word = FirstWord(line);
  if (word == "MESSAGE") {
    m_handlers.message(line.size() > 8 ? line.substr(8) : std::string());
    return;
  }
  if (word == "DEBUG") return;
  if (word == "ERROR") m_lastError = ErrorText(line);
  if (!m_awaiting) return;
  // The handler may already have sent the next request or ended the engine.
  const unsigned request = m_request;
  if (m_handlers.answer(line) && request == m_request && m_awaiting) {
    m_awaiting = false;
    m_deadline.Stop();
  }
}

void EngineSession::Deadline() {
  SeatFailure failure = EngineFailure(SeatFault::Time, {});
  failure.limitMs = m_deadline.Interval();
  failure.engineText = m_lastError;
  m_awaiting = false;
  if (m_handlers.late && m_handlers.late(failure)) return;
  Kill();
  m_handlers.failed(failure);
}

void EngineSession::Fail(SeatFailure failure) {
  Kill();
  // An engine's ERROR answer is its text; any other failure names the last ERROR seen,
  // unless it quotes the engine's words already (what it said to the rule).
  if (failure.fault == SeatFault::EngineError) {
    failure.engineText = failure.detail;
    failure.detail.clear();
  } else if (failure.engineText.empty()) {
    failure.engineText = m_lastError;
  }
  m_handlers.failed(failure);
}
