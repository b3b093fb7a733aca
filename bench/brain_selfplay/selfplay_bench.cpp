// Games per second of mirdo against itself, played twice with the same seeds: through
// two pbrain-mirdo processes that stay up for every game, and through the file program
// started once per move in a folder with its exchange files. Both ways choose the move
// by the same code, so the games must come out the same; the run says whether they did.
//
//   bench_brain_selfplay [games = 4]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pbrain/support/engine_process.h"
#include "run/support/run_mirdo.h"

namespace {

constexpr int N = 20;
using Moves = std::vector<std::pair<int, int>>;

struct Board {
  char cells[N][N];
  Board() {
    for (auto& row : cells)
      for (char& c : row) c = '-';
  }
  bool Five(int x, int y) const {
    const char c = cells[y][x];
    for (auto [dx, dy] : {std::pair(1, 0), std::pair(0, 1), std::pair(1, 1), std::pair(1, -1)}) {
      int n = 1;
      for (int s : {-1, 1})
        for (int k = 1; k < 5; ++k) {
          const int px = x + s * k * dx, py = y + s * k * dy;
          if (px < 0 || px >= N || py < 0 || py >= N || cells[py][px] != c) break;
          ++n;
        }
      if (n >= 5) return true;
    }
    return false;
  }
};

// Plays one game; `move(side, board, last)` gives the next square of `side` ('x' first).
template <class MoveFn>
Moves PlayGame(MoveFn move) {
  Board b;
  Moves moves;
  std::pair<int, int> last{-1, -1};
  for (int i = 0; i < N * N; ++i) {
    const char side = i % 2 ? 'o' : 'x';
    const auto [x, y] = move(side, b, last);
    if (x < 0 || x >= N || y < 0 || y >= N || b.cells[y][x] != '-') break;
    b.cells[y][x] = side;
    moves.emplace_back(x, y);
    last = {x, y};
    if (b.Five(x, y)) break;
  }
  return moves;
}

std::pair<int, int> ParseSquare(const std::string& text) {
  int x = -1, y = -1;
  std::sscanf(text.c_str(), "%d,%d", &x, &y);
  return {x, y};
}

// Processor time of this program and of its children that have ended: on a busy
// machine the wall clock also counts the time other programs had the cores.
double CpuSeconds() {
  double total = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage u{};
    getrusage(who, &u);
    total += double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  }
  return total;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 4;
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-selfplay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  std::vector<Moves> viaProtocol, viaFiles;
  size_t protocolMoves = 0, fileMoves = 0;

  auto start = std::chrono::steady_clock::now();
  double cpu = CpuSeconds();
  for (int g = 0; g < games; ++g) {
    // One process per side for the game, seeded like the file program's runs.
    const std::string seed = std::to_string(1000 + g);
    EngineProcess first(PBRAIN_MIRDO_PATH, folder, seed.c_str()), second(PBRAIN_MIRDO_PATH, folder, seed.c_str());
    for (EngineProcess* e : {&first, &second}) {
      e->Send("START 20\n");
      e->ReadLine();
    }
    viaProtocol.push_back(PlayGame([&](char side, const Board&, std::pair<int, int> last) {
      EngineProcess& e = side == 'x' ? first : second;
      e.Send(last.first < 0 ? std::string("BEGIN\n")
                            : "TURN " + std::to_string(last.first) + "," + std::to_string(last.second) + "\n");
      return ParseSquare(e.ReadLine().value_or(""));
    }));
    protocolMoves += viaProtocol.back().size();
    for (EngineProcess* e : {&first, &second}) {
      e->Send("END\n");
      e->Wait();
    }
  }
  const double protocolTime = Since(start), protocolCpu = CpuSeconds() - cpu;

  start = std::chrono::steady_clock::now();
  cpu = CpuSeconds();
  for (int g = 0; g < games; ++g) {
    const std::string seed = std::to_string(1000 + g);
    viaFiles.push_back(PlayGame([&](char side, const Board& b, std::pair<int, int>) {
      std::string board;
      for (const auto& row : b.cells) board += std::string(row, N) + "\r\n";
      std::ofstream(folder / "plocha.dat", std::ios::binary) << board;
      std::ofstream(folder / "tah.dat", std::ios::binary) << side;
      if (RunMirdo(folder, seed.c_str()).status != 0) return std::pair(-1, -1);
      std::ifstream in(folder / "tah.dat", std::ios::binary);
      return ParseSquare(std::string(std::istreambuf_iterator<char>(in), {}));
    }));
    fileMoves += viaFiles.back().size();
  }
  const double fileTime = Since(start), fileCpu = CpuSeconds() - cpu;
  std::filesystem::remove_all(folder);

  std::printf("%d games of mirdo against itself   moves   wall s  games/s   cpu s  games per cpu s\n", games);
  std::printf("  pbrain-mirdo, a process per side  %6zu  %7.2f  %7.3f  %6.2f  %7.3f\n", protocolMoves, protocolTime,
              games / protocolTime, protocolCpu, games / protocolCpu);
  std::printf("  mirdo, a process per move         %6zu  %7.2f  %7.3f  %6.2f  %7.3f\n", fileMoves, fileTime,
              games / fileTime, fileCpu, games / fileCpu);
  std::printf("same games both ways: %s\n", viaProtocol == viaFiles ? "yes" : "NO");
  return viaProtocol == viaFiles ? 0 : 1;
}
