// Seat clock (see CPlayerClock.h).
#include "core/CPlayerClock.h"

#include "platform/Tick.h"

std::uint32_t CPlayerClock::Now() { return TickCount(); }

void CPlayerClock::Reset() {
  m_nStartTick = 0;
  m_nAccumulated = 0;
  m_bStopped = false;
}

void CPlayerClock::Start(std::uint32_t now) {
  m_nStartTick = now;
  m_nAccumulated = 0;
}

void CPlayerClock::Stop(std::uint32_t now) {
  // Unsigned sum: the 32-bit field wraps instead of overflowing.
  m_nAccumulated = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_nAccumulated) +
                                             (now - m_nStartTick));
  m_bStopped = true;
}

void CPlayerClock::Resume(std::uint32_t now) {
  if (!m_bStopped) m_nAccumulated = 0;
  m_nStartTick = now;
  m_bStopped = false;
}

std::uint32_t CPlayerClock::Elapsed(std::uint32_t now) const {
  if (m_nStartTick == 0) return 0;
  if (m_bStopped) return static_cast<std::uint32_t>(m_nAccumulated);
  return now - m_nStartTick + static_cast<std::uint32_t>(m_nAccumulated);
}
