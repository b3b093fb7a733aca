// The match on the main thread (see MatchRunner.h).
#include "match/MatchRunner.h"

#include <QDir>

#include "match/HtmlReport.h"
#include "match/PgnExport.h"
#include "match/SummaryJson.h"
#include "match/SummaryText.h"
#include "platform/EpollEventDispatcher.h"

MatchRunner::MatchRunner(const MatchOptions& options, const Schedule& schedule,
                         std::uint64_t seed, std::function<void(const std::string&)> lines,
                         bool terminal, SeatMaker makeSeat)
    : m_options(options),
      m_schedule(schedule),
      m_queue(schedule),
      m_folder(QDir::tempPath() + QStringLiteral("/tolvarine-match-XXXXXX")),
      m_lines(std::move(lines)),
      m_makeSeat(std::move(makeSeat)),
      m_terminal(terminal) {
  for (const MatchPlayer& player : options.players) {
    m_summary.players.push_back({player.name, player.text,
                                 player.seat.turnMs >= 0 ? player.seat.turnMs : options.turnMs,
                                 player.seat.gameMs >= 0 ? player.seat.gameMs : options.gameMs});
  }
  m_summary.tournament = options.tournament;
  m_summary.tournamentKind = options.tournamentKind;
  m_summary.rounds = options.rounds;
  m_summary.anchor = options.anchor;
  m_summary.seed = seed;
  m_summary.plannedGames = options.games;
  m_summary.rule = options.rule;
  m_summary.openingRule = options.openingRule;
  m_summary.sprt = options.sprt;
  m_summary.stats = options.stats;
  m_summary.shardIndex = options.shardIndex;
  m_summary.shardCount = options.shardCount;
  // Held from its making on: a program that swaps the folder for a link cannot send the
  // next folders elsewhere, and its removal reaches what it holds.
  m_folder.setAutoRemove(false);
  if (m_folder.isValid()) m_heldFolder.Open(m_folder.path().toStdString());
}

MatchRunner::~MatchRunner() {
  // Normally every thread has ended already; this is the path of an early exit.
  m_queue.Stop();
  for (std::size_t i = 0; i < m_threads.size(); ++i) {
    QMetaObject::invokeMethod(m_workers[i], &MatchWorker::Abort, Qt::BlockingQueuedConnection);
    m_threads[i]->quit();
    m_threads[i]->wait();
    delete m_workers[i];
    delete m_threads[i];
  }
  // Everything the programs left goes, folders they closed to everyone included; the
  // folder's name is removed only while it is still the folder (rmdir takes no link).
  if (m_heldFolder.IsHeld()) m_heldFolder.Empty();
  if (m_folder.isValid()) QDir().rmdir(m_folder.path());
}

bool MatchRunner::Prepare(std::string* error) {
  if (!m_folder.isValid() || !m_heldFolder.IsHeld()) {
    *error = "cannot make a working folder: " + m_folder.errorString().toStdString();
    return false;
  }
  if (!m_options.logFolder.empty() && !QDir().mkpath(QString::fromStdString(m_options.logFolder))) {
    *error = "--log: cannot make the folder \"" + m_options.logFolder + "\"";
    return false;
  }
  const bool ok =
      (m_options.recordsFile.empty() || m_records.Open(m_options.recordsFile, error)) &&
      (m_options.jsonFile.empty() ||
       (m_json.Open(m_options.jsonFile, error) &&
        (!m_json.HasPart() || m_json.Append(ProgressHeader(m_summary).toStdString(), error)))) &&
      (m_options.pgnFile.empty() || m_pgn.Open(m_options.pgnFile, error)) &&
      (m_options.htmlFile.empty() || m_html.Open(m_options.htmlFile, error));
  if (!ok) {
    m_records.Abandon();
    m_json.Abandon();
    m_pgn.Abandon();
    m_html.Abandon();
  }
  return ok;
}

int MatchRunner::WorkerCount() const {
  return std::max(1, std::min<int>(m_options.concurrency, m_schedule.PlayCount()));
}

