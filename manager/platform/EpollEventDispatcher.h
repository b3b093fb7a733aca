// The match runner's event loop: Qt's event dispatcher interface over one epoll instance
// per thread. The descriptors of the socket notifiers stay registered with the kernel
// from their registering to their unregistering, so waiting for the next event is one
// epoll_wait that costs the same however many descriptors are watched, where a poll
// loop hands the kernel every descriptor again on every turn (and the kernel adds and
// removes itself on each one's wait queue). Timers are kept here, ordered by when they
// are due, and the nearest is a timerfd in the same epoll instance, armed only when a
// nearer one comes (the runner's deadlines seldom move: platform/LazyTimer), so the wait
// itself carries no timeout; a wake-up from another thread (a posted event, an exit) is
// an eventfd there too.
//
// Every timer is kept precisely, whatever its type asks (the coarse types only allow a
// timer to be late). The window keeps Qt's own dispatcher.
#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

class EpollEventDispatcher : public QAbstractEventDispatcher {
  Q_OBJECT
 public:
  EpollEventDispatcher();
  ~EpollEventDispatcher() override;

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

  void registerSocketNotifier(QSocketNotifier* notifier) override;
  void unregisterSocketNotifier(QSocketNotifier* notifier) override;

  void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
  bool unregisterTimer(int timerId) override;
  bool unregisterTimers(QObject* object) override;
  QList<TimerInfo> registeredTimers(QObject* object) const override;
  int remainingTime(int timerId) override;

  void wakeUp() override;
  void interrupt() override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    qint64 intervalMs = 0;
    Qt::TimerType type = Qt::CoarseTimer;
    QObject* object = nullptr;
    Clock::time_point due;
    bool firing = false;  // its event is being delivered (no second one inside it)
  };
  // The notifiers of one descriptor, by type (Read, Write, Exception).
  struct Watched {
    QSocketNotifier* notifiers[3] = {nullptr, nullptr, nullptr};
    std::uint32_t Events() const;
  };

  // Changes the epoll registration of fd to what its notifiers ask.
  void Update(int fd, const Watched& watched, bool existed);
  // Sends the due timers their events; how many.
  int ActivateTimers();
  // The wait's timeout for the timers: 0 when one is due, otherwise -1 with the timerfd
  // armed for the nearest (set again only when a nearer one comes).
  int ArmForNextTimer();
  void Schedule(int timerId, Timer& timer, Clock::time_point due);
  void Unschedule(int timerId, Clock::time_point due);

  int m_epoll = -1;
  int m_wake = -1;  // eventfd
  int m_timer = -1;  // timerfd, for the nearest timer
  std::optional<Clock::time_point> m_armedFor;  // where the timerfd is armed
  std::atomic<bool> m_woken{false};
  std::atomic<bool> m_interrupted{false};
  std::unordered_map<int, Watched> m_watched;  // by descriptor
  std::unordered_map<int, Timer> m_timers;  // by id
  std::multimap<Clock::time_point, int> m_dueOrder;  // due time -> timer id
};
