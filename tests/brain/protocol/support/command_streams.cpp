// The seeded command streams of the fuzz-style tests.
#include "command_streams.h"

#include <regex>

namespace {

int Pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

std::string Square(std::mt19937& rng) { return std::to_string(Pick(rng, 20)) + "," + std::to_string(Pick(rng, 20)); }

const char* const kJunk[] = {
    "TURN", "TURN ,", "TURN 1,", "TURN 1,2,3", "TURN -5,-5", "TURN 4294967296,1", "BOARD", "DONE",
    "TAKEBACK", "START", "START 0", "START 2000000000", "RECTSTART 20", "RECTSTART 30,20", "INFO",
    "INFO timeout_turn", "INFO time_left 99999999999999999999", "INFO rule 7", "INFO rule x", "END?",
    "begin", "turn 3,3", "board", "done", "\t", " ", "ABOUT ABOUT", "RESTART now", "1,1,1", "1,1,3",
    "19,19,2", "20,20,1",
};

}  // namespace

std::vector<std::string> ValidStream(std::mt19937& rng) {
  std::vector<std::string> lines{"START 20", "INFO timeout_turn 0", "INFO rule 0"};
  switch (Pick(rng, 3)) {
    case 0:
      lines.push_back("BEGIN");
      for (int i = 0; i < 4; ++i) lines.push_back("TURN " + Square(rng));
      break;
    case 1: {
      lines.push_back("BOARD");
      for (int i = 0; i < 6; ++i) lines.push_back(Square(rng) + "," + std::to_string(1 + i % 2));
      lines.push_back("DONE");
      lines.push_back("TAKEBACK " + Square(rng));
      lines.push_back("TURN " + Square(rng));
      break;
    }
    default:
      lines.push_back("TURN " + Square(rng));
      lines.push_back("TAKEBACK " + Square(rng));
      lines.push_back("RESTART");
      lines.push_back("RECTSTART 20,20");
      lines.push_back("TURN " + Square(rng));
      break;
  }
  lines.push_back("ABOUT");
  if (Pick(rng, 2)) lines.push_back("END");
  return lines;
}

std::string MutatedStream(std::mt19937& rng) {
  std::vector<std::string> lines = ValidStream(rng);
  const int mutations = 1 + Pick(rng, 4);
  for (int m = 0; m < mutations; ++m) {
    // The first line stays, so that most streams reach their moves.
    const int i = 1 + Pick(rng, int(lines.size()) - 1);
    std::string& line = lines[i];
    switch (Pick(rng, 9)) {
      case 0: lines.erase(lines.begin() + i); break;
      case 1: lines.insert(lines.begin() + i, line); break;
      case 2: std::swap(line, lines[1 + Pick(rng, int(lines.size()) - 1)]); break;
      case 3: line.resize(line.size() / 2); break;
      case 4:
        if (!line.empty()) line[Pick(rng, int(line.size()))] = static_cast<char>(Pick(rng, 256));
        break;
      case 5: line.insert(Pick(rng, int(line.size()) + 1), 1, static_cast<char>(Pick(rng, 256))); break;
      case 6: lines.insert(lines.begin() + i, kJunk[Pick(rng, int(std::size(kJunk)))]); break;
      case 7: lines.insert(lines.begin() + i, std::string(70000 + Pick(rng, 1000), 'Z')); break;
      default: {
        std::string bytes(Pick(rng, 40), '\0');
        for (char& c : bytes) c = static_cast<char>(Pick(rng, 256));
        lines.insert(lines.begin() + i, bytes);
        break;
      }
    }
  }
  std::string stream;
  for (size_t i = 0; i < lines.size(); ++i) {
    stream += lines[i];
    if (i + 1 < lines.size() || Pick(rng, 2)) stream += Pick(rng, 3) ? "\n" : "\r\n";
  }
  return stream;
}

bool IsProtocolAnswer(const std::string& line) {
  static const std::regex square("(1?[0-9]),(1?[0-9])");
  for (const char* start : {"ERROR ", "UNKNOWN ", "MESSAGE "})
    if (line.rfind(start, 0) == 0) return true;
  return line == "OK" || line.rfind("name=\"mirdo\"", 0) == 0 || std::regex_match(line, square);
}
