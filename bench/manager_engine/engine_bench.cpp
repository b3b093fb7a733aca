// Prints the time the manager spends on one engine move with a trivial engine: from
// StartTurn (INFO time_left and TURN written to the engine) to the move reported by the
// seat (the answer read, checked and posted), as median and percentiles. The engine is
// started once; the bench places the engine's stone and one of its own after every
// move, and starts a new game when the board is full.
#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/CBoard.h"
#include "engine/EngineSeat.h"
#include "platform/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

class Moves : public ISeatEvents {
 public:
  QEventLoop loop;
  int x = -1;
  int y = -1;

  void OnSeatMove(CPlayer&, int mx, int my) override {
    x = mx;
    y = my;
    loop.quit();
  }
  void OnSeatFailed(CPlayer&, const SeatFailure& failure) override {
    std::fprintf(stderr, "the trivial engine failed: %s\n", failure.detail.c_str());
    std::exit(1);
  }
  void OnSeatMessage(CPlayer&, const std::string&) override {}
};

// The bench's own stone: the last empty square in row order (the engine plays the first).
void PlaceOwnStone(CBoard& board) {
  for (int y = board.Height() - 1; y >= 0; --y)
    for (int x = board.Width() - 1; x >= 0; --x)
      if (board.PlaceStone(x, y, SIDE_X)) return;
}

double Percentile(const std::vector<double>& sorted, double p) {
  return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  BecomeChildSubreaper();
  constexpr int kSize = 20;
  constexpr int kRuns = 5000;
  const TurnLimits limits{5000, 180000, 180000};
  CBoard board;
  board.SetSize(kSize, kSize);
  board.Clear();
  EngineSeat seat(TRIVIAL_ENGINE_PATH, "trivial", {});
  Moves moves;
  seat.SetEvents(&moves);

  std::vector<double> us;
  bool gameStart = true;  // the first move of a game (start or RESTART) is not timed
  while (static_cast<int>(us.size()) < kRuns) {
    PlaceOwnStone(board);
    const Clock::time_point start = Clock::now();
    seat.StartTurn(board, SIDE_O, limits);
    moves.loop.exec();
    const double spent = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (!board.PlaceStone(moves.x, moves.y, SIDE_O)) {
      std::fprintf(stderr, "the trivial engine played a refused square %d,%d\n", moves.x, moves.y);
      return 1;
    }
    if (!gameStart) us.push_back(spent);
    gameStart = false;
    if (board.StoneCount() > kSize * kSize - 2) {
      board.Clear();
      seat.NewGame();
      gameStart = true;
    }
  }
  seat.EndSeries();
  std::sort(us.begin(), us.end());
  std::printf("one engine move with a trivial engine (TURN written, answer read), %d moves: "
              "median %.1f us, p90 %.1f us, p99 %.1f us, max %.1f us\n",
              kRuns, Percentile(us, 0.5), Percentile(us, 0.9), Percentile(us, 0.99), us.back());
  return 0;
}
