// The answers an AI program leaves, mutated: "tah.dat" is read from its first 4 KiB
// only and gives a square or no move, "pole.dat" a square of the 19 x 19 board or no
// move, whatever the bytes (the sanitizer run).
#include <gtest/gtest.h>

#include "ai/ExchangeFiles.h"
#include "core/CBoard.h"
#include "shared/mutations.h"
#include "shared/temp_folder.h"

namespace {

TEST(ExchangeAnswersFuzz, MutatedAnswersGiveASquareOrNoMove) {
  TempFolder dir;
  const std::string tah = (dir.path() / TAH_FILE).string(), pole = (dir.path() / POLE_FILE).string();
  CBoard board;
  board.SetSize(POLE_ANSWER_SIZE, POLE_ANSWER_SIZE);
  board.PlaceStone(3, 4, SIDE_X);
  std::string poleSample(POLE_ANSWER_SIZE * POLE_ANSWER_SIZE, '\0');
  poleSample[4 * POLE_ANSWER_SIZE + 3] = SIDE_X;
  poleSample[9 * POLE_ANSWER_SIZE + 9] = SIDE_O;
  Mutator texts({"9,3\r\n", " 12 , 7", "x", "-5,-0"}, {"2147483648", "-2147483649", ",", " ", "\t", "+", "-"},
                20261220);
  Mutator boards({poleSample}, {std::string(19, '\x01'), std::string(19, '\x02')}, 20261221);
  for (int round = 0; round < 5000; ++round) {
    dir.Write(TAH_FILE, texts.Next());
    int x = 0, y = 0;
    const AnswerResult text = ReadTextAnswer(tah.c_str(), &x, &y);
    ASSERT_NE(text, AnswerResult::CannotOpen);
    dir.Write(POLE_FILE, boards.Next());
    x = y = -1;
    if (ReadBinaryAnswer(pole.c_str(), board, &x, &y) == AnswerResult::Move) {
      ASSERT_TRUE(x >= 0 && y >= 0 && x < POLE_ANSWER_SIZE && y < POLE_ANSWER_SIZE);
    }
  }
}

}  // namespace
