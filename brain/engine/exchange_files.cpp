// Reading "Plocha.dat" and "Tah.dat" with every tolerance of the format, and writing
// the answer line with a CR LF line end. The files are outside input: only regular
// files are opened, never through a symbolic link, and a line is never held whole.
#include "engine/exchange_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/file_lookup.h"
#include "engine/write_all.h"

namespace {

// An exchange file open for reading or writing, closed with the object.
class TExchangeFile {
public:
  // Opens the file found in `dir` under `name` (any case) with `flags`: never through
  // a link, never waiting on a FIFO or a device, and only when it is a regular file.
  // On failure errno tells why.
  TExchangeFile(const std::filesystem::path& dir, const char* name, int flags) {
    const auto path = FindFileNoCase(dir, name);
    if (!path) {
      errno = ENOENT;
      return;
    }
    fd_ = open(path->c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st{};
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd_);
      fd_ = -1;
      errno = EINVAL;
    }
  }
  ~TExchangeFile() {
    if (fd_ >= 0) close(fd_);
  }
  TExchangeFile(const TExchangeFile&) = delete;
  TExchangeFile& operator=(const TExchangeFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  // The next byte, or -1 at the end of the file or on a read error.
  int Get() {
    if (pos_ == len_) {
      ssize_t n;
      do n = read(fd_, buffer_, sizeof buffer_);
      while (n < 0 && errno == EINTR);
      if (n <= 0) return -1;
      pos_ = 0;
      len_ = static_cast<size_t>(n);
    }
    return static_cast<unsigned char>(buffer_[pos_++]);
  }

private:
  int fd_ = -1;
  char buffer_[4096];
  size_t pos_ = 0, len_ = 0;
};

std::string Reason(int error) {
  if (error == EINVAL) return "not a regular file";
  if (error == ELOOP) return "a symbolic link";
  return std::strerror(error);
}

// Opens an exchange file for reading; a file that cannot be opened is reported on
// standard error as the run-time's I/O error.
bool OpenForReading(TExchangeFile& file, const char* name) {
  if (!file.IsOpen())
    std::fprintf(stderr, "mirdo: I/O error %d: cannot open %s (%s)\n", IO_ERROR_NOT_OPEN, name,
                 Reason(errno).c_str());
  return file.IsOpen();
}

// Reads one line up to its LF and keeps at most `keep` characters of its text, which
// a CR ends as the run-time's line reading does. An empty result also stands for the
// end of the file.
std::string ReadLine(TExchangeFile& in, size_t keep) {
  std::string line;
  bool ended = false;  // a CR ended the text; the rest of the line is skipped
  for (int c; (c = in.Get()) >= 0 && c != '\n';) {
    if (c == '\r') ended = true;
    if (!ended && line.size() < keep) line.push_back(static_cast<char>(c));
  }
  return line;
}

}  // namespace

bool ReadPosition(TMirdoState& s, const std::filesystem::path& dir) {
  TExchangeFile board(dir, BOARD_FILE, O_RDONLY);
  if (!OpenForReading(board, BOARD_FILE)) return false;
  for (int y = 0; y < BOARD_SIZE; ++y) {
    const std::string line = ReadLine(board, BOARD_SIZE);
    // An empty line ends the board: it and every later line stay empty.
    if (line.empty()) break;
    for (int x = 0; x < static_cast<int>(line.size()); ++x) {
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

  TExchangeFile move(dir, MOVE_FILE, O_RDONLY);
  if (!OpenForReading(move, MOVE_FILE)) return false;
  uint8_t side = SIDE_NONE;
  switch (move.Get()) {
    case 'x': side = SIDE_X; break;
    case 'o': side = SIDE_O; break;
    default: break;  // '-', any other character and an empty file: no side
  }
  s.sideToMove = side;
  s.currentSide = side;
  return true;
}

int WriteAnswer(int32_t x, int32_t y, const std::filesystem::path& dir) {
  TExchangeFile out(dir, MOVE_FILE, O_WRONLY);
  if (!out.IsOpen()) {
    std::fprintf(stderr, "mirdo: I/O error %d: cannot open %s for the answer (%s)\n", IO_ERROR_NOT_OPEN,
                 MOVE_FILE, Reason(errno).c_str());
    return IO_ERROR_NOT_OPEN;
  }
  const std::string line = std::to_string(x) + ',' + std::to_string(y) + "\r\n";
  if (ftruncate(out.Fd(), 0) != 0 || !WriteAll(out.Fd(), line)) {
    std::fprintf(stderr, "mirdo: I/O error %d: cannot write %s (%s)\n", IO_ERROR_WRITE, MOVE_FILE,
                 std::strerror(errno));
    return IO_ERROR_WRITE;
  }
  return 0;
}
