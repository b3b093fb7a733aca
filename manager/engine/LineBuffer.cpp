// Cutting an engine's output into bounded lines (see LineBuffer.h).
#include "engine/LineBuffer.h"

#include <cstring>

bool LineBuffer::Feed(const char* data, std::size_t size, std::vector<std::string>* lines) {
  if (m_broken) return false;
  const char* end = data + size;
  while (data < end) {
    const char* newline = static_cast<const char*>(std::memchr(data, '\n', end - data));
    const char* stop = newline != nullptr ? newline : end;
    // One byte more than the limit is allowed in the buffer: the '\r' of a "\r\n".
    if (m_partial.size() + static_cast<std::size_t>(stop - data) > m_maxLine + 1) {
      m_broken = true;
      m_partial.clear();
      return false;
    }
    m_partial.append(data, stop);
    if (newline == nullptr) break;
    if (!m_partial.empty() && m_partial.back() == '\r') m_partial.pop_back();
    if (m_partial.size() > m_maxLine) {
      m_broken = true;
      m_partial.clear();
      return false;
    }
    lines->push_back(std::move(m_partial));
    m_partial.clear();
    data = newline + 1;
  }
  // An unfinished line ending in '\r' may still become "\r\n"; any other is at the limit.
  if (m_partial.size() > m_maxLine && m_partial.back() != '\r') {
    m_broken = true;
    m_partial.clear();
    return false;
  }
  return true;
}

void LineBuffer::Clear() {
  m_partial.clear();
  m_broken = false;
}
