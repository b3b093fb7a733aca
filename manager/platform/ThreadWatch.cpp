// One epoll instance per thread for the descriptors that are seldom ready (see
// ThreadWatch.h).
#include "platform/ThreadWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <sys/epoll.h>
#include <unistd.h>

// The thread's epoll instance and the one notifier the event loop polls for it. It is
// made with the thread's first watch and goes with its last (or with the thread).
struct ThreadEpoll {
  int epoll = -1;
  QSocketNotifier* notifier = nullptr;
  std::unordered_map<std::uint64_t, WatchedFd*> watches;
  std::uint64_t lastId = 0;
  bool dispatching = false;

  ~ThreadEpoll() {
    delete notifier;
    if (epoll >= 0) ::close(epoll);
  }
  static ThreadEpoll* OfThisThread(bool make);
  void Dispatch();
  void Control(int operation, const WatchedFd& watch) const;
};

namespace {

thread_local std::unique_ptr<ThreadEpoll> t_epoll;

}  // namespace

ThreadEpoll* ThreadEpoll::OfThisThread(bool make) {
  if (t_epoll == nullptr && make) {
    const int fd = ::epoll_create1(EPOLL_CLOEXEC);
    if (fd < 0) {
      std::perror("epoll_create1");
      return nullptr;
    }
    t_epoll = std::make_unique<ThreadEpoll>();
    t_epoll->epoll = fd;
    t_epoll->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(t_epoll->notifier, &QSocketNotifier::activated, [] { t_epoll->Dispatch(); });
  }
  return t_epoll.get();
}

void ThreadEpoll::Control(int operation, const WatchedFd& watch) const {
  epoll_event event{};
  event.events = watch.m_events;
  event.data.u64 = watch.m_id;
  ::epoll_ctl(epoll, operation, watch.m_fd, &event);
}

void ThreadEpoll::Dispatch() {
  epoll_event events[32];
  int n;
  do {
    n = ::epoll_wait(epoll, events, 32, 0);
  } while (n < 0 && errno == EINTR);
  // A handler may end any watch, its own included: each is looked up as it comes. This
  // stays while it runs, even when the last watch goes (see ~WatchedFd).
  dispatching = true;
  for (int i = 0; i < n; ++i) {
    const auto found = watches.find(events[i].data.u64);
    if (found == watches.end()) continue;
    const std::function<void()> onReady = found->second->m_onReady;
    onReady();
  }
  dispatching = false;
}

WatchedFd::WatchedFd(int fd, std::uint32_t events, std::function<void()> onReady)
    : m_fd(fd), m_events(events), m_onReady(std::move(onReady)) {
  ThreadEpoll* epoll = ThreadEpoll::OfThisThread(true);
  if (epoll == nullptr) return;
  m_id = ++epoll->lastId;
  epoll->watches.emplace(m_id, this);
  SetEnabled(true);
}

WatchedFd::~WatchedFd() {
  ThreadEpoll* epoll = ThreadEpoll::OfThisThread(false);
  if (epoll == nullptr) return;
  SetEnabled(false);
  epoll->watches.erase(m_id);
  // Inside the notifier's own signal the instance stays, for the thread's next watch or
  // its end.
  if (epoll->watches.empty() && !epoll->dispatching) t_epoll.reset();
}

void WatchedFd::SetEnabled(bool enabled) {
  ThreadEpoll* epoll = ThreadEpoll::OfThisThread(false);
  if (epoll == nullptr || enabled == m_enabled) return;
  // Off is out of the set: epoll reports a hang-up even for a descriptor that asks for
  // no event.
  epoll->Control(enabled ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, *this);
  m_enabled = enabled;
}
