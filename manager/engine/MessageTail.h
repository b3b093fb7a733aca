// The MESSAGE lines of an engine seat's turn, bounded by the bytes kept rather than by
// the lines read: the first few go out at once (an engine's "depth 7 eval +12" as it
// thinks); after them only a count and the last lines, at most kKeptBytes, are kept, and
// go out with the turn's answer. An engine may talk as much as it likes without growing
// the manager's memory, filling the game's log or losing its game. (The analysis engine
// reads every line as it comes: it keeps only the figures.)
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class MessageTail {
 public:
  static constexpr int kShownAtOnce = 20;
  static constexpr std::size_t kKeptBytes = 4096;

  // True when text is to be shown now; otherwise it is counted (and kept while it is
  // among the last lines).
  bool Add(const std::string& text);
  // What was held back: a line with the count of the lines dropped (when there are any),
  // then the last lines kept, in order. The next turn starts afresh.
  std::vector<std::string> Take();

 private:
  int m_shown = 0;
  long long m_dropped = 0;  // held back and no longer kept
  std::deque<std::string> m_kept;
  std::size_t m_keptBytes = 0;
};
