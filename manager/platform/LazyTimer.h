// A single-shot timer for deadlines that are set and cleared on every move: clearing
// leaves the underlying timer armed, and setting a deadline that is not earlier than
// where it is armed leaves it too. When it fires before the deadline it is armed again
// for the rest, so the event loop registers a timer once in a while instead of twice a
// move (QTimer::start and stop each do).
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class LazyTimer {
 public:
  // The timer runs in the thread that makes it.
  LazyTimer(Qt::TimerType type, std::function<void()> expired);

  // Calls expired once ms from now, unless Stop or Start comes first.
  void Start(int ms);
  void Stop() { m_due.reset(); }
  bool Active() const { return m_due.has_value(); }
  // The ms of the last Start.
  int Interval() const { return m_intervalMs; }

 private:
  using Clock = std::chrono::steady_clock;
  void Fired();

  QTimer m_timer;
  std::function<void()> m_expired;
  std::optional<Clock::time_point> m_due;
  Clock::time_point m_armedUntil;  // when m_timer fires, while it is active
  int m_intervalMs = 0;
};
