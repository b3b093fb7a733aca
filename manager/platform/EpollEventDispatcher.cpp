// Qt's event dispatcher over epoll (see EpollEventDispatcher.h).
#include "platform/EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// Events taken from the kernel in one epoll_wait.
constexpr int kEventsAtOnce = 64;

int TypeIndex(QSocketNotifier::Type type) {
  switch (type) {
    case QSocketNotifier::Read: return 0;
    case QSocketNotifier::Write: return 1;
    case QSocketNotifier::Exception: return 2;
  }
  return 0;
}

}  // namespace

std::uint32_t EpollEventDispatcher::Watched::Events() const {
  std::uint32_t events = 0;
  if (notifiers[0] != nullptr) events |= EPOLLIN;
  if (notifiers[1] != nullptr) events |= EPOLLOUT;
  if (notifiers[2] != nullptr) events |= EPOLLPRI;
  return events;
}

EpollEventDispatcher::EpollEventDispatcher() {
  m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
  m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  m_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  if (m_epoll < 0 || m_wake < 0 || m_timer < 0) {
    // Without them no event loop can run: nothing sensible is left to do.
    std::perror("event loop");
    std::abort();
  }
  epoll_event event{};
  event.events = EPOLLIN;
  for (int fd : {m_wake, m_timer}) {
    event.data.fd = fd;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
  }
}

EpollEventDispatcher::~EpollEventDispatcher() {
  ::close(m_timer);
  ::close(m_wake);
  ::close(m_epoll);
}

void EpollEventDispatcher::Update(int fd, const Watched& watched, bool existed) {
  epoll_event event{};
  event.events = watched.Events();
  event.data.fd = fd;
  if (event.events == 0) {
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    return;
  }
  if (::epoll_ctl(m_epoll, existed ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event) != 0)
    std::fprintf(stderr, "%s: cannot watch descriptor %d: %s\n", program_invocation_short_name, fd,
                 std::strerror(errno));
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
  const int fd = static_cast<int>(notifier->socket());
  const auto found = m_watched.find(fd);
  const bool existed = found != m_watched.end();
  Watched& watched = existed ? found->second : m_watched[fd];
  watched.notifiers[TypeIndex(notifier->type())] = notifier;
  Update(fd, watched, existed);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
  const int fd = static_cast<int>(notifier->socket());
  const auto found = m_watched.find(fd);
  if (found == m_watched.end()) return;
  QSocketNotifier*& slot = found->second.notifiers[TypeIndex(notifier->type())];
  if (slot != notifier) return;
  slot = nullptr;
  Update(fd, found->second, true);
  if (found->second.Events() == 0) m_watched.erase(found);
}

void EpollEventDispatcher::Schedule(int timerId, Timer& timer, Clock::time_point due) {
  timer.due = due;
  m_dueOrder.emplace(due, timerId);
}

void EpollEventDispatcher::Unschedule(int timerId, Clock::time_point due) {
  const auto [from, to] = m_dueOrder.equal_range(due);
  for (auto it = from; it != to; ++it) {
    if (it->second == timerId) {
      m_dueOrder.erase(it);
      return;
    }
  }
}

void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
  Timer& timer = m_timers[timerId];
  timer.intervalMs = std::max<qint64>(0, interval);
  timer.type = timerType;
  timer.object = object;
  Schedule(timerId, timer, Clock::now() + milliseconds(timer.intervalMs));
}

bool EpollEventDispatcher::unregisterTimer(int timerId) {
  const auto found = m_timers.find(timerId);
  if (found == m_timers.end()) return false;
  Unschedule(timerId, found->second.due);
  m_timers.erase(found);
  return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object) {
  std::vector<int> ids;
  for (const auto& [id, timer] : m_timers)
    if (timer.object == object) ids.push_back(id);
  for (int id : ids) unregisterTimer(id);
  return !ids.empty();
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(QObject* object) const {
  QList<TimerInfo> timers;
  for (const auto& [id, timer] : m_timers)
    if (timer.object == object) timers.append(TimerInfo(id, static_cast<int>(timer.intervalMs), timer.type));
  return timers;
}

int EpollEventDispatcher::remainingTime(int timerId) {
  const auto found = m_timers.find(timerId);
  if (found == m_timers.end()) return -1;
  const auto left = std::chrono::duration_cast<milliseconds>(found->second.due - Clock::now()).count();
  return static_cast<int>(std::max<qint64>(0, left));
}

void EpollEventDispatcher::wakeUp() {
  // One write until the loop has taken it: a posted event after another costs nothing.
  if (m_woken.exchange(true)) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
}

void EpollEventDispatcher::interrupt() {
  m_interrupted.store(true);
  wakeUp();
}

int EpollEventDispatcher::ArmForNextTimer() {
  if (m_dueOrder.empty()) return -1;
  const Clock::time_point due = m_dueOrder.begin()->first;
  if (due <= Clock::now()) return 0;
  // Armed for earlier already: that wake-up comes first and arms again for this.
  if (m_armedFor && *m_armedFor <= due) return -1;
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(since / 1000000000);
  when.it_value.tv_nsec = static_cast<long>(since % 1000000000);
  ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &when, nullptr);
  m_armedFor = due;
  return -1;
}

