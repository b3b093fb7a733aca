// First-in first-out queue of bytes, used for the bytes waiting to be sent to the peer
// and for received bytes that do not yet make a whole record. Plain C++, no Qt.
#pragma once

#include <deque>

class CByteQueue {
 public:
  void Push(const char* bytes, int n);
  // Removes up to max bytes from the front into buffer; returns how many.
  int Pop(char* buffer, int max);
  // Copies up to max bytes from the front into buffer without removing them.
  int Peek(char* buffer, int max) const;
  int Size() const { return static_cast<int>(m_bytes.size()); }
  void Clear() { m_bytes.clear(); }

 private:
  std::deque<char> m_bytes;  // grows and shrinks in blocks
};
