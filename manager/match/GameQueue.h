// The games still to hand out, shared by the worker threads: each takes the next game
// of the schedule's play order when it is free. Stop hands out nothing more (SPRT
// decided, Ctrl+C). Nothing is stored per game.
#pragma once

#include <mutex>
#include <optional>

#include "match/Schedule.h"

class GameQueue {
 public:
  explicit GameQueue(const Schedule& schedule) : m_schedule(schedule) {}

  std::optional<int> Next() {
    std::lock_guard lock(m_mutex);
    if (m_stopped || m_next >= m_schedule.PlayCount()) return std::nullopt;
    return m_schedule.PlayedGame(m_next++);
  }
  void Stop() {
    std::lock_guard lock(m_mutex);
    m_stopped = true;
  }

 private:
  std::mutex m_mutex;
  const Schedule& m_schedule;
  int m_next = 0;
  bool m_stopped = false;
};
