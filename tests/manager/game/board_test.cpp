// Board rules: sizes, placing stones, the five search in its four passes.
#include "core/CBoard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(BoardSize, StartsAt20x20AndRefusesSizesOutside1To100) {
  CBoard board;
  int w = 0, h = 0;
  board.GetSize(&w, &h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 20);
  struct Case { int w, h; bool ok; } cases[] = {
      {19, 19, true}, {1, 1, true}, {100, 100, true}, {100, 1, true},
      {0, 20, false}, {20, 0, false}, {101, 20, false}, {20, 101, false}, {-5, 20, false}};
  for (const Case& c : cases) {
    board.SetSize(20, 20);
    EXPECT_EQ(board.SetSize(c.w, c.h), c.ok) << c.w << "x" << c.h;
    board.GetSize(&w, &h);
    EXPECT_EQ(w, c.ok ? c.w : 20);
    EXPECT_EQ(h, c.ok ? c.h : 20);
  }
}

TEST(BoardPlaceStone, RefusesOffBoardAndTakenSquaresWithoutRecord) {
  CBoard board;
  struct Case { int x, y; bool ok; } cases[] = {
      {20, 5, false}, {-1, 0, false}, {5, 20, false}, {0, -1, false},
      {19, 19, true}, {0, 0, true}, {19, 19, false}};
  for (const Case& c : cases) EXPECT_EQ(board.PlaceStone(c.x, c.y, SIDE_X), c.ok) << c.x << "," << c.y;
  EXPECT_EQ(board.StoneCount(), 2);
  ASSERT_EQ(board.Moves().size(), 2u);
  EXPECT_EQ(board.Moves()[1].x, 0);
  EXPECT_EQ(board.Moves()[1].number, 2);
  EXPECT_EQ(board.Moves()[1].side, SIDE_X);
  EXPECT_EQ(board.GetCell(19, 19), SIDE_X);
  EXPECT_EQ(board.GetCell(20, 19), 0);
}

TEST(BoardRemoveLastStone, TakesTheStonesOffInTheReverseOrderAndNumbersGoOnFromThere) {
  CBoard board;
  EXPECT_FALSE(board.RemoveLastStone());
  board.PlaceStone(3, 4, SIDE_X);
  board.PlaceStone(5, 6, SIDE_O);
  const MoveRecord removed = board.Moves().back();
  ASSERT_TRUE(board.RemoveLastStone());
  EXPECT_EQ(board.GetCell(5, 6), CELL_EMPTY);
  EXPECT_EQ(board.StoneCount(), 1);
  ASSERT_EQ(board.Moves().size(), 1u);
  EXPECT_EQ(board.Moves()[0].x, 3);
  EXPECT_EQ(removed.number, 2);
  EXPECT_EQ(removed.side, SIDE_O);
  // The square is free again and the next stone is number 2 once more.
  ASSERT_TRUE(board.PlaceStone(5, 6, SIDE_O));
  EXPECT_EQ(board.Moves().back().number, 2);
  ASSERT_TRUE(board.RemoveLastStone());
  ASSERT_TRUE(board.RemoveLastStone());
  EXPECT_TRUE(board.IsEmpty());
  EXPECT_FALSE(board.RemoveLastStone());
}

TEST(BoardState, EmptyFullAndClear) {
  CBoard board;
  board.SetSize(2, 2);
  EXPECT_TRUE(board.IsEmpty());
  EXPECT_FALSE(board.IsFull());
  board.PlaceStone(0, 0, SIDE_X);
  board.PlaceStone(1, 0, SIDE_O);
  board.PlaceStone(0, 1, SIDE_X);
  EXPECT_FALSE(board.IsEmpty());
  EXPECT_FALSE(board.IsFull());
  board.PlaceStone(1, 1, SIDE_O);
  EXPECT_TRUE(board.IsFull());
  // A smaller size leaves the stones outside it unseen; Clear removes everything.
  board.SetSize(1, 1);
  EXPECT_EQ(board.GetCell(1, 1), 0);
  board.Clear();
  EXPECT_TRUE(board.Moves().empty());
  board.SetSize(2, 2);
  EXPECT_TRUE(board.IsEmpty());
  EXPECT_EQ(board.StoneCount(), 0);
}

struct FiveCase {
  const char* name;
  int width, height;
  std::vector<Square> stones;  // all of side `side`
  int side;
  bool wins;
  std::vector<Square> framed;  // in walk order
};

std::vector<Square> Line(int x, int y, int dx, int dy, int n) {
  std::vector<Square> s;
  for (int i = 0; i < n; ++i) s.push_back({x + i * dx, y + i * dy});
  return s;
}

class BoardFive : public ::testing::TestWithParam<FiveCase> {};

