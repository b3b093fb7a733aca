// Whether a process the code under test started has ended: the one such check of every
// test program. A zombie has ended (it can no longer run; only its parent's reaping is
// left), so a test that ends a process asks the same whoever reaps it.
#pragma once

#include <QTest>

#include <fstream>
#include <string>

// True when process pid is gone from /proc or is a zombie.
inline bool ProcessGoneOrZombie(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  // The state follows the command name in parentheses, which may hold anything.
  const std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

// True when process pid has been reaped: gone from /proc, not even a zombie. A
// program's leader is reaped only by the code that started it, from its event loop; so
// while that loop has not run, an ended leader is still there.
inline bool ProcessReaped(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  return !stat;
}

// True when process pid has ended. A program is ended and its orphans swept from the
// event loop of the code that started it: this runs that loop while it waits for the
// end, up to 30 s (the system schedules a process sent SIGKILL when it can).
inline bool ProcessEnded(long pid) {
  return QTest::qWaitFor([pid] { return ProcessGoneOrZombie(pid); }, 30000);
}
