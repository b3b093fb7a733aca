// Descriptors that are seldom ready - a program's error output, its end (a pidfd), an
// input pipe that is full for a moment - watched together: one epoll instance per thread
// holds them all, and the thread's event loop polls that one descriptor instead of one
// for each. A match's every move then polls the engines' output pipes, this and the
// loop's own wake-up, rather than three descriptors for each engine.
#pragma once

#include <cstdint>
#include <functional>

class WatchedFd {
 public:
  // Calls onReady from this thread's event loop while fd is ready for events (EPOLLIN,
  // EPOLLOUT; level-triggered: again on the next turn unless the cause has gone). The
  // watch must end on the thread that made it, before fd is closed.
  WatchedFd(int fd, std::uint32_t events, std::function<void()> onReady);
  ~WatchedFd();
  WatchedFd(const WatchedFd&) = delete;
  WatchedFd& operator=(const WatchedFd&) = delete;

  // A watch that is off reports nothing, a hang-up of its descriptor included.
  void SetEnabled(bool enabled);

 private:
  friend struct ThreadEpoll;
  int m_fd;
  std::uint32_t m_events;
  std::uint64_t m_id = 0;
  bool m_enabled = false;
  std::function<void()> m_onReady;
};
