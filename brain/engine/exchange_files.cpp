// Reading "Plocha.dat" and "Tah.dat" with every tolerance of the format, and writing
// the answer line with a CR LF line end.
#include "engine/exchange_files.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/file_lookup.h"

namespace {

// Opens an exchange file found without regard to case; a file that cannot be
// opened is reported on standard error as the run-time's I/O error.
bool OpenForReading(const std::filesystem::path& dir, const char* name, std::ifstream& in) {
  if (const auto path = FindFileNoCase(dir, name)) in.open(*path, std::ios::binary);
  if (!in.is_open())
    std::fprintf(stderr, "mirdo: I/O error %d: cannot open %s\n", IO_ERROR_NOT_OPEN, name);
  return in.is_open();
}

// Reads one line up to its line end (CR LF, a bare LF, or a CR, which ends the
// line's text as the run-time's line reading does). An empty result also stands for
// the end of the file.
std::string ReadLine(std::ifstream& in) {
  std::string line;
  std::getline(in, line);
  if (const size_t cr = line.find('\r'); cr != std::string::npos) line.resize(cr);
  return line;
}

}  // namespace

bool ReadPosition(TMirdoState& s, const std::filesystem::path& dir) {
  std::ifstream board;
  if (!OpenForReading(dir, BOARD_FILE, board)) return false;
  for (int y = 0; y < BOARD_SIZE; ++y) {
    const std::string line = ReadLine(board);
    // An empty line ends the board: it and every later line stay empty.
    if (line.empty()) break;
    for (int x = 0; x < BOARD_SIZE && x < static_cast<int>(line.size()); ++x) {
      TBoardCell& cell = s.Board[x][y];
      switch (line[x]) {
        case '-':
          cell.owner = SIDE_NONE;
          cell.ownDouble = cell.oppDouble = cell.ownLevel = cell.oppLevel = 0;
          break;
        case 'x':
          cell.owner = SIDE_X;
          ++s.stoneCount;
          break;
        case 'o':
          cell.owner = SIDE_O;
          ++s.stoneCount;
          break;
        default:
          break;  // any other character leaves the square as it was
      }
    }
  }
  board.close();

  std::ifstream move;
  if (!OpenForReading(dir, MOVE_FILE, move)) return false;
  uint8_t side = SIDE_NONE;
  switch (move.get()) {
    case 'x': side = SIDE_X; break;
    case 'o': side = SIDE_O; break;
    default: break;  // '-', any other character and an empty file: no side
  }
  s.sideToMove = side;
  s.currentSide = side;
  return true;
}

bool WriteAnswer(int32_t x, int32_t y, const std::filesystem::path& dir) {
  const auto movePath = FindFileNoCase(dir, MOVE_FILE);
  if (!movePath) return false;
  std::ofstream out(*movePath, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  out << x << ',' << y << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}
