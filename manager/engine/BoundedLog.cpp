// An engine's standard error log, capped and opened without following links (see
// BoundedLog.h).
#include "engine/BoundedLog.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kCutNote[] = "\n[log cut here: size limit reached]\n";

void WriteFully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

BoundedLog::~BoundedLog() {
  if (m_fd >= 0) ::close(m_fd);
}

bool BoundedLog::Open(const std::string& path) {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_written = 0;
  if (path.empty()) return true;
  // O_NONBLOCK: a FIFO put in the log's place makes the open fail instead of waiting
  // for a reader; the file-type check below refuses it and devices.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

void BoundedLog::Write(const char* data, std::size_t size) {
  if (m_fd < 0 || m_written >= m_cap) return;
  const std::size_t n = std::min(size, m_cap - m_written);
  WriteFully(m_fd, data, n);
  m_written += n;
  if (m_written >= m_cap) WriteFully(m_fd, kCutNote, sizeof kCutNote - 1);
}
