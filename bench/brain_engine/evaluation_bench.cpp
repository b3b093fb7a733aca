// How long a whole-board evaluation, a single square and a candidate rebuild take on
// a middle-game position.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/candidates.h"
#include "engine/evaluation.h"

namespace {

std::unique_ptr<TMirdoState> MiddleGame() {
  auto s = std::make_unique<TMirdoState>();
  const TSquare xs[] = {{9, 9}, {10, 10}, {11, 9}, {12, 12}, {8, 11}, {10, 12}, {7, 7}};
  const TSquare os[] = {{9, 10}, {10, 9}, {8, 8}, {11, 11}, {12, 10}, {9, 12}, {13, 13}};
  for (const TSquare& q : xs) s->Board[q.x][q.y].owner = SIDE_X;
  for (const TSquare& q : os) s->Board[q.x][q.y].owner = SIDE_O;
  s->stoneCount = 14;
  s->randSeed = 1;
  return s;
}

void BM_EvaluateBoard(benchmark::State& state) {
  auto s = MiddleGame();
  for (auto _ : state) {
    EvaluateBoard(*s, SIDE_X);
    benchmark::DoNotOptimize(s->Board[10][11].score);
  }
}
BENCHMARK(BM_EvaluateBoard);

void BM_EvaluateSquare(benchmark::State& state) {
  auto s = MiddleGame();
  for (auto _ : state) {
    EvaluateSquare(*s, 10, 11, SIDE_X);
    benchmark::DoNotOptimize(s->Board[10][11].score);
  }
}
BENCHMARK(BM_EvaluateSquare);

void BM_BuildCandidates(benchmark::State& state) {
  auto s = MiddleGame();
  EvaluateBoard(*s, SIDE_X);
  for (auto _ : state) {
    BuildCandidates(*s);
    benchmark::DoNotOptimize(s->cand[1].score);
  }
}
BENCHMARK(BM_BuildCandidates);

}  // namespace
