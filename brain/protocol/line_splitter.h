// Cutting the engine's standard input into command lines: bounded, so that an endless
// line or binary junk costs a fixed amount of memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TInputLine {
  std::string text;      // without the line end (LF or CR LF); empty when tooLong
  bool tooLong = false;  // the line was longer than the limit and was dropped
};

class TLineSplitter {
public:
  static constexpr std::size_t MAX_LINE = 64 * 1024;

  // Appends every line that `data` completes to `lines`.
  void Feed(const char* data, std::size_t size, std::vector<TInputLine>& lines);
  // At the end of input: the unfinished last line, if there is one.
  void Finish(std::vector<TInputLine>& lines);

private:
  void EndLine(std::vector<TInputLine>& lines);

  std::string pending_;
  bool overflow_ = false;  // the current line passed MAX_LINE; its rest is skipped
};
