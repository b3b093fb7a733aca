// The games still to hand out, shared by the worker threads: each takes the next index
// when it is free. Stop hands out nothing more (SPRT decided, Ctrl+C).
#pragma once

#include <mutex>
#include <optional>
#include <vector>

class GameQueue {
 public:
  explicit GameQueue(std::vector<int> games) : m_games(std::move(games)) {}

  std::optional<int> Next() {
    std::lock_guard lock(m_mutex);
    if (m_stopped || m_next >= m_games.size()) return std::nullopt;
    return m_games[m_next++];
  }
  void Stop() {
    std::lock_guard lock(m_mutex);
    m_stopped = true;
  }

 private:
  std::mutex m_mutex;
  std::vector<int> m_games;
  std::size_t m_next = 0;
  bool m_stopped = false;
};
