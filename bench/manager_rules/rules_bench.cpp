// Prints the rules' cost per move on the positions of whole games: the built-in
// computer plays itself on 15 x 15 (five or more wins, so Black's forbidden moves stay
// on the board and the judge meets them), and after every stone the bench times
//  - the exact-five check of the stone (standard's win, Black's under renju),
//  - the referee's question of each rule (JudgeMove: under renju the exact five, then
//    for Black the foul check, for White five or more), and
//  - the scan of every empty square for Black's forbidden points (the window's marks).
// Then it scans crowded random positions (a third of the squares Black, a sixth White),
// where threes and fours cross everywhere and the three-recursion goes deepest.
// Usage: bench_manager_rules [games] [seed]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "computer/CComputerPlayer.h"
#include "rules/FiveRows.h"
#include "rules/GameRule.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Samples {
  std::vector<double> micros;

  template <typename Work>
  void Time(Work&& work) {
    const auto start = Clock::now();
    work();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }

  void Print(const char* what) {
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (const double m : micros) sum += m;
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf("%-34s %8zu calls  mean %7.2f us  median %7.2f  p99 %7.2f  max %8.2f\n", what,
                micros.size(), sum / micros.size(), at(0.5), at(0.99), micros.back());
  }
};

// Keeps the compiler from dropping a result.
volatile int g_sink = 0;

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20261215;
  std::mt19937 random(seed);

  CBoard board;
  board.SetSize(15, 15);
  CComputerPlayer computer("Počítač");
  computer.SetRandom([&random] { return static_cast<int>(random() & 0x7fff); });

  Samples exactFive, forbiddenScan;
  Samples judged[3];  // freestyle, standard, renju, every stone
  Samples renjuBlack;  // renju, Black's stones only (the foul check), from judged[2]
  const RuleKind rules[] = {RuleKind::Freestyle, RuleKind::Standard, RuleKind::Renju};
  long fouls = 0;
  long stones = 0;
  for (int game = 0; game < games; ++game) {
    board.Clear();
    int side = SIDE_X;
    while (!board.IsFull()) {
      int x = 0;
      int y = 0;
      computer.FindMove(board, side, &x, &y);
      if (side == SIDE_X) {
        forbiddenScan.Time([&] { g_sink = g_sink + static_cast<int>(RenjuForbiddenSquares(board, SIDE_X).size()); });
      }
      board.PlaceStone(x, y, side);
      ++stones;
      exactFive.Time([&] { g_sink = g_sink + MakesExactFive(board, x, y); });
      for (int r = 0; r < 3; ++r) {
        MoveVerdict verdict = MoveVerdict::None;
        judged[r].Time([&] { verdict = JudgeMove(rules[r], board, x, y, side); });
        if (rules[r] == RuleKind::Renju && side == SIDE_X) {
          renjuBlack.micros.push_back(judged[r].micros.back());
          fouls += verdict == MoveVerdict::Foul;
        }
        g_sink = g_sink + static_cast<int>(verdict);
      }
      if (LongestRowThrough(board, x, y) >= 5) break;
      side = side == SIDE_X ? SIDE_O : SIDE_X;
    }
  }
  std::printf("%d games on 15 x 15, %ld stones, %ld Black moves a renju foul\n", games, stones,
              fouls);
  exactFive.Print("exact five of the stone");
  judged[0].Print("JudgeMove freestyle, every stone");
  judged[1].Print("JudgeMove standard, every stone");
  judged[2].Print("JudgeMove renju, every stone");
  renjuBlack.Print("JudgeMove renju, Black's stones");
  forbiddenScan.Print("forbidden squares of a position");

  Samples crowded;
  for (int position = 0; position < games; ++position) {
    board.Clear();
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) {
        const unsigned draw = random() % 6;
        if (draw < 2) board.PlaceStone(x, y, SIDE_X);
        else if (draw == 2) board.PlaceStone(x, y, SIDE_O);
      }
    crowded.Time([&] { g_sink = g_sink + static_cast<int>(RenjuForbiddenSquares(board, SIDE_X).size()); });
  }
  crowded.Print("forbidden squares, crowded board");
  return 0;
}
