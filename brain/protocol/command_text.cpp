// Strict parsing of the protocol's command words and numbers.
#include "protocol/command_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

TCommand SplitCommand(std::string_view line) {
  line = Trim(line);
  size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  TCommand c;
  for (char ch : line.substr(0, end)) c.word.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
  c.rest = Trim(line.substr(end));
  return c;
}

std::optional<int64_t> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

bool ParseNumbers(std::string_view text, int count, int64_t* out) {
  for (int i = 0; i < count; ++i) {
    const size_t comma = i + 1 < count ? text.find(',') : std::string_view::npos;
    if (i + 1 < count && comma == std::string_view::npos) return false;
    const auto value = ParseNumber(text.substr(0, comma));
    if (!value) return false;
    out[i] = *value;
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  return true;
}

std::string Printable(std::string_view text) {
  std::string out;
  for (char ch : text.substr(0, 32)) out.push_back(ch >= 0x20 && ch < 0x7f ? ch : '?');
  return out;
}
