// Byte queue on a deque, which allocates and frees its storage in blocks.
#include "net/CByteQueue.h"

#include <algorithm>

void CByteQueue::Push(const char* bytes, int n) {
  if (n > 0) m_bytes.insert(m_bytes.end(), bytes, bytes + n);
}

int CByteQueue::Peek(char* buffer, int max) const {
  const int n = std::clamp(Size(), 0, std::max(max, 0));
  std::copy_n(m_bytes.begin(), n, buffer);
  return n;
}

int CByteQueue::Pop(char* buffer, int max) {
  const int n = Peek(buffer, max);
  m_bytes.erase(m_bytes.begin(), m_bytes.begin() + n);
  return n;
}
