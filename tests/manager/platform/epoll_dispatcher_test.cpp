// The runner's event loop (EpollEventDispatcher) on a thread of its own: timers fire in
// the order they are due, never early, repeat until killed, and one killed by another's
// event never fires; socket notifiers of one descriptor, read and write, are told apart,
// one switched off is quiet, and one deleted by another's activation in the same turn is
// passed over; events posted from another thread wake the loop, quitting ends it, and an
// object moved in with a running timer keeps it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/EpollEventDispatcher.h"

namespace {

// Waits until done() holds, giving up only after 30 s in all (a busy machine is slow,
// never wrong).
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class EpollThread : public ::testing::Test {
 protected:
  void SetUp() override {
    m_thread.setEventDispatcher(new EpollEventDispatcher);
    m_thread.start();
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
  }
  void TearDown() override {
    m_context->deleteLater();
    m_thread.quit();
    EXPECT_TRUE(m_thread.wait(30000));
  }
  // Runs work on the loop's thread and waits for it.
  void OnLoop(const std::function<void()>& work) {
    QMetaObject::invokeMethod(m_context, work, Qt::BlockingQueuedConnection);
  }
  // What the loop's thread noted, in order.
  void Note(const std::string& what) {
    std::lock_guard lock(m_mutex);
    m_notes.push_back(what);
  }
  std::vector<std::string> Notes() {
    std::lock_guard lock(m_mutex);
    return m_notes;
  }

  QThread m_thread;
  QObject* m_context = nullptr;
  std::mutex m_mutex;
  std::vector<std::string> m_notes;
};

TEST_F(EpollThread, TimersFireInTheOrderTheyAreDueAndNeverEarly) {
  std::atomic<qint64> earliest{1 << 30};
  OnLoop([&] {
    const auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    for (const int ms : {30, 10, 20}) {
      QTimer::singleShot(ms, Qt::PreciseTimer, m_context, [this, ms, clock, &earliest] {
        Note(std::to_string(ms));
        earliest = std::min<qint64>(earliest, clock->elapsed() - ms);
      });
    }
  });
  ASSERT_TRUE(WaitFor([&] { return Notes().size() == 3; }));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_GE(earliest.load(), 0);
}

TEST_F(EpollThread, ARepeatingTimerRunsUntilKilledAndAKilledOneNeverFires) {
  std::atomic<int> ticks{0};
  std::atomic<bool> victimFired{false};
  OnLoop([&] {
    auto* repeating = new QTimer(m_context);
    QObject::connect(repeating, &QTimer::timeout, m_context, [repeating, &ticks] {
      if (++ticks == 5) repeating->stop();
    });
    repeating->start(2);
    // Both due at once: whichever fires first kills the other (or itself goes).
    auto* victim = new QTimer(m_context);
    victim->setSingleShot(true);
    QObject::connect(victim, &QTimer::timeout, m_context, [&] { victimFired = true; });
    auto* killer = new QTimer(m_context);
    killer->setSingleShot(true);
    QObject::connect(killer, &QTimer::timeout, m_context, [victim] { victim->stop(); });
    killer->start(5);
    victim->start(6);
  });
  ASSERT_TRUE(WaitFor([&] { return ticks.load() >= 5; }));
  // Another timer after the two: the loop has been past them.
  std::atomic<bool> later{false};
  OnLoop([&] { QTimer::singleShot(20, m_context, [&] { later = true; }); });
  ASSERT_TRUE(WaitFor([&] { return later.load(); }));
  EXPECT_EQ(ticks.load(), 5);
  EXPECT_FALSE(victimFired.load());
}

TEST_F(EpollThread, ReadAndWriteNotifiersOfOneDescriptorAreToldApart) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
  std::atomic<int> reads{0};
  std::atomic<int> writes{0};
  QSocketNotifier* reader = nullptr;
  QSocketNotifier* writer = nullptr;
  OnLoop([&] {
    reader = new QSocketNotifier(pair[0], QSocketNotifier::Read, m_context);
    QObject::connect(reader, &QSocketNotifier::activated, m_context, [&] {
      char byte;
      while (::read(pair[0], &byte, 1) == 1) ++reads;
    });
    writer = new QSocketNotifier(pair[0], QSocketNotifier::Write, m_context);
    // Always writable: it is switched off at once, the reader stays.
    QObject::connect(writer, &QSocketNotifier::activated, m_context, [&] {
      ++writes;
      writer->setEnabled(false);
    });
  });
  ASSERT_TRUE(WaitFor([&] { return writes.load() == 1; }));
  ASSERT_EQ(::write(pair[1], "ab", 2), 2);
  ASSERT_TRUE(WaitFor([&] { return reads.load() == 2; }));
  // Switched off, the reader hears nothing of what comes now; on again, it does.
  OnLoop([&] { reader->setEnabled(false); });
  ASSERT_EQ(::write(pair[1], "c", 1), 1);
  std::atomic<bool> turned{false};
  OnLoop([&] { QTimer::singleShot(20, m_context, [&] { turned = true; }); });
  ASSERT_TRUE(WaitFor([&] { return turned.load(); }));
  EXPECT_EQ(reads.load(), 2);
  OnLoop([&] { reader->setEnabled(true); });
  ASSERT_TRUE(WaitFor([&] { return reads.load() == 3; }));
  EXPECT_EQ(writes.load(), 1);
  OnLoop([&] {
    delete reader;
    delete writer;
  });
  ::close(pair[0]);
  ::close(pair[1]);
}

