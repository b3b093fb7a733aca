// The judge the referee asks after every stone, rule by rule: what a five and an
// overline are under each rule, renju's fouls of Black (the side of the first stone)
// through the same verdict, White's freedom, and the frame a winning stone gets. Each
// board shows the judged move as '*'; X is Black (drawn boards place X's stones first).
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/GameRule.h"
#include "support/DrawnBoard.h"

namespace {

struct VerdictCase {
  const char* name;
  RuleKind rule;
  int side;
  const char* board;
  MoveVerdict expect;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

// A row of five with the move in its middle, and a row of six.
constexpr const char* kFiveX = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . X X * X X . .
  . . . . . . . . .
  . . . . . . . . .
)";
constexpr const char* kSixX = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . X X X * X X . .
  . . . . . . . . .
  . . . . . . . . .
)";
// White's six beside Black's stones (Black moved first).
constexpr const char* kSixO = R"(
  . . . . . . . . .
  . X . X . X . . .
  . . . . . . . . .
  . O O O * O O . .
  . . . . . . . . .
  . . X . X . . . .
)";
// Black's double three (row and column meet in the move).
constexpr const char* kDoubleThree = R"(
  . . . . . . . . .
  . . . . X . . . .
  . . . . X . . . .
  . . X X * . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
)";

const VerdictCase kVerdicts[] = {
    // Freestyle: five or more, for either side.
    {"freestyle_five", RuleKind::Freestyle, SIDE_X, kFiveX, MoveVerdict::Five},
    {"freestyle_overline", RuleKind::Freestyle, SIDE_X, kSixX, MoveVerdict::Five},
    {"freestyle_double_three", RuleKind::Freestyle, SIDE_X, kDoubleThree, MoveVerdict::None},
    // Standard: exactly five for both sides; six is an ordinary move, play goes on.
    {"standard_five", RuleKind::Standard, SIDE_X, kFiveX, MoveVerdict::Five},
    {"standard_overline", RuleKind::Standard, SIDE_X, kSixX, MoveVerdict::None},
    {"standard_overline_white", RuleKind::Standard, SIDE_O, kSixO, MoveVerdict::None},
    {"standard_double_three", RuleKind::Standard, SIDE_X, kDoubleThree, MoveVerdict::None},
    // Exactly five in the column wins although the row through the move is six.
    {"standard_five_beside_six", RuleKind::Standard, SIDE_X, R"(
      . . . . . . . . .
      . . . . X . . . .
      . . . . X . . . .
      . X X X * X X . .
      . . . . X . . . .
      . . . . X . . . .
      . . . . . . . . .
)",
     MoveVerdict::Five},
    // Renju: Black exactly five, a Black overline or double three is a foul; White
    // wins with six and may make any shape.
    {"renju_five", RuleKind::Renju, SIDE_X, kFiveX, MoveVerdict::Five},
    {"renju_overline", RuleKind::Renju, SIDE_X, kSixX, MoveVerdict::Foul},
    {"renju_overline_white", RuleKind::Renju, SIDE_O, kSixO, MoveVerdict::Five},
    {"renju_double_three", RuleKind::Renju, SIDE_X, kDoubleThree, MoveVerdict::Foul},
    {"renju_double_four", RuleKind::Renju, SIDE_X, R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . X * X . X
      . . . . . . . . .
)",
     MoveVerdict::Foul},
    // A four (closed by O) and an open three: allowed.
    {"renju_four_three", RuleKind::Renju, SIDE_X, R"(
      . . . . . . . . .
      . . . . . X . . .
      . . . . . X . . .
      . O X X X * . . .
      . . . . . . . . .
      . . . . . . . . .
)",
     MoveVerdict::None},
    // Exactly five in the row while the column becomes six: the five wins.
    {"renju_five_and_overline", RuleKind::Renju, SIDE_X, R"(
      . . . . X . . . .
      . . . . X . . . .
      . . . . X . . . .
      . . X X * X X . .
      . . . . X . . . .
      . . . . X . . . .
      . . . . . . . . .
)",
     MoveVerdict::Five},
    // Exactly five in the row, and fours in the column and the diagonal (a double four
    // on its own): the five wins.
    {"renju_five_and_double_four", RuleKind::Renju, SIDE_X, R"(
      . . . . . . . . .
      . X . . X . . . .
      . . X . X . . . .
      . . . X X . . . .
      . . X X * X X . .
      . . . . . . . . .
      . . . . . . . . .
)",
     MoveVerdict::Five},
    {"renju_double_three_white", RuleKind::Renju, SIDE_O, R"(
      . . . . . . . . .
      . X . . O . . . .
      . . . . O . . . .
      . . O O * . . . .
      . . . . . . . . .
      . . . . . . . X .
)",
     MoveVerdict::None},
};

class RuleVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(RuleVerdicts, JudgesTheStoneJustPlaced) {
  const VerdictCase& c = GetParam();
  CBoard board;
  const DrawnBoard drawn = DrawBoard(board, c.board);
  ASSERT_TRUE(board.PlaceStone(drawn.move.x, drawn.move.y, c.side));
  EXPECT_EQ(JudgeMove(c.rule, board, drawn.move.x, drawn.move.y, c.side), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Positions, RuleVerdicts, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// Black is the side that moved first, whichever it is: after an O opening O is
// restricted (its double three at 4,2 is forbidden) and X's six wins.
TEST(GameRule, BlackIsTheSideOfTheFirstStone) {
  CBoard board;
  ASSERT_TRUE(board.SetSize(9, 9));
  board.PlaceStone(4, 4, SIDE_O);
  for (const Square o : {Square{4, 3}, Square{2, 2}, Square{3, 2}}) board.PlaceStone(o.x, o.y, SIDE_O);
  for (const int x : {1, 2, 3, 5, 6}) board.PlaceStone(x, 7, SIDE_X);
  EXPECT_EQ(RenjuBlack(board), SIDE_O);
  EXPECT_EQ(FoulOfSquare(RuleKind::Renju, board, 4, 2, SIDE_O), RenjuFoul::DoubleThree);
  EXPECT_EQ(FoulOfSquare(RuleKind::Renju, board, 4, 2, SIDE_X), RenjuFoul::None);
  EXPECT_TRUE(ForbiddenSquares(RuleKind::Renju, board, SIDE_X).empty());
  ASSERT_TRUE(board.PlaceStone(4, 7, SIDE_X));
  EXPECT_EQ(JudgeMove(RuleKind::Renju, board, 4, 7, SIDE_X), MoveVerdict::Five);
}

// The frame of a win: under the exact-five rules the five through the stone, never the
// six beside it; White's six under renju is framed by five of its squares.
TEST(GameRule, TheWinningFiveIsTheRowThatWon) {
  CBoard board;
  DrawBoard(board, R"(
      . . . . . . . . .
      . . . . X . . . .
      . . . . X . . . .
      . X X X * X X . .
      . . . . X . . . .
      . . . . X . . . .
      . . . . . . . . .
)");
  ASSERT_TRUE(board.PlaceStone(4, 3, SIDE_X));
  const FiveSquares column = {Square{4, 1}, Square{4, 2}, Square{4, 3}, Square{4, 4}, Square{4, 5}};
  EXPECT_EQ(WinningFive(RuleKind::Standard, board, 4, 3, SIDE_X), column);
  EXPECT_EQ(WinningFive(RuleKind::Renju, board, 4, 3, SIDE_X), column);

  CBoard white;
  const DrawnBoard drawn = DrawBoard(white, kSixO);
  ASSERT_TRUE(white.PlaceStone(drawn.move.x, drawn.move.y, SIDE_O));
  const FiveSquares five = WinningFive(RuleKind::Renju, white, drawn.move.x, drawn.move.y, SIDE_O);
  for (const Square& square : five) {
    EXPECT_EQ(square.y, 3);
    EXPECT_EQ(white.GetCell(square.x, square.y), SIDE_O);
  }
}

// The window's marks and its refusal of a click ask the same judge: only Black's
// forbidden points, only under renju.
TEST(GameRule, ForbiddenSquaresOnlyForBlackUnderRenju) {
  CBoard board;
  const DrawnBoard drawn = DrawBoard(board, R"(
      . . . . . . . . .
      . . . . X . . . .
      . . . . X . . . .
      . . X X ! . . . .
      . . . . . . . O .
      . . . . . . . . .
      . . . . . . . . .
)");
  EXPECT_EQ(ForbiddenSquares(RuleKind::Renju, board, SIDE_X), drawn.marked);
  EXPECT_EQ(FoulOfSquare(RuleKind::Renju, board, 4, 3, SIDE_X), RenjuFoul::DoubleThree);
  EXPECT_TRUE(ForbiddenSquares(RuleKind::Renju, board, SIDE_O).empty());
  EXPECT_EQ(FoulOfSquare(RuleKind::Renju, board, 4, 3, SIDE_O), RenjuFoul::None);
  for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::Standard}) {
    EXPECT_TRUE(ForbiddenSquares(rule, board, SIDE_X).empty());
    EXPECT_EQ(FoulOfSquare(rule, board, 4, 3, SIDE_X), RenjuFoul::None);
  }
}

TEST(RuleKind, NamesAndEngineCodes) {
  for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::Standard, RuleKind::Renju}) {
    RuleKind read = RuleKind::Freestyle;
    ASSERT_TRUE(RuleFromName(RuleName(rule), &read));
    EXPECT_EQ(read, rule);
  }
  RuleKind unchanged = RuleKind::Standard;
  EXPECT_FALSE(RuleFromName("caro", &unchanged));
  EXPECT_FALSE(RuleFromName("Renju", &unchanged));
  EXPECT_EQ(unchanged, RuleKind::Standard);
  EXPECT_EQ(RuleNameList(), "freestyle, standard or renju");
  EXPECT_EQ(RuleInfoCode(RuleKind::Freestyle), 0);
  EXPECT_EQ(RuleInfoCode(RuleKind::Standard), 1);
  EXPECT_EQ(RuleInfoCode(RuleKind::Renju), 4);
}

}  // namespace