int EpollEventDispatcher::ActivateTimers() {
  if (m_dueOrder.empty()) return 0;
  const Clock::time_point now = Clock::now();
  // The timers due now; one registered or restarted by an event here waits for the
  // next turn.
  std::vector<int> due;
  for (auto it = m_dueOrder.begin(); it != m_dueOrder.end() && it->first <= now; ++it) due.push_back(it->second);
  int sent = 0;
  for (int id : due) {
    const auto found = m_timers.find(id);
    if (found == m_timers.end() || found->second.due > now || found->second.firing) continue;
    Timer& timer = found->second;
    // The next time it is due, counted from this one, or from now when it is behind.
    Unschedule(id, timer.due);
    Clock::time_point next = timer.due + milliseconds(timer.intervalMs);
    if (next <= now) next = now + milliseconds(timer.intervalMs);
    Schedule(id, timer, next);
    timer.firing = true;
    QObject* object = timer.object;
    QTimerEvent event(id);
    QCoreApplication::sendEvent(object, &event);
    ++sent;
    // The event may have ended the timer, or others.
    const auto still = m_timers.find(id);
    if (still != m_timers.end()) still->second.firing = false;
  }
  return sent;
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
  m_interrupted.store(false);
  emit awake();
  QCoreApplication::sendPostedEvents();
  const bool timers = !(flags & QEventLoop::X11ExcludeTimers);
  const bool notifiers = !(flags & QEventLoop::ExcludeSocketNotifiers);
  const bool wait = (flags & QEventLoop::WaitForMoreEvents) && !m_interrupted.load();
  if (wait) emit aboutToBlock();
  if (m_interrupted.load()) return false;
  // A posted event that arrived since it was sent wrote the eventfd: the wait returns at
  // once then, and the next turn sends it.
  // The nearest timer is the timerfd's (armed only when it comes nearer), so the wait
  // itself carries no timeout.
  int timeout = 0;
  if (wait) timeout = timers ? ArmForNextTimer() : -1;
  epoll_event events[kEventsAtOnce];
  int n;
  do {
    n = ::epoll_wait(m_epoll, events, kEventsAtOnce, timeout);
  } while (n < 0 && errno == EINTR);
  int handled = 0;
  // Which notifiers to activate is settled first: an activated one may register or
  // unregister any other.
  struct Ready {
    int fd;
    int type;  // index in Watched::notifiers
    QSocketNotifier* notifier;
  };
  Ready ready[3 * kEventsAtOnce];
  int readyCount = 0;
  for (int i = 0; i < n; ++i) {
    const int fd = events[i].data.fd;
    if (fd == m_wake || fd == m_timer) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t got = ::read(fd, &count, sizeof count);
      if (fd == m_wake) m_woken.store(false);
      if (fd == m_timer) m_armedFor.reset();
      ++handled;
      continue;
    }
    const auto found = m_watched.find(fd);
    if (!notifiers || found == m_watched.end()) continue;
    const std::uint32_t e = events[i].events;
    const Watched& watched = found->second;
    // As a poll loop would: an error wakes a reader and a writer, a hang-up the reader.
    const std::uint32_t wanted[3] = {EPOLLIN | EPOLLHUP | EPOLLERR, EPOLLOUT | EPOLLERR, EPOLLPRI};
    for (int type = 0; type < 3; ++type)
      if ((e & wanted[type]) && watched.notifiers[type] != nullptr) ready[readyCount++] = {fd, type, watched.notifiers[type]};
  }
  for (int i = 0; i < readyCount; ++i) {
    const auto& [fd, type, notifier] = ready[i];
    // Still registered: one unregistered (or deleted) by an earlier activation is passed over.
    const auto found = m_watched.find(fd);
    if (found == m_watched.end() || found->second.notifiers[type] != notifier) continue;
    QEvent event(QEvent::SockAct);
    QCoreApplication::sendEvent(notifier, &event);
    ++handled;
  }
  if (timers) handled += ActivateTimers();
  return handled > 0;
}
