// The computer seat's move: the random opening block, the highest total, and the draw
// among squares tied for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTest>

#include "computer/CComputerPlayer.h"
#include "core/CBoard.h"

namespace {

struct Move {
  int x = -1;
  int y = -1;
  bool operator==(const Move&) const = default;
};

class ComputerChoice : public ::testing::Test {
 protected:
  void SetUpBoard(int size, std::initializer_list<std::pair<int, int>> x,
                  std::initializer_list<std::pair<int, int>> o = {}) {
    board.SetSize(size, size);
    board.Clear();
    for (auto [cx, cy] : x) ASSERT_TRUE(board.PlaceStone(cx, cy, SIDE_X));
    for (auto [cx, cy] : o) ASSERT_TRUE(board.PlaceStone(cx, cy, SIDE_O));
  }
  Move Play(int side, unsigned seed) {
    std::srand(seed);
    Move m;
    seat.FindMove(board, side, &m.x, &m.y);
    return m;
  }
  // The number the seat's draw will take after std::srand(seed).
  static int FirstRandom(unsigned seed) {
    std::srand(seed);
    return std::rand();
  }

  CBoard board;
  CComputerPlayer seat{"CPU"};
};

TEST_F(ComputerChoice, OpensInsideTheFiveByFiveBlockAndReachesAllOfIt) {
  for (int size : {19, 20}) {
    SetUpBoard(size, {});
    std::set<std::pair<int, int>> seen;
    for (unsigned seed = 1; seed <= 400; ++seed) {
      const Move m = Play(SIDE_X, seed);
      ASSERT_GE(m.x, 10);
      ASSERT_LE(m.x, 14);
      ASSERT_GE(m.y, 10);
      ASSERT_LE(m.y, 14);
      seen.insert({m.x, m.y});
    }
    EXPECT_EQ(seen.size(), 25u) << "board " << size;
  }
}

TEST_F(ComputerChoice, OpeningTakesTheColumnFromTheFirstDraw) {
  SetUpBoard(20, {});
  std::srand(11);
  const int r1 = std::rand();
  const int r2 = std::rand();
  EXPECT_EQ(Play(SIDE_O, 11), (Move{10 + r1 % 5, 10 + r2 % 5}));
}

// Two stones side by side: their two row ends share the highest total (3000); the one
// met first in the scan (lower column) is index 0, taken on an even draw.
TEST_F(ComputerChoice, DrawsBetweenTiedSquaresByTheParityOfTheRandomNumber) {
  SetUpBoard(20, {{10, 10}, {11, 10}});
  std::set<int> parities;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const bool even = FirstRandom(seed) % 2 == 0;
    parities.insert(even);
    EXPECT_EQ(Play(SIDE_X, seed), even ? (Move{9, 10}) : (Move{12, 10})) << "seed " << seed;
  }
  EXPECT_EQ(parities.size(), 2u);
}

TEST_F(ComputerChoice, CompletingOwnFourOutweighsBlockingTheOpponents) {
  SetUpBoard(20, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}, {{2, 8}, {3, 8}, {4, 8}, {5, 8}});
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const Move m = Play(SIDE_X, seed);
    EXPECT_TRUE(m == (Move{1, 2}) || m == (Move{6, 2})) << m.x << "," << m.y;
  }
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const Move m = Play(SIDE_O, seed);
    EXPECT_TRUE(m == (Move{1, 8}) || m == (Move{6, 8})) << m.x << "," << m.y;
  }
}

// With one stone in a corner no square earns a point: every empty square ties at 0 and
// the draw picks among all of them in scan order, column by column.
TEST_F(ComputerChoice, CornerStoneLeavesEveryEmptySquareInTheDraw) {
  SetUpBoard(20, {{0, 0}});
  std::vector<Move> empty;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      if (x || y) empty.push_back({x, y});
    }
  }
  for (unsigned seed : {1u, 2u, 3u, 99u}) {
    const Move expected = empty[static_cast<std::size_t>(FirstRandom(seed)) % empty.size()];
    EXPECT_EQ(Play(SIDE_O, seed), expected) << "seed " << seed;
  }
}

// Records the seat's answers.
struct Answers : ISeatEvents {
  void OnSeatMove(CPlayer&, int x, int y) override { moves.push_back({x, y}); }
  void OnSeatFailed(CPlayer&, const SeatFailure&) override { ++failures; }
  void OnSeatMessage(CPlayer&, const std::string&) override {}
  std::vector<Move> moves;
  int failures = 0;
};

TEST_F(ComputerChoice, TurnIsAnsweredFromTheEventLoopWhateverTheTimeLimit) {
  SetUpBoard(20, {{7, 7}, {8, 8}}, {{8, 7}});
  const Move expected = Play(SIDE_O, 5);
  Answers answers;
  seat.SetEvents(&answers);
  for (int limitMs : {NO_TIME_LIMIT, 0, 20000}) {
    answers.moves.clear();
    std::srand(5);
    seat.StartTurn(board, SIDE_O, TurnLimits{limitMs});
    EXPECT_TRUE(answers.moves.empty());  // never from inside the call
    QTRY_COMPARE_WITH_TIMEOUT(answers.moves.size(), 1u, 10000);
    EXPECT_EQ(answers.moves[0], expected) << limitMs;
  }
  // A cancelled turn is never answered.
  seat.StartTurn(board, SIDE_O, {});
  seat.CancelTurn();
  QCoreApplication::processEvents();
  EXPECT_EQ(answers.moves.size(), 1u);
  EXPECT_EQ(answers.failures, 0);
}

TEST_F(ComputerChoice, ClicksAndNetworkMovesAreNeverTheComputers) {
  EXPECT_FALSE(seat.AcceptMove(MOVE_FROM_CLICK, 1, 1));
  EXPECT_FALSE(seat.AcceptMove(MOVE_FROM_NETWORK, 1, 1));
}

}  // namespace
