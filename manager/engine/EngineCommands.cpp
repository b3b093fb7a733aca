// Building the protocol's commands and reading its answers (see EngineCommands.h).
#include "engine/EngineCommands.h"

#include <cctype>

#include "core/NumberText.h"
#include "core/TextParts.h"

namespace {

constexpr std::size_t kMaxNameBytes = 64;
// An answer quoted in a detail is cut to this many bytes.
constexpr std::size_t kQuotedBytes = 80;
// A square's coordinate is at most 3 digits on any board this manager holds; a few more
// are read so that a large number is "off the board", not "unreadable".
constexpr std::size_t kMaxDigits = 6;

std::string SquareText(const MoveRecord& m) {
  return std::to_string(m.x) + ',' + std::to_string(m.y);
}

bool SameStone(const MoveRecord& a, const MoveRecord& b) {
  return a.x == b.x && a.y == b.y && a.side == b.side;
}

// Digits only, blanks around them.
bool ReadCoordinate(std::string_view text, int* value) {
  text = TrimBlanks(text);
  return text.size() <= kMaxDigits && !text.starts_with('-') && ParseWholeNumber(text, value);
}

}  // namespace

std::string StartCommand(int width, int height) {
  if (width == height) return "START " + std::to_string(width) + '\n';
  return "RECTSTART " + std::to_string(width) + ',' + std::to_string(height) + '\n';
}

std::string RuleInfo(int rule) { return "INFO rule " + std::to_string(rule) + '\n'; }

std::string RuleAnswered(int rule, const char* word) {
  return "INFO rule " + std::to_string(rule) + " answered with " + word;
}

std::string GameInfo(const TurnLimits& limits, long long maxMemory, int gameType, int rule) {
  std::string info;
  if (limits.turnMs != NO_TIME_LIMIT)
    info += "INFO timeout_turn " + std::to_string(limits.turnMs) + '\n';
  info += "INFO timeout_match " +
          std::to_string(limits.gameMs == NO_TIME_LIMIT ? 0 : limits.gameMs) + '\n';
  info += "INFO max_memory " + std::to_string(maxMemory) + '\n';
  info += RuleInfo(rule);
  info += "INFO game_type " + std::to_string(gameType) + '\n';
  return info;
}

std::string OwnInfo(const std::vector<std::pair<std::string, std::string>>& info) {
  std::string lines;
  for (const auto& [key, value] : info) lines += "INFO " + key + ' ' + value + '\n';
  return lines;
}

std::string TimeLeftInfo(const TurnLimits& limits) {
  const bool gameTime = limits.gameMs != NO_TIME_LIMIT && limits.timeLeftMs != NO_TIME_LIMIT;
  return "INFO time_left " + std::to_string(gameTime ? limits.timeLeftMs : kNoGameTimeLeftMs) + '\n';
}

std::string PositionCommand(const std::vector<MoveRecord>& moves,
                            const std::vector<MoveRecord>& known, int side) {
  if (moves.empty()) return "BEGIN\n";
  bool knownIsPrefix = known.size() + 1 == moves.size();
  for (std::size_t i = 0; knownIsPrefix && i < known.size(); ++i)
    knownIsPrefix = SameStone(known[i], moves[i]);
  if (knownIsPrefix && moves.back().side != side) return "TURN " + SquareText(moves.back()) + '\n';
  return BoardCommand(moves, side);
}

std::string BoardCommand(const std::vector<MoveRecord>& moves, int side) {
  std::string command = "BOARD\n";
  for (const MoveRecord& m : moves) command += SquareText(m) + (m.side == side ? ",1\n" : ",2\n");
  return command + "DONE\n";
}

bool ParseSquare(const std::string& line, int* x, int* y) {
  // Every move comes this way: two parts without building a list of them.
  const std::string_view text(line);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return false;
  return ReadCoordinate(text.substr(0, comma), x) && ReadCoordinate(text.substr(comma + 1), y);
}

std::string Swap2BoardCommand(const std::vector<MoveRecord>& moves) {
  std::string command = "SWAP2BOARD\n";
  for (const MoveRecord& move : moves) command += std::to_string(move.x) + "," + std::to_string(move.y) + "\n";
  return command + "DONE\n";
}

bool ParseSquares(const std::string& line, std::vector<Square>* squares) {
  // Blanks beside a comma belong to its square; the others part the squares.
  std::string joined;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      const std::size_t next = line.find_first_not_of(" \t", i);
      const bool besideComma = (next != std::string::npos && line[next] == ',') ||
                               (!joined.empty() && joined.back() == ',');
      if (besideComma) continue;
      if (!joined.empty() && joined.back() != ' ') joined += ' ';
      continue;
    }
    joined += c;
  }
  squares->clear();
  for (std::string_view part : SplitText(joined, " ")) {
    if (part.empty()) continue;
    int x = 0;
    int y = 0;
    if (!ParseSquare(std::string(part), &x, &y)) return false;
    squares->push_back(Square{x, y});
  }
  return !squares->empty();
}

std::string AboutName(const std::string& line) {
  static const std::string kKey = "name=\"";
  std::size_t at = 0;
  for (;;) {
    at = line.find(kKey, at);
    if (at == std::string::npos) return {};
    // The key stands at the start or after a separator, not inside another key or value.
    if (at == 0 || line[at - 1] == ',' || line[at - 1] == ' ') break;
    at += kKey.size();
  }
  const std::size_t from = at + kKey.size();
  const std::size_t to = line.find('"', from);
  if (to == std::string::npos) return {};
  std::string name;
  for (std::size_t i = from; i < to && name.size() < kMaxNameBytes; ++i)
    if (static_cast<unsigned char>(line[i]) >= 0x20 && line[i] != 0x7f) name += line[i];
  return name;
}

std::string FirstWord(const std::string& line) {
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') break;
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return word;
}

std::string QuotedAnswer(const std::string& line) {
  return '"' + line.substr(0, kQuotedBytes) + (line.size() > kQuotedBytes ? "...\"" : "\"");
}

std::string ErrorText(const std::string& line) { return line.size() > 6 ? line.substr(6) : ""; }
