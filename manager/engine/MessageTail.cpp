// A request's MESSAGE lines, bounded (see MessageTail.h).
#include "engine/MessageTail.h"

bool MessageTail::Add(const std::string& text) {
  if (m_shown < kShownAtOnce) {
    ++m_shown;
    return true;
  }
  // A single line longer than what is kept is cut to it.
  m_kept.push_back(text.substr(0, kKeptBytes));
  m_keptBytes += m_kept.back().size();
  while (m_keptBytes > kKeptBytes) {
    m_keptBytes -= m_kept.front().size();
    m_kept.pop_front();
    ++m_dropped;
  }
  return false;
}

std::vector<std::string> MessageTail::Take() {
  std::vector<std::string> lines;
  if (m_dropped > 0) lines.push_back("(" + std::to_string(m_dropped) + " more MESSAGE lines not kept)");
  lines.insert(lines.end(), m_kept.begin(), m_kept.end());
  m_shown = 0;
  m_dropped = 0;
  m_kept.clear();
  m_keptBytes = 0;
  return lines;
}
