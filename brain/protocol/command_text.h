// Reading the parts of a protocol command: the command word in any case, squares
// "x,y", stone lines "x,y,f" and numbers, each strictly (digits only, no overflow).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The first word of the line in upper case, and the rest after the blanks that follow.
struct TCommand {
  std::string word;
  std::string_view rest;
};
TCommand SplitCommand(std::string_view line);

// A non-negative decimal number of at most 18 digits, blanks around it allowed.
std::optional<int64_t> ParseNumber(std::string_view text);

// `count` numbers separated by commas ("x,y" or "x,y,f"), blanks around each allowed.
bool ParseNumbers(std::string_view text, int count, int64_t* out);

// The word for an answer line: printable ASCII only, at most 32 characters, so that
// junk sent to the engine never comes back as junk.
std::string Printable(std::string_view text);
