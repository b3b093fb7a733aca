// The judge on crowded random boards of many shapes (one square wide, long and flat,
// the largest the dialog offers): the three ways of asking agree square by square, and
// the rows the judge sees agree with the row lengths of FiveRows. Run under the
// sanitizers, this also shows that no walk leaves the padded copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rules/FiveRows.h"
#include "rules/RenjuRule.h"

namespace {

struct Shape {
  int width;
  int height;
};

void Crowd(CBoard& board, std::mt19937& random) {
  board.Clear();
  for (int y = 0; y < board.Height(); ++y)
    for (int x = 0; x < board.Width(); ++x) {
      const unsigned draw = random() % 6;
      if (draw < 2) board.PlaceStone(x, y, SIDE_X);
      else if (draw == 2) board.PlaceStone(x, y, SIDE_O);
    }
}

TEST(RenjuBoards, EveryWayOfAskingAgreesOnCrowdedBoards) {
  const Shape shapes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 7}, {5, 5}, {6, 11}, {15, 15}, {32, 32}};
  std::mt19937 random(20261215);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    CBoard board;
    ASSERT_TRUE(board.SetSize(shape.width, shape.height));
    for (int round = 0; round < 8; ++round) {
      Crowd(board, random);
      for (const int side : {SIDE_X, SIDE_O}) {
        const std::vector<Square> forbidden = RenjuForbiddenSquares(board, side);
        for (int y = 0; y < shape.height; ++y)
          for (int x = 0; x < shape.width; ++x) {
            if (board.GetCell(x, y) != CELL_EMPTY) continue;
            const RenjuFoul foul = RenjuFoulOfSquare(board, x, y, side);
            const bool listed =
                std::find(forbidden.begin(), forbidden.end(), Square{x, y}) != forbidden.end();
            ASSERT_EQ(listed, foul != RenjuFoul::None) << x << "," << y;
            ASSERT_TRUE(board.PlaceStone(x, y, side));
            ASSERT_EQ(RenjuFoulOfStone(board, x, y), foul) << x << "," << y;
            // Exactly five is never a foul; six or more without a five always is.
            if (MakesExactFive(board, x, y)) {
              EXPECT_EQ(foul, RenjuFoul::None) << x << "," << y;
            } else if (LongestRowThrough(board, x, y) > 5) {
              EXPECT_EQ(foul, RenjuFoul::Overline) << x << "," << y;
            }
            ASSERT_TRUE(board.RemoveLastStone());
          }
      }
    }
  }
}

}  // namespace
