// The computer seat's two scoring passes: the worked values as a table of positions,
// the edge and blocking cases, and the four directions scoring alike.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <vector>

#include "computer/CComputerPlayer.h"
#include "core/CBoard.h"

namespace {

struct Stone {
  int x, y, side;
};
struct Points {
  int x, y, value;
};

enum class Table { Attack, Defence };

struct ScoreCase {
  const char* name;
  std::vector<Stone> stones;
  Table table;
  std::vector<Points> expected;
  bool restZero;  // every other square of the table holds 0
};

constexpr int X = SIDE_X;
constexpr int O = SIDE_O;

// The seat plays X in every case, so X stones are its own and O stones the opponent's.
class ScoredBoard {
 public:
  explicit ScoredBoard(const std::vector<Stone>& stones, int size = 20) {
    board.SetSize(size, size);
    board.Clear();
    for (const Stone& s : stones) EXPECT_TRUE(board.PlaceStone(s.x, s.y, s.side));
    // One whole turn fills both tables (an empty board leaves them empty).
    int x = 0;
    int y = 0;
    seat->FindMove(board, X, &x, &y);
  }
  int At(Table t, int x, int y) const {
    return t == Table::Attack ? seat->AttackAt(x, y) : seat->DefenceAt(x, y);
  }

  CBoard board;
  std::unique_ptr<CComputerPlayer> seat = std::make_unique<CComputerPlayer>("CPU");
};

const std::vector<ScoreCase> kCases = {
    {"single own stone in the middle", {{10, 10, X}}, Table::Attack,
     {{9, 9, 350}, {10, 9, 350}, {11, 9, 350}, {9, 10, 350}, {11, 10, 350},
      {9, 11, 350}, {10, 11, 350}, {11, 11, 350}}, true},
    {"single opponent stone in the middle", {{10, 10, O}}, Table::Defence,
     {{9, 9, 450}, {10, 9, 450}, {11, 9, 450}, {9, 10, 450}, {11, 10, 450},
      {9, 11, 450}, {10, 11, 450}, {11, 11, 450}}, true},
    {"single stone on the top edge", {{1, 0, X}}, Table::Attack,
     {{0, 0, 300}, {2, 0, 350}}, true},
    {"two side by side", {{10, 10, X}, {11, 10, X}}, Table::Attack,
     {{9, 10, 3000}, {12, 10, 3000},
      {10, 9, 700}, {11, 9, 700}, {10, 11, 700}, {11, 11, 700},
      {9, 9, 350}, {12, 9, 350}, {9, 11, 350}, {12, 11, 350}}, true},
    {"open three", {{10, 10, X}, {11, 10, X}, {12, 10, X}}, Table::Attack,
     {{9, 10, 25000 + 750}, {13, 10, 25000 + 750}}, false},
    {"open four", {{10, 10, X}, {11, 10, X}, {12, 10, X}, {13, 10, X}}, Table::Attack,
     {{9, 10, 50000 + 9000 + 750}, {14, 10, 50000 + 9000 + 750}}, false},
    {"three against an opponent stone",
     {{9, 10, O}, {10, 10, X}, {11, 10, X}, {12, 10, X}}, Table::Attack,
     {{13, 10, 9000 + 750}}, false},
    {"four against the left edge", {{0, 0, X}, {1, 0, X}, {2, 0, X}, {3, 0, X}}, Table::Attack,
     {{4, 0, 50000 + 9000 + 750}}, false},
    {"four against the right edge",
     {{16, 5, X}, {17, 5, X}, {18, 5, X}, {19, 5, X}}, Table::Attack,
     {{15, 5, 50000 + 9000 + 750}}, false},
    {"four blocked at one end",
     {{9, 10, O}, {10, 10, X}, {11, 10, X}, {12, 10, X}, {13, 10, X}}, Table::Attack,
     {{14, 10, 50000 + 9000 + 750}}, false},
    {"five in a row still scores its ends",
     {{10, 10, X}, {11, 10, X}, {12, 10, X}, {13, 10, X}, {14, 10, X}}, Table::Attack,
     {{9, 10, 50000 + 9000 + 750}, {15, 10, 50000 + 9000 + 750}}, false},
    {"opponent open three", {{10, 10, O}, {11, 10, O}, {12, 10, O}}, Table::Defence,
     {{9, 10, 15000 + 1500}, {13, 10, 15000 + 1500}}, false},
    {"opponent open three between own stones, defence",
     {{8, 10, X}, {10, 10, O}, {11, 10, O}, {12, 10, O}, {14, 10, X}}, Table::Defence,
     {{9, 10, 10000 + 1000}, {13, 10, 10000 + 1000}}, false},
    {"opponent open three between own stones, attack",
     {{8, 10, X}, {10, 10, O}, {11, 10, O}, {12, 10, O}, {14, 10, X}}, Table::Attack,
     {{9, 10, 300}, {13, 10, 300}, {7, 10, 350}, {15, 10, 350}}, false},
    {"own stone in a corner", {{0, 0, X}}, Table::Attack, {}, true},
    {"own stone in a corner, defence", {{0, 0, X}}, Table::Defence, {}, true},
    {"opponent stone in a corner", {{19, 19, O}}, Table::Defence, {}, true},
};

class ScoreTableTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTableTest, GivesTheWorkedPoints) {
  const ScoreCase& c = GetParam();
  const ScoredBoard scored(c.stones);
  std::vector<std::vector<bool>> named(20, std::vector<bool>(20, false));
  for (const Points& p : c.expected) {
    EXPECT_EQ(scored.At(c.table, p.x, p.y), p.value) << "square " << p.x << "," << p.y;
    named[p.x][p.y] = true;
  }
  if (!c.restZero) return;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      if (!named[x][y]) {
        EXPECT_EQ(scored.At(c.table, x, y), 0) << "square " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, ScoreTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(ScoreTable, FourBlockedAtBothEndsGivesNothingAlongItsRow) {
  const ScoredBoard scored(
      {{9, 10, O}, {10, 10, X}, {11, 10, X}, {12, 10, X}, {13, 10, X}, {14, 10, O}});
  for (int x = 0; x < 20; ++x) EXPECT_EQ(scored.At(Table::Attack, x, 10), 0) << "column " << x;
}

TEST(ScoreTable, OnlyEmptySquaresReceivePoints) {
  const std::vector<Stone> stones = {{5, 5, X}, {6, 6, X}, {7, 7, O}, {6, 5, O}, {5, 6, X}};
  const ScoredBoard scored(stones);
  for (const Stone& s : stones) {
    EXPECT_EQ(scored.At(Table::Attack, s.x, s.y), 0);
    EXPECT_EQ(scored.At(Table::Defence, s.x, s.y), 0);
  }
}

// Rotating or mirroring a position on a square board moves both tables with it; a
// direction scanned wrongly or a line cut short breaks the symmetry.
TEST(ScoreTable, AllFourDirectionsScoreAlike) {
  constexpr int n = 19;
  using Map = int (*)(int, int);  // (x, y) -> one coordinate of the moved square
  struct Transform {
    const char* name;
    Map mx;
    Map my;
  };
  const Transform transforms[] = {
      {"rotate", [](int, int y) { return n - 1 - y; }, [](int x, int) { return x; }},
      {"transpose", [](int, int y) { return y; }, [](int x, int) { return x; }},
      {"mirror", [](int x, int) { return n - 1 - x; }, [](int, int y) { return y; }},
  };
  std::srand(7);
  for (int round = 0; round < 20; ++round) {
    std::vector<Stone> stones;
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        const int r = std::rand() % 10;
        if (r < 3) stones.push_back({x, y, r == 0 ? O : X});
      }
    }
    const ScoredBoard original(stones, n);
    for (const Transform& t : transforms) {
      std::vector<Stone> moved;
      for (const Stone& s : stones) moved.push_back({t.mx(s.x, s.y), t.my(s.x, s.y), s.side});
      const ScoredBoard turned(moved, n);
      for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
          for (Table table : {Table::Attack, Table::Defence}) {
            ASSERT_EQ(original.At(table, x, y), turned.At(table, t.mx(x, y), t.my(x, y)))
                << t.name << " round " << round << " square " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