TEST_P(BoardFive, FindsAndFramesTheFirstRun) {
  const FiveCase& c = GetParam();
  CBoard board;
  board.SetSize(c.width, c.height);
  for (const Square& s : c.stones) ASSERT_TRUE(board.PlaceStone(s.x, s.y, c.side));
  FiveSquares five{};
  EXPECT_EQ(board.FindFive(c.side, &five), c.wins);
  EXPECT_FALSE(board.FindFive(c.side == SIDE_X ? SIDE_O : SIDE_X));
  if (c.wins) {
    EXPECT_EQ(std::vector<Square>(five.begin(), five.end()), c.framed);
  }
}

std::vector<Square> Join(std::vector<Square> a, const std::vector<Square>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BoardFive,
    ::testing::Values(
        FiveCase{"row", 20, 20, Line(3, 7, 1, 0, 5), SIDE_X, true, Line(3, 7, 1, 0, 5)},
        FiveCase{"column", 20, 20, Line(4, 15, 0, 1, 5), SIDE_O, true, Line(4, 15, 0, 1, 5)},
        FiveCase{"sixFallingFramedAtFirstFive", 20, 20, Line(0, 0, 1, 1, 6), SIDE_X, true,
                 Line(0, 0, 1, 1, 5)},
        FiveCase{"risingCornerLineFromBottomRow", 20, 20, Line(15, 4, 1, -1, 5), SIDE_O, true,
                 Line(15, 4, 1, -1, 5)},
        FiveCase{"risingFromLeftColumn", 20, 20, Line(2, 9, 1, -1, 5), SIDE_X, true,
                 Line(2, 9, 1, -1, 5)},
        FiveCase{"fallingFromTopRow", 20, 20, Line(10, 0, 1, 1, 5), SIDE_X, true,
                 Line(10, 0, 1, 1, 5)},
        FiveCase{"fourGapOne", 20, 20, Join(Line(3, 7, 1, 0, 4), {{8, 7}}), SIDE_X, false, {}},
        FiveCase{"fourOnly", 20, 20, Line(0, 0, 0, 1, 4), SIDE_X, false, {}},
        FiveCase{"sixInRowFramedAtFirstFive", 20, 20, Line(14, 19, 1, 0, 6), SIDE_O, true,
                 Line(14, 19, 1, 0, 5)},
        // A row beats a column found later: the row pass runs first.
        FiveCase{"rowBeforeColumn", 20, 20, Join(Line(5, 0, 0, 1, 5), Line(10, 12, 1, 0, 5)),
                 SIDE_X, true, Line(10, 12, 1, 0, 5)},
        // A column beats a diagonal.
        FiveCase{"columnBeforeDiagonal", 20, 20, Join(Line(0, 0, 1, 1, 5), Line(18, 10, 0, 1, 5)),
                 SIDE_X, true, Line(18, 10, 0, 1, 5)},
        // Of two rising diagonals the one whose line starts higher on the left column wins.
        FiveCase{"risingOrder", 20, 20, Join(Line(10, 18, 1, -1, 5), Line(0, 8, 1, -1, 5)),
                 SIDE_O, true, Line(0, 8, 1, -1, 5)},
        // Rising before falling.
        FiveCase{"risingBeforeFalling", 20, 20, Join(Line(0, 0, 1, 1, 5), Line(10, 18, 1, -1, 5)),
                 SIDE_X, true, Line(10, 18, 1, -1, 5)},
        // Falling lines from the left column are walked bottom up.
        FiveCase{"fallingOrder", 20, 20, Join(Line(0, 0, 1, 1, 5), Line(0, 10, 1, 1, 5)), SIDE_X,
                 true, Line(0, 10, 1, 1, 5)},
        FiveCase{"board19Row", 19, 19, Line(14, 18, 1, 0, 5), SIDE_X, true, Line(14, 18, 1, 0, 5)},
        FiveCase{"board19RisingCorner", 19, 19, Line(14, 4, 1, -1, 5), SIDE_O, true,
                 Line(14, 4, 1, -1, 5)},
        FiveCase{"narrowBoardFallingPastEdge", 3, 10, Line(0, 2, 1, 1, 3), SIDE_X, false, {}}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return std::string(info.param.name); });

TEST(BoardFive, Board19NeverLooksAtColumnOrRow19) {
  // Stones stored while the board was 20 x 20 stay in the cells but are outside a
  // 19 x 19 board: they complete no run there.
  CBoard board;
  for (const Square& s : Line(15, 19, 1, 0, 5)) board.PlaceStone(s.x, s.y, SIDE_X);
  for (const Square& s : Line(19, 0, 0, 1, 5)) board.PlaceStone(s.x, s.y, SIDE_O);
  board.SetSize(19, 19);
  EXPECT_FALSE(board.FindFive(SIDE_X));
  EXPECT_FALSE(board.FindFive(SIDE_O));
  EXPECT_EQ(board.GetCell(19, 0), 0);
  EXPECT_FALSE(board.PlaceStone(19, 5, SIDE_X));
}

}  // namespace
