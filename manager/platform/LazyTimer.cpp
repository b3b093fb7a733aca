// Deadlines that seldom re-arm their timer (see LazyTimer.h).
#include "platform/LazyTimer.h"

#include <algorithm>

LazyTimer::LazyTimer(Qt::TimerType type, std::function<void()> expired) : m_expired(std::move(expired)) {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(type);
  QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Fired(); });
}

void LazyTimer::Start(int ms) {
  m_intervalMs = ms;
  const Clock::time_point now = Clock::now();
  m_due = now + std::chrono::milliseconds(ms);
  if (m_timer.isActive() && m_armedUntil <= *m_due) return;
  m_armedUntil = *m_due;
  m_timer.start(ms);
}

void LazyTimer::Fired() {
  if (!m_due) return;
  const Clock::time_point now = Clock::now();
  if (now < *m_due) {
    // Armed for an earlier deadline that was cleared since: the rest of this one.
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(*m_due - now);
    m_armedUntil = *m_due;
    m_timer.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, rest.count())));
    return;
  }
  m_due.reset();
  m_expired();
}