TEST_F(EpollThread, ANotifierDeletedByAnotherInTheSameTurnIsPassedOver) {
  int first[2];
  int second[2];
  ASSERT_EQ(::pipe2(first, O_NONBLOCK | O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(second, O_NONBLOCK | O_CLOEXEC), 0);
  // Both readable before the loop looks: one turn reports both.
  ASSERT_EQ(::write(first[1], "x", 1), 1);
  ASSERT_EQ(::write(second[1], "y", 1), 1);
  std::atomic<int> activations{0};
  OnLoop([&] {
    auto* a = new QSocketNotifier(first[0], QSocketNotifier::Read);
    auto* b = new QSocketNotifier(second[0], QSocketNotifier::Read);
    // Whichever comes first deletes both; the other must not be reached.
    const auto both = std::make_shared<std::pair<QSocketNotifier*, QSocketNotifier*>>(a, b);
    for (QSocketNotifier* n : {a, b}) {
      QObject::connect(n, &QSocketNotifier::activated, m_context, [both, &activations] {
        ++activations;
        delete both->first;
        delete both->second;
        both->first = both->second = nullptr;
      });
    }
  });
  ASSERT_TRUE(WaitFor([&] { return activations.load() >= 1; }));
  std::atomic<bool> turned{false};
  OnLoop([&] { QTimer::singleShot(20, m_context, [&] { turned = true; }); });
  ASSERT_TRUE(WaitFor([&] { return turned.load(); }));
  EXPECT_EQ(activations.load(), 1);
  for (int fd : {first[0], first[1], second[0], second[1]}) ::close(fd);
}

TEST_F(EpollThread, EventsPostedFromAnotherThreadWakeTheLoop) {
  // The loop sleeps with no timer; each posted call wakes it.
  std::atomic<int> calls{0};
  for (int i = 0; i < 100; ++i) QMetaObject::invokeMethod(m_context, [&] { ++calls; }, Qt::QueuedConnection);
  ASSERT_TRUE(WaitFor([&] { return calls.load() == 100; }));
}

TEST_F(EpollThread, AnObjectMovedInKeepsItsRunningTimer) {
  // Made on this (glib) thread with a timer running, then moved to the epoll thread.
  auto* ticking = new QTimer;
  std::atomic<int> ticks{0};
  std::atomic<bool> onLoopThread{true};
  QObject::connect(ticking, &QTimer::timeout, ticking, [&, ticking] {
    if (QThread::currentThread() != ticking->thread()) onLoopThread = false;
    ++ticks;
  });
  ticking->start(2);
  ticking->moveToThread(&m_thread);
  ASSERT_TRUE(WaitFor([&] { return ticks.load() >= 3; }));
  EXPECT_TRUE(onLoopThread.load());
  QMetaObject::invokeMethod(ticking, [ticking] { delete ticking; }, Qt::BlockingQueuedConnection);
}

}  // namespace
