// The match on the main thread: starts a worker thread per game played at once, gathers
// the finished games into the summary and the records file, shows the progress, stops
// handing out games once the SPRT decides, and on Interrupt ends every game in progress.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

#include "match/GameQueue.h"
#include "match/MatchSummary.h"
#include "match/MatchSeats.h"
#include "match/MatchWorker.h"
#include "match/RecordWriter.h"
#include "match/Schedule.h"

class MatchRunner : public QObject {
  Q_OBJECT
 public:
  // lines: where the progress and the per-game lines go; terminal: one progress line
  // rewritten in place instead of a line per game.
  MatchRunner(const MatchOptions& options, const Schedule& schedule, std::uint64_t seed,
              std::function<void(const std::string&)> lines, bool terminal,
              SeatMaker makeSeat = MakeMatchSeat);
  ~MatchRunner() override;

  // Opens the records file and the working folder; false with a message.
  bool Prepare(std::string* error);
  // Starts the workers; Finished follows once every one is done.
  void Start();
  // Ctrl+C: no more games, the games in progress are abandoned, their programs ended.
  void Interrupt();
  bool Interrupted() const { return m_interrupted; }

  const MatchSummary& Summary() const { return m_summary; }

 signals:
  void Finished();

 private:
  void OnGameFinished(const GameOutcome& outcome, const GameRecord& record);
  void OnWorkerDone();

  const MatchOptions& m_options;
  const Schedule& m_schedule;
  std::vector<int> m_toPlay;
  GameQueue m_queue;
  MatchSummary m_summary;
  RecordWriter m_records;
  QTemporaryDir m_folder;
  std::function<void(const std::string&)> m_lines;
  SeatMaker m_makeSeat;
  bool m_terminal;
  QElapsedTimer m_clock;
  std::vector<QThread*> m_threads;
  std::vector<MatchWorker*> m_workers;
  int m_running = 0;
  bool m_interrupted = false;
};
