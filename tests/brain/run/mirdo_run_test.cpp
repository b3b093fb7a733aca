// The real mirdo binary in a temporary folder: its answers, its lookup of the
// exchange files without regard to case, its failures and its reproducible runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/support/board_text.h"
#include "engine/support/temp_folder.h"
#include "support/run_mirdo.h"

namespace {

// The whole board filled with stones (no square left) except `empty`.
std::string FullBoard(std::set<std::pair<int, int>> empty = {}) {
  std::string text;
  for (int y = 0; y < BOARD_SIZE; ++y) {
    for (int x = 0; x < BOARD_SIZE; ++x)
      text += empty.count({x, y}) ? '-' : ((x / 2 + y) % 2 ? 'x' : 'o');
    text += "\r\n";
  }
  return text;
}

bool ParseAnswer(const std::string& answer, int& x, int& y) {
  char end[3] = {};
  return std::sscanf(answer.c_str(), "%d,%d%2c", &x, &y, end) == 3 && std::string(end) == "\r\n";
}

}  // namespace

TEST(MirdoRun, EmptyBoardIsAnsweredNineNine) {
  TempFolder dir;
  dir.Write("plocha.dat", BoardFile());
  dir.Write("tah.dat", "x");
  const MirdoRun run = RunMirdo(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(dir.Read("tah.dat"), "9,9\r\n");
}

TEST(MirdoRun, FullBoardIsAnsweredMinusOne) {
  TempFolder dir;
  dir.Write("plocha.dat", FullBoard());
  dir.Write("tah.dat", "o");
  EXPECT_EQ(RunMirdo(dir.path()).status, 0);
  EXPECT_EQ(dir.Read("tah.dat"), "-1,-1\r\n");
}

TEST(MirdoRun, StonesAreAnsweredWithAnEmptySquare) {
  struct Case {
    std::vector<std::string> rows;
    const char* side;
  };
  const std::vector<Case> cases = {
      {{"", "", "", "", "", "", "", "", "", "---------x"}, "o"},
      {{"", "", "", "", "", "", "", "", "", "---------xo", "---------ox", "----------x"}, "o"},
      {{"xo", "ox"}, "x"},
      {{"-------------------x", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "", "o"},
       "-"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    std::string board;
    std::vector<std::string> rows = c.rows;
    rows.resize(BOARD_SIZE);
    for (auto& r : rows) {
      r.resize(BOARD_SIZE, '-');
      board += r + "\r\n";
    }
    dir.Write("plocha.dat", board);
    dir.Write("tah.dat", c.side);
    ASSERT_EQ(RunMirdo(dir.path()).status, 0);
    int x = -1, y = -1;
    const std::string answer = dir.Read("tah.dat");
    ASSERT_TRUE(ParseAnswer(answer, x, y)) << answer;
    ASSERT_TRUE(x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE) << answer;
    EXPECT_EQ(rows[y][x], '-') << answer;
  }
}

TEST(MirdoRun, FindsItsFilesWhateverTheCaseAndAnswersIntoTheOneFound) {
  const std::pair<const char*, const char*> names[] = {
      {"plocha.dat", "tah.dat"}, {"Plocha.dat", "Tah.dat"}, {"PLOCHA.DAT", "tAH.Dat"}};
  for (const auto& [board, move] : names) {
    TempFolder dir;
    dir.Write(board, BoardFile());
    dir.Write(move, "x");
    EXPECT_EQ(RunMirdo(dir.path()).status, 0) << board;
    EXPECT_EQ(dir.Read(move), "9,9\r\n") << move;
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 2) << "no second answer file";
  }
}

TEST(MirdoRun, AStaleFileUnderAnotherCaseDoesNotHideTheFreshOnes) {
  namespace fs = std::filesystem;
  TempFolder dir;
  dir.Write("Plocha.dat", FullBoard());
  dir.Write("Tah.dat", "5,5\r\n");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dir.path() / "Plocha.dat", old);
  fs::last_write_time(dir.path() / "Tah.dat", old);
  dir.Write("plocha.dat", BoardFile());
  dir.Write("tah.dat", "x");
  EXPECT_EQ(RunMirdo(dir.path()).status, 0);
  EXPECT_EQ(dir.Read("tah.dat"), "9,9\r\n");
  EXPECT_EQ(dir.Read("Tah.dat"), "5,5\r\n");
}

TEST(MirdoRun, MissingExchangeFileFailsWithoutAnAnswer) {
  {
    TempFolder dir;
    dir.Write("tah.dat", "x");
    const MirdoRun run = RunMirdo(dir.path());
    EXPECT_NE(run.status, 0);
    ASSERT_NE(run.err.find("Plocha.dat"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_EQ(dir.Read("tah.dat"), "x");
  }
  {
    TempFolder dir;
    dir.Write("plocha.dat", BoardFile());
    const MirdoRun run = RunMirdo(dir.path());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("Tah.dat"), std::string::npos) << run.err;
    EXPECT_FALSE(dir.Exists("tah.dat"));
    EXPECT_FALSE(dir.Exists("Tah.dat"));
  }
}

TEST(MirdoRun, SameSeedSameAnswer) {
  // Two empty squares whose values differ only by the random draws.
  TempFolder dir;
  dir.Write("plocha.dat", FullBoard({{0, 0}, {19, 19}}));
  std::set<std::string> answers;
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
    dir.Write("tah.dat", "x");
    ASSERT_EQ(RunMirdo(dir.path(), seed).status, 0);
    const std::string first = dir.Read("tah.dat");
    dir.Write("tah.dat", "x");
    ASSERT_EQ(RunMirdo(dir.path(), seed).status, 0);
    EXPECT_EQ(dir.Read("tah.dat"), first) << "seed " << seed;
    answers.insert(first);
  }
  EXPECT_EQ(answers, (std::set<std::string>{"0,0\r\n", "19,19\r\n"}));
}
