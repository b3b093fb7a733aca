// An engine's standard output cut into lines: bytes come in as they arrive, complete
// lines go out. A line may end in "\n" or "\r\n"; one longer than the limit is refused,
// so an engine printing one endless line never grows the manager's memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class LineBuffer {
 public:
  static constexpr std::size_t kDefaultMaxLine = 64 * 1024;

  explicit LineBuffer(std::size_t maxLine = kDefaultMaxLine) : m_maxLine(maxLine) {}

  // Appends data; every line it completes is added to lines (without its line end).
  // False once a line, finished or not, is longer than the limit; the buffer is then
  // broken and takes nothing more.
  bool Feed(const char* data, std::size_t size, std::vector<std::string>* lines);
  bool Broken() const { return m_broken; }
  void Clear();

 private:
  std::size_t m_maxLine;
  std::string m_partial;  // the unfinished line, at most m_maxLine (+1 for a '\r')
  bool m_broken = false;
};
