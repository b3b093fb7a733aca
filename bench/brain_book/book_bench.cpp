// Times the whole book step (loading "Mirdo.ob1", the lookup, the scores) on a book of
// many records of the position on the board and on a book of as many records of other
// positions, and prints both and their ratio.
//
//   bench_brain_book [records = 256000]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "book/book_step.h"
#include "book/support/book_writer.h"
#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "engine/time_budget.h"

namespace {

// Four stones in the middle, x to move: an even count, so the book is "Mirdo.ob1".
const std::vector<Square> kOwn = {{9, 9}, {10, 10}};
const std::vector<Square> kOpp = {{10, 9}, {9, 11}};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// `records` records of the board's position, answers spread over the squares around it.
std::string SamePositionBook(int records) {
  std::string bytes;
  AppendInt32(bytes, records);
  for (int i = 0; i < records; ++i) {
    const Square answer{5 + i % 10, 5 + (i / 10) % 10};
    bytes += RecordBytes(RecordFor(kOwn, kOpp, answer, i % 3, i % 2));
  }
  return bytes;
}

// `records` records of positions that differ from the board's: the opponent's two
// stones move over the board.
std::string OtherPositionsBook(int records) {
  std::string bytes;
  AppendInt32(bytes, records);
  for (int i = 0, made = 0; made < records; ++i) {
    const Square a{i % 20, (i / 20) % 20}, b{(i / 400) % 20, (i / 8000) % 20};
    if (a == b || a == kOwn[0] || a == kOwn[1] || b == kOwn[0] || b == kOwn[1]) continue;
    if ((a == kOpp[0] && b == kOpp[1]) || (a == kOpp[1] && b == kOpp[0])) continue;
    bytes += RecordBytes(RecordFor(kOwn, {a, b}, {0, 0}, 1, 0));
    ++made;
  }
  return bytes;
}

struct Timing {
  double wall, cpu;
  int firstX, firstY;
};

Timing TimeBookStep(const std::filesystem::path& folder, const std::string& book) {
  WriteFile(folder / "Mirdo.ob1", book);
  TMirdoState s;
  s.fileFolder = folder;
  for (const Square& q : kOwn) s.Board[q.first][q.second].owner = SIDE_X;
  for (const Square& q : kOpp) s.Board[q.first][q.second].owner = SIDE_O;
  s.stoneCount = 4;
  s.sideToMove = s.currentSide = SIDE_X;
  s.randSeed = 20261215;
  s.startTime = NowDays();
  EvaluateBoard(s, SIDE_X);
  BuildCandidates(s);
  const auto wall = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds();
  BookStep(s);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
          CpuSeconds() - cpu, s.cand[1].x, s.cand[1].y};
}

}  // namespace

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 256000;
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-book-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;

  const Timing other = TimeBookStep(folder, OtherPositionsBook(records));
  const Timing same = TimeBookStep(folder, SamePositionBook(records));
  std::filesystem::remove_all(folder);

  std::printf("book step, %d records      wall s   cpu s   move\n", records);
  std::printf("  of other positions   %8.3f %7.3f   %d,%d\n", other.wall, other.cpu, other.firstX, other.firstY);
  std::printf("  of the board's one   %8.3f %7.3f   %d,%d\n", same.wall, same.cpu, same.firstX, same.firstY);
  std::printf("ratio (cpu)            %8.2f\n", same.cpu / other.cpu);
  return 0;
}
