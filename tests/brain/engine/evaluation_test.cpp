// Square evaluation: exact values of small positions worked out by hand, so that each
// rule (edge windows, runs, room, double marks, the three- and six-stone rules, the
// phase scaling, 32-bit wrapping) shows up in the numbers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/evaluation.h"
#include "engine/pattern_tables.h"
#include "support/board_text.h"

namespace {

struct Stones {
  uint8_t side;
  std::initializer_list<TSquare> squares;
};

struct EvalCase {
  const char* name;
  int stoneCount;
  std::initializer_list<Stones> stones;
  TSquare square;
  int32_t attack;
  int32_t defence;
  uint8_t ownLevel, ownDouble, oppLevel, oppDouble;
};

// X is evaluated in every case.
const EvalCase kCases[] = {
    // Nothing near: 10 per open direction for both parties, scaled by phase.
    {"empty middle", 2, {}, {10, 10}, 60, 40, 0, 0, 0, 0},
    // On the first column the row has one window only (XXX.. closed at the edge,
    // class 3); only the column has room.
    {"edge window", 2, {{SIDE_X, {{1, 10}, {2, 10}}}}, {0, 10}, (81 + 10) * 3 / 2, 10, 0, 0, 0, 0},
    // The run of the row climbs ...XX, ..XXX, .XXX. (class 4) and stops at XXX..
    {"open three", 4, {{SIDE_X, {{11, 10}, {12, 10}}}}, {10, 10}, (400 + 40) * 3 / 2, 40, 1, 0,
     0, 0},
    {"two open threes", 4, {{SIDE_X, {{11, 10}, {12, 10}, {10, 11}, {10, 12}}}}, {10, 10},
     (800 * 11 + 40) * 3 / 2, 40, 1, 1, 0, 0},
    // The row's run starts with X...X (own class 1); the next window, O's ...XX, is
    // stronger: the step up is taken off O's class-1 count, which goes to -1.
    {"run changes party", 2, {{SIDE_X, {{6, 10}}}, {SIDE_O, {{11, 10}}}}, {10, 10},
     (5 + 30) * 3 / 2, -5 + 4 * 80 + 30, 0, 0, 0, 0},
    // XXX.X in the row (class 6) with an open three in the column: mark 2, value x7.
    {"four and three", 5, {{SIDE_X, {{11, 10}, {12, 10}, {14, 10}, {10, 11}, {10, 12}}}},
     {10, 10}, 802 * 7 + 40, 40 + 10, 3, 2, 0, 0},
    // The square completes XXXX with both ends closed (edge and an O stone); no
    // direction of this corner square has room.
    {"closed five", 5, {{SIDE_X, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {SIDE_O, {{5, 0}}}}, {4, 0},
     100000000, 0, 5, 0, 0, 0},
    // Room: the other side's stone two squares away leaves a run of only two
    // windows free of it in the row, too few for an open direction; its three
    // windows of class 2 all count, one run.
    {"room of two windows", 2, {{SIDE_O, {{8, 10}}}}, {10, 10}, 30 * 3 / 2, 80 * 3 + 30, 0, 0, 0, 0},
    // Four free windows before the other side's window at the end of the row: a
    // run of room that has reached three is not cut by it.
    {"room kept after three windows", 2, {{SIDE_O, {{14, 10}}}}, {10, 10}, 40 * 3 / 2, 5 + 40, 0, 0, 0, 0},
    // The row climbs ..X.X, .X.X. (both class 2), X.X.X (class 3) and .X.XX closed
    // by O (class 3 again, not counted); the last window is mixed and keeps the
    // room of four.
    {"equal class 3 not counted twice", 4, {{SIDE_X, {{8, 10}, {12, 10}, {13, 10}}}, {SIDE_O, {{14, 10}}}},
     {10, 10}, (80 + 81 + 40) * 3 / 2, 40, 0, 0, 0, 0},
    // The other side's four completed here weighs OpponentWeights[8].
    {"their five", 4, {{SIDE_O, {{11, 10}, {12, 10}, {13, 10}, {14, 10}}}}, {10, 10},
     30 * 3 / 2, 80000000 + 30, 0, 0, 5, 0},
    // Six stones: the class-6 row adds a class-7 count in direction 0 ...
    {"six stones, row", 6, {{SIDE_X, {{11, 10}, {12, 10}, {14, 10}}}}, {10, 10},
     (402 + 1000000 + 40) * 3 / 2, 40, 4, 0, 0, 0},
    // ... and not in direction 2.
    {"six stones, column", 6, {{SIDE_X, {{10, 11}, {10, 12}, {10, 14}}}}, {10, 10},
     (402 + 40) * 3 / 2, 40, 3, 0, 0, 0},
    // ... nor when the class-6 window starts its run (the only window at the edge).
    {"six stones, run start", 6, {{SIDE_X, {{1, 10}, {2, 10}, {4, 10}}}}, {0, 10},
     (402 + 10) * 3 / 2, 10, 3, 0, 0, 0},
    // Three stones: their open three here while X has four class-2 windows.
    {"three stones", 3, {{SIDE_O, {{11, 10}, {12, 10}}}, {SIDE_X, {{10, 11}}}}, {10, 10},
     80 * 4 + 30, (400 + 30 + 1000000) * 5 / 4, 0, 0, 1, 0},
    {"three stones, too few twos", 3, {{SIDE_O, {{11, 10}, {12, 10}}}, {SIDE_X, {{0, 19}}}},
     {10, 10}, 30, (400 + 30) * 5 / 4, 0, 0, 1, 0},
    // Two fives and two open threes: 200000800 x 11 and the phase scaling leave the
    // 32-bit range and wrap as a 32-bit integer would.
    {"wraps", 12,
     {{SIDE_X, {{11, 10}, {12, 10}, {13, 10}, {14, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14},
                {11, 11}, {12, 12}, {9, 11}, {8, 12}}}},
     {10, 10}, 1676269226, 40, 5, 1, 0, 0},
};

}  // namespace

TEST(EvaluateSquare, ValuesOfHandWorkedPositions) {
  for (const EvalCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto s = NewState();
    s->stoneCount = c.stoneCount;
    for (const Stones& st : c.stones) Put(*s, st.side, st.squares);
    EvaluateSquare(*s, c.square.x, c.square.y, SIDE_X);
    const TBoardCell& cell = s->Board[c.square.x][c.square.y];
    EXPECT_EQ(cell.attack, c.attack);
    EXPECT_EQ(cell.defence, c.defence);
    EXPECT_GE(cell.score - cell.attack - cell.defence, 0);
    EXPECT_LE(cell.score - cell.attack - cell.defence, 1);
    EXPECT_EQ(cell.ownLevel, c.ownLevel);
    EXPECT_EQ(cell.ownDouble, c.ownDouble);
    EXPECT_EQ(cell.oppLevel, c.oppLevel);
    EXPECT_EQ(cell.oppDouble, c.oppDouble);
  }
}

// With no side to move (side 0) the windows of both colours count as own: an open
// three of 'o' crossing one of 'x' is a double open three in attack, and nothing is
// left for defence but the open directions.
TEST(EvaluateSquare, NoSideCountsBothColoursAsOwn) {
  auto s = NewState();
  s->stoneCount = 4;
  Put(*s, SIDE_O, {{11, 10}, {12, 10}});
  Put(*s, SIDE_X, {{10, 11}, {10, 12}});
  EvaluateSquare(*s, 10, 10, SIDE_NONE);
  const TBoardCell& cell = s->Board[10][10];
  EXPECT_EQ(cell.attack, (800 * 11 + 40) * 3 / 2);
  EXPECT_EQ(cell.defence, 40);
  EXPECT_EQ(cell.ownLevel, 1);
  EXPECT_EQ(cell.ownDouble, 1);
  EXPECT_EQ(cell.oppLevel, 0);
  EXPECT_EQ(cell.oppDouble, 0);
}

TEST(EvaluateSquare, PhaseScalingByStoneCount) {
  // An empty neighbourhood is worth 40 to each party before scaling.
  struct Case {
    int n;
    int32_t attack, defence;
  };
  const Case cases[] = {{2, 60, 40},  {8, 60, 40},  {10, 50, 40}, {20, 50, 40},
                        {1, 40, 50},  {7, 40, 50},  {9, 45, 40},  {19, 45, 40},
                        {21, 50, 40}, {25, 50, 40}};
  for (const Case& c : cases) {
    auto s = NewState();
    s->stoneCount = c.n;
    EvaluateSquare(*s, 10, 10, SIDE_X);
    EXPECT_EQ(s->Board[10][10].attack, c.attack) << c.n;
    EXPECT_EQ(s->Board[10][10].defence, c.defence) << c.n;
  }
}

TEST(EvaluateSquare, OccupiedSquareOnlyGetsTheOccupiedScore) {
  auto s = NewState();
  TBoardCell& cell = s->Board[3][4];
  cell = {SIDE_O, 7, 11, 13, 1, 2, 3, 4};
  EvaluateSquare(*s, 3, 4, SIDE_X);
  EXPECT_EQ(cell.score, OCCUPIED_SCORE);
  EXPECT_EQ(cell.attack, 11);
  EXPECT_EQ(cell.defence, 13);
  EXPECT_EQ(cell.ownDouble, 1);
  EXPECT_EQ(cell.oppLevel, 4);
}

TEST(EvaluateSquare, DoubleMarkIsNeverLoweredButLevelFollowsTheBoard) {
  auto s = NewState();
  s->stoneCount = 4;
  Put(*s, SIDE_X, {{11, 10}, {12, 10}, {10, 11}, {10, 12}});
  EvaluateSquare(*s, 10, 10, SIDE_X);
  ASSERT_EQ(s->Board[10][10].ownDouble, 1);
  ASSERT_EQ(s->Board[10][10].ownLevel, 1);
  Put(*s, SIDE_NONE, {{11, 10}, {12, 10}, {10, 11}, {10, 12}});
  EvaluateSquare(*s, 10, 10, SIDE_X);
  EXPECT_EQ(s->Board[10][10].ownDouble, 1);
  EXPECT_EQ(s->Board[10][10].ownLevel, 0);
}

TEST(EvaluateBoard, TwoEvaluationsDifferOnlyByTheRandomUnit) {
  auto a = NewState();
  a->stoneCount = 7;
  Put(*a, SIDE_X, {{9, 9}, {10, 10}, {11, 9}, {12, 12}});
  Put(*a, SIDE_O, {{9, 10}, {10, 9}, {8, 8}});
  auto b = std::make_unique<TMirdoState>(*a);
  a->randSeed = 1;
  b->randSeed = 987654321;
  EvaluateBoard(*a, SIDE_O);
  EvaluateBoard(*b, SIDE_O);
  int differing = 0;
  for (int x = 0; x < BOARD_SIZE; ++x) {
    for (int y = 0; y < BOARD_SIZE; ++y) {
      const TBoardCell& p = a->Board[x][y];
      const TBoardCell& q = b->Board[x][y];
      EXPECT_LE(std::abs(p.score - q.score), 1) << x << "," << y;
      EXPECT_EQ(p.attack, q.attack);
      EXPECT_EQ(p.defence, q.defence);
      differing += p.score != q.score;
    }
  }
  EXPECT_GT(differing, 0);  // the unit is drawn, not constant
}
