// Writing the board and the request for an AI program, reading its answer back.
#include "ai/ExchangeFiles.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>

#include "core/CBoard.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const char* path, const char* mode) { return File(std::fopen(path, mode)); }

// Closing flushes the buffered bytes, so only a clean close means the file is complete.
bool Finish(File file) { return !std::ferror(file.get()) && std::fclose(file.release()) == 0; }

char SquareChar(int code) {
  switch (code) {
    case 1: return 'o';
    case 2: return 'x';
    default: return '-';
  }
}

// Reads one decimal integer the way "%d" does: blanks skipped, an optional sign, at
// least one digit. Values beyond the int range are held at its ends (they are off every
// board anyway). Returns false, leaving *value alone, when no digit follows.
bool ReadInt(std::FILE* f, int* value) {
  int c = std::fgetc(f);
  while (c != EOF && std::isspace(c)) c = std::fgetc(f);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(f);
  }
  if (c == EOF || !std::isdigit(c)) {
    if (c != EOF) std::ungetc(c, f);
    return false;
  }
  long long n = 0;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(f)) {
    if (n <= INT_MAX) n = n * 10 + (c - '0');
  }
  if (c != EOF) std::ungetc(c, f);
  if (negative) n = -n;
  *value = static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
  return true;
}

// Writes the board row by row: "plocha.dat" as characters with CR LF after each row,
// "pole.dat" as the raw cell codes.
bool WriteBoard(const CBoard& board, const char* path, bool text) {
  File file = Open(path, "wb");
  if (!file) return false;
  int width = 0;
  int height = 0;
  board.GetSize(&width, &height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int code = board.GetCell(x, y);
      std::fputc(text ? SquareChar(code) : code, file.get());
    }
    if (text) std::fputs("\r\n", file.get());
  }
  return Finish(std::move(file));
}

}  // namespace

bool WriteBoardText(const CBoard& board, const char* path) { return WriteBoard(board, path, true); }

bool WriteBoardBinary(const CBoard& board, const char* path) { return WriteBoard(board, path, false); }

bool WriteSideRequest(int side, const char* path) {
  File file = Open(path, "wb");
  if (!file) return false;
  std::fputc(side == 2 ? 'x' : 'o', file.get());
  return Finish(std::move(file));
}

AnswerResult ReadTextAnswer(const char* path, int* x, int* y) {
  File file = Open(path, "rb");
  if (!file) return AnswerResult::CannotOpen;
  int ax = AI_NO_ANSWER;
  int ay = AI_NO_ANSWER;
  if (ReadInt(file.get(), &ax) && std::fgetc(file.get()) == ',') ReadInt(file.get(), &ay);
  if (ax == AI_NO_ANSWER && ay == AI_NO_ANSWER) return AnswerResult::NoMove;
  *x = ax;
  *y = ay;
  return AnswerResult::Move;
}

AnswerResult ReadBinaryAnswer(const char* path, const CBoard& board, int* x, int* y) {
  File file = Open(path, "rb");
  if (!file) return AnswerResult::CannotOpen;
  // A short file leaves the rest of the table empty, as if the program wrote zeros.
  unsigned char answer[POLE_ANSWER_SIZE * POLE_ANSWER_SIZE] = {};
  std::fread(answer, 1, sizeof answer, file.get());
  bool found = false;
  for (int row = 0; row < POLE_ANSWER_SIZE; ++row) {
    for (int col = 0; col < POLE_ANSWER_SIZE; ++col) {
      if (answer[row * POLE_ANSWER_SIZE + col] != board.GetCell(col, row)) {
        *x = col;
        *y = row;
        found = true;
        break;
      }
    }
  }
  return found ? AnswerResult::Move : AnswerResult::NoMove;
}
