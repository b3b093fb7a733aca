// The bounded line splitter of the protocol's input.
#include "protocol/line_splitter.h"

void TLineSplitter::Feed(const char* data, std::size_t size, std::vector<TInputLine>& lines) {
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '\n') {
      EndLine(lines);
    } else if (!overflow_) {
      if (pending_.size() < MAX_LINE) {
        pending_.push_back(c);
      } else {
        overflow_ = true;
        pending_.clear();
        pending_.shrink_to_fit();
      }
    }
  }
}

void TLineSplitter::Finish(std::vector<TInputLine>& lines) {
  if (!pending_.empty() || overflow_) EndLine(lines);
}

void TLineSplitter::EndLine(std::vector<TInputLine>& lines) {
  TInputLine line;
  line.tooLong = overflow_;
  if (!overflow_) {
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    line.text = std::move(pending_);
  }
  lines.push_back(std::move(line));
  pending_.clear();
  overflow_ = false;
}