void MatchRunner::Start() {
  m_clock.start();
  const int workers = WorkerCount();
  for (int j = 0; j < workers; ++j) {
    auto* thread = new QThread;
    // Each move's wait for an engine is one epoll_wait (see platform/EpollEventDispatcher).
    thread->setEventDispatcher(new EpollEventDispatcher);
    auto* worker = new MatchWorker(m_options, m_schedule, m_queue,
                                   QString::fromStdString(m_heldFolder.Path()) + QStringLiteral("/w%1").arg(j + 1),
                                   m_makeSeat, j);
    worker->moveToThread(thread);
    // The worker's next game is handed out only once its result is in, so the SPRT's
    // stop leaves at most the games already running.
    connect(worker, &MatchWorker::GameFinished, this,
            [this, worker](const GameOutcome& outcome, const GameRecord& record) {
              OnGameFinished(outcome, record);
              QMetaObject::invokeMethod(worker, &MatchWorker::PlayNext, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    connect(worker, &MatchWorker::Done, this, &MatchRunner::OnWorkerDone, Qt::QueuedConnection);
    m_threads.push_back(thread);
    m_workers.push_back(worker);
    thread->start();
    ++m_running;
    QMetaObject::invokeMethod(worker, &MatchWorker::PlayNext, Qt::QueuedConnection);
  }
}

void MatchRunner::OnGameFinished(const GameOutcome& outcome, const GameRecord& record) {
  AddGame(&m_summary, outcome);
  // The record first: a game whose progress line is in has its record too.
  std::string error;
  if (!m_records.Add(record, &error) ||
      (m_json.HasPart() && !m_json.Append(ProgressGame(outcome).toStdString(), &error)) ||
      (m_pgn.IsOpen() && !m_pgn.Append(PgnGame(m_summary, outcome), &error))) {
    Fail(error);
  }
  if (m_terminal) {
    m_lines("\r\033[K" + ProgressLine(m_summary, m_schedule.PlayCount(),
                                      m_clock.elapsed() / 1000.0));
  } else {
    m_lines(GameLine(m_summary, outcome) + "\n");
  }
  const std::optional<SprtResult> sprt = SprtOf(m_summary);
  if (sprt && sprt->state != SprtState::Continue) m_queue.Stop();
}

void MatchRunner::Interrupt() {
  if (m_interrupted) return;
  m_interrupted = true;
  m_queue.Stop();
  for (MatchWorker* worker : m_workers) {
    QMetaObject::invokeMethod(worker, &MatchWorker::Abort, Qt::QueuedConnection);
  }
}

void MatchRunner::Fail(const std::string& error) {
  if (m_error.empty()) m_error = error;
  m_queue.Stop();
}

void MatchRunner::OnWorkerDone(const QString& error) {
  if (!error.isEmpty()) Fail(error.toStdString());
  if (--m_running > 0) return;
  for (std::size_t i = 0; i < m_threads.size(); ++i) {
    m_threads[i]->quit();
    m_threads[i]->wait();
    delete m_workers[i];
    delete m_threads[i];
  }
  m_threads.clear();
  m_workers.clear();
  if (m_terminal) m_lines("\n");
  WriteOutputs();
  emit Finished();
}

void MatchRunner::WriteOutputs() {
  m_summary.complete = !m_interrupted && m_error.empty();
  std::string error;
  if (m_records.IsOpen() && !m_records.Finish(&error)) Fail(error);
  const auto commit = [&](OutputFile& file, const QByteArray& data) {
    if (file.IsOpen() &&
        !file.Commit([&](QIODevice* out) { return out->write(data) == data.size(); }, &error)) {
      Fail(error);
    }
  };
  commit(m_json, SummaryToJson(m_summary));
  // A device had each game as it finished.
  if (m_pgn.HasPart()) commit(m_pgn, QByteArray::fromStdString(PgnGames(m_summary)));
  else if (m_pgn.IsOpen()) commit(m_pgn, {});
  if (m_html.IsOpen()) commit(m_html, QByteArray::fromStdString(HtmlReport(m_summary)));
}
