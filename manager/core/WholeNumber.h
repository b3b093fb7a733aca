// Reading a whole number from text that must hold nothing else: the command line, the
// openings file and the game records all read their numbers this way.
#pragma once

#include <charconv>
#include <string_view>

// True when text is exactly one number of T's range (an optional '-', digits).
template <typename T>
bool ParseWholeNumber(std::string_view text, T* value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return !text.empty() && ec == std::errc() && ptr == end;
}
