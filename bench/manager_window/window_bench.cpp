// Prints how long the window's event loop went unserviced while the window plays through
// its own game flow (offscreen, as `tolvarine --seat1 ... --seat2 ...` would): a series of
// the real mirdo as an AI program (started for every move, exchange files) against
// itself, then a series of pbrain-mirdo as an engine against itself, each until it has
// played the moves asked for (50 by default). A 1 ms timer on the window's thread notes
// every interval between two of its timeouts; for every move the longest, and for the
// series the median of those and the longest of all. Everything the window does for a
// move counts: the program's start (the thread is held until the child has executed
// the program) and end, its reaping and the orphan sweep, the exchange files or the
// engine's lines, the referee, the board's repaint.
//
// On a shared machine the thread also waits for a processor while other processes run;
// the system counts that wait (/proc/thread-self/schedstat), so each interval is also
// given without it: what the window itself took, working or held in a system call.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/CGameView.h"
#include "game/CMainFrame.h"
#include "platform/ChildProcess.h"
#include "platform/MessageBox.h"

namespace {

using Clock = std::chrono::steady_clock;

// The time this thread has waited for a processor while ready to run, in ms.
double RunQueueWaitMs() {
  std::ifstream stat("/proc/thread-self/schedstat");
  unsigned long long onCpu = 0;
  unsigned long long waiting = 0;
  stat >> onCpu >> waiting;
  return static_cast<double>(waiting) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The intervals of a 1 ms timer on the window's thread, cut into moves.
class LoopWatch {
 public:
  explicit LoopWatch(CGameView& view) : m_view(view) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
  }

  // Plays the series of settings until moves were played; false when it ended sooner.
  bool Play(const NewGameSettings& settings, int moves) {
    m_wanted = moves;
    m_last = Clock::now();
    m_lastWait = RunQueueWaitMs();
    m_timer.start();
    if (!m_view.StartNewGame(settings)) return false;
    m_loop.exec();
    m_timer.stop();
    m_view.OnStopSeries();
    return static_cast<int>(m_longest.size()) >= m_wanted;
  }

  void Print(const char* what) const {
    std::printf("%s, %zu moves: the longest interval between two services of the event loop, "
                "per move: median %.2f ms, max %.2f ms; without the thread's wait for a "
                "processor: median %.2f ms, max %.2f ms\n",
                what, m_longest.size(), Median(m_longest),
                *std::max_element(m_longest.begin(), m_longest.end()), Median(m_longestOwn),
                *std::max_element(m_longestOwn.begin(), m_longestOwn.end()));
  }

 private:
  void Tick() {
    const Clock::time_point now = Clock::now();
    const double wait = RunQueueWaitMs();
    const double interval = std::chrono::duration<double, std::milli>(now - m_last).count();
    m_moveLongest = std::max(m_moveLongest, interval);
    m_moveLongestOwn = std::max(m_moveLongestOwn, interval - (wait - m_lastWait));
    m_last = now;
    m_lastWait = wait;
    // A move shows as one more stone on the board; a new game starts from an empty one.
    const int stones = static_cast<int>(m_view.Flow().Ref().Board().Moves().size());
    if (stones != m_stones) {
      for (int n = stones > m_stones ? stones - m_stones : stones; n > 0; --n) {
        m_longest.push_back(m_moveLongest);
        m_longestOwn.push_back(m_moveLongestOwn);
      }
      m_moveLongest = 0;
      m_moveLongestOwn = 0;
      m_stones = stones;
    }
    if (static_cast<int>(m_longest.size()) >= m_wanted || !m_view.Flow().IsRunning()) m_loop.quit();
  }

  CGameView& m_view;
  QTimer m_timer;
  QEventLoop m_loop;
  Clock::time_point m_last;
  double m_lastWait = 0;
  double m_moveLongest = 0;
  double m_moveLongestOwn = 0;
  int m_stones = 0;
  int m_wanted = 0;
  std::vector<double> m_longest;     // per move
  std::vector<double> m_longestOwn;  // per move, without the wait for a processor
};

NewGameSettings BothSeats(SeatKind kind, const char* program) {
  NewGameSettings settings;
  settings.seat1 = {kind, program, ""};
  settings.seat2 = {kind, program, ""};
  settings.aiLimit = true;
  settings.aiSeconds = 30;
  settings.gameSeconds = 0;
  settings.games = 1000;  // no question between games
  return settings;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int moves = argc > 1 ? std::atoi(argv[1]) : 50;
  if (moves < 1) Fail("usage: bench_manager_window [moves]");
  BecomeChildSubreaper();
  QApplication app(argc, argv);
  // A benchmark never waits on a person: a box is answered at once and named.
  SetMessageAnswerer([](const MessageRequest& r) {
    std::fprintf(stderr, "box: %s\n", r.text.c_str());
    return r.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  });
  // The play folder: the AI program in ai/, the engine in engines/.
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path()) || !QDir().mkpath("ai") ||
      !QDir().mkpath("engines") || !QFile::copy(MIRDO_PATH, "ai/mirdo") ||
      !QFile::link(PBRAIN_MIRDO_PATH, "engines/pbrain-mirdo")) {
    Fail("cannot prepare the play folder");
  }
  {
    CMainFrame frame;
    frame.show();
    CGameView& view = *frame.GameView();
    LoopWatch program(view);
    if (!program.Play(BothSeats(SeatKind::Ai, "mirdo"), moves)) Fail("the AI series ended early");
    program.Print("mirdo as an AI program (ai:mirdo against itself)");
    LoopWatch engine(view);
    if (!engine.Play(BothSeats(SeatKind::Engine, "pbrain-mirdo"), moves))
      Fail("the engine series ended early");
    engine.Print("pbrain-mirdo as an engine (engine:pbrain-mirdo against itself)");
    view.Shutdown();
  }
  FinishEndedPrograms();
  return 0;
}
