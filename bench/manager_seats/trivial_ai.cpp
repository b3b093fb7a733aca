// The cheapest AI program that speaks the "Gomoku Cup AI" interface: it answers with
// the first empty square of "plocha.dat", so a run costs little beyond its start.
#include <cstdio>

int main() {
  std::FILE* board = std::fopen("plocha.dat", "rb");
  if (!board) return 1;
  int x = 0;
  int y = 0;
  for (int c; (c = std::fgetc(board)) != EOF && c != '-';) {
    if (c == '\n') {
      ++y;
      x = 0;
    } else if (c != '\r') {
      ++x;
    }
  }
  std::fclose(board);
  std::FILE* answer = std::fopen("tah.dat", "wb");
  if (!answer) return 1;
  std::fprintf(answer, "%d,%d\r\n", x, y);
  return std::fclose(answer) == 0 ? 0 : 1;
}
