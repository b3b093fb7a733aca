// The openings file: both line forms, comments, and bad lines named by number.
#include <gtest/gtest.h>

#include "match/Openings.h"

namespace {

TEST(OpeningsFile, ReadsBothFormsAndSkipsComments) {
  const char* text =
      "# absolute squares, X first\n"
      "10,10 11,10 9,9\n"
      "\n"
      "   # only a comment\n"
      "0,0, 1,0, 1,1   # offsets around the centre (10,10)\n"
      "-2,3,4,-1\n"
      "7,7\r\n";
  std::vector<Opening> openings;
  std::string error;
  ASSERT_TRUE(ParseOpenings(text, 20, &openings, &error)) << error;
  ASSERT_EQ(openings.size(), 4u);
  EXPECT_EQ(openings[0].line, 2);
  EXPECT_EQ(OpeningText(openings[0].stones), "10,10 11,10 9,9");
  EXPECT_EQ(openings[1].line, 5);
  EXPECT_EQ(OpeningText(openings[1].stones), "10,10 11,10 11,11");
  EXPECT_EQ(OpeningText(openings[2].stones), "8,13 14,9");
  EXPECT_EQ(OpeningText(openings[3].stones), "7,7");

  // The centre is size div 2: on 15 x 15 the offset 0,0 is 7,7.
  ASSERT_TRUE(ParseOpenings("0,0, 1,1", 15, &openings, &error)) << error;
  EXPECT_EQ(OpeningText(openings[0].stones), "7,7 8,8");
}

TEST(OpeningsFile, NamesTheBadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1,1\n2,2 x,3\n", "line 2: expected squares"},
      {"1,1\n\n0,0, 1\n", "line 3: expected offsets"},
      {"20,0\n", "line 1: stone 1 (20,0) is off the 20 x 20 board"},
      {"0,0, -11,0\n", "line 1: stone 2 (-1,10) is off"},
      {"# c\n3,3 4,4 3,3\n", "line 2: stone 3 (3,3) is on a taken square"},
      {"0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0\n", "line 1: the opening already holds a five"},
      {"# nothing here\n\n", "no opening in the file"},
  };
  for (const auto& c : cases) {
    std::vector<Opening> openings;
    std::string error;
    EXPECT_FALSE(ParseOpenings(c.text, 20, &openings, &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::vector<Opening> openings;
  std::string error;
  EXPECT_FALSE(ParseOpenings("0,0 0,1 0,2 1,0 1,1 1,2 2,0 2,1 2,2", 3, &openings, &error));
  EXPECT_EQ(error, "line 1: the opening fills the board");
}

}  // namespace
