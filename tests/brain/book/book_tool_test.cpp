// mirdo-book's handling of bad input, its book check and its display: a damaged
// record is named with file and line, a damaged book with record and byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/support/book_writer.h"
#include "book/support/game_records.h"
#include "book/support/run_book_tool.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BookTool, ADamagedRecordIsNamedAndSkippedOrStopsTheStrictBuild) {
  TempFolder dir;
  const fs::path games = dir.path() / "games.txt";
  const std::string good = WonGame({{9, 9}, {10, 10}}, 'x');
  std::string damaged = RecordText({{9, 9}, {10, 10}, {9, 9}}, "draw", "draw");  // move 3 on a taken square
  // The damaged record begins on the good record's last line + 2 (a blank line between).
  const int firstLine = static_cast<int>(std::count(good.begin(), good.end(), '\n')) + 2;
  WriteFile(games, good + "\n" + damaged + "# a comment\n" + good);
  const std::string where = games.string() + ":" + std::to_string(firstLine + 9) + ": move 3 is on a taken square";

  const ToolRun lenient = RunBookTool({"build", "--out", (dir.path() / "book").string(), games.string()});
  EXPECT_EQ(lenient.status, 0);
  EXPECT_TRUE(Has(lenient.err, where + " (record skipped)")) << lenient.err;
  EXPECT_TRUE(Has(lenient.out, "read 2 games: 2 won by a five counted")) << lenient.out;
  EXPECT_TRUE(fs::exists(dir.path() / "book" / "Mirdo.ob1"));

  const ToolRun strict = RunBookTool({"build", "--strict", "--out", (dir.path() / "strict").string(), games.string()});
  EXPECT_EQ(strict.status, 1);
  EXPECT_TRUE(Has(strict.err, where)) << strict.err;
  EXPECT_FALSE(fs::exists(dir.path() / "strict" / "Mirdo.ob1"));
}

// Only five-or-more games count: mirdo plays no other rule.
TEST(BookTool, GamesOfAnotherRuleAreNotCounted) {
  TempFolder dir;
  const fs::path games = dir.path() / "games.txt";
  const std::string freestyle = WonGame({{9, 9}, {10, 10}}, 'x');
  std::string standard = freestyle;
  const std::size_t board = standard.find("Board: ");
  ASSERT_NE(board, std::string::npos);
  standard.insert(standard.find('\n', board) + 1, "Rule: standard\n");
  WriteFile(games, freestyle + "\n" + standard);
  const ToolRun run = RunBookTool({"build", "--out", (dir.path() / "book").string(), games.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "read 2 games: 1 won by a five counted")) << run.out;
  EXPECT_TRUE(Has(run.out, "1 of another rule than freestyle")) << run.out;
}

TEST(BookTool, RefusesWhatABookCannotHoldAndBadCommandLines) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"build", "--out", "x", "--max-stones", "128", "g"}, "the most stones a book record holds"},
      {{"build", "--out", "x", "--max-stones", "0", "g"}, "from 1 to 127"},
      {{"build", "g"}, "build needs --out FOLDER"},
      {{"build", "--out", "x"}, "build needs record files"},
      {{"show", "--strict", "f"}, "unknown option --strict of show"},
      {{"show", "a", "b"}, "show takes one book file"},
      {{"play"}, "unknown command \"play\""},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunBookTool(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
  }
}

TEST(BookTool, CheckSaysWhatIsWrongAndWhere) {
  const BookRecord good = RecordFor({{9, 9}}, {{10, 10}}, {6, 12}, 7, 0);  // 2 stones: the even file
  BookRecord unsorted = good;
  unsorted.own = {{7, 7}, {8, 8}};
  unsorted.opp = {{8, 7}, {7, 8}};  // not largest column first
  unsorted.stoneCount = 4;
  BookRecord shifted = good;
  for (Square& s : shifted.own) s.first += 1;  // the frame no longer fits the stones
  BookRecord onStone = good;
  onStone.moveX = good.own[0].first;
  onStone.moveY = good.own[0].second;
  const int second = 4 + static_cast<int>(RecordBytes(good).size());  // byte of record 2
  const struct {
    std::string name, bytes, says;
  } cases[] = {
      {"Mirdo.ob1", BookBytes({good, good}), ""},
      {"Mirdo.ob1", BookBytes(3, {good, good}), "record 3 (byte " + std::to_string(second + RecordBytes(good).size()) +
                                                    "): the file ends inside the record"},
      {"Mirdo.ob1", BookBytes({good, unsorted}), "record 2 (byte " + std::to_string(second) + "): own stones are not in the book's order"},
      {"Mirdo.ob1", BookBytes({good, shifted}), "record 2 (byte " + std::to_string(second) + "): the stones are not in the frame"},
      {"Mirdo.ob1", BookBytes({onStone}), "record 1 (byte 4): answer 7,7 is a square with a stone"},
      {"Mirdo.ob2", BookBytes({good}), "2 stones in the file of odd stone counts"},
      {"Mirdo.ob1", BookBytes({good}) + "xx", "2 bytes after the last record"},
      {"Mirdo.ob1", "\x01", "the file ends before its 4-byte record count"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    WriteFile(dir.path() / c.name, c.bytes);
    const ToolRun run = RunBookTool({"check", (dir.path() / c.name).string()});
    if (c.says.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_TRUE(Has(run.out, ": ok")) << run.out;
    } else {
      EXPECT_EQ(run.status, 1) << c.says;
      EXPECT_TRUE(Has(run.err, c.says)) << "expected: " << c.says << "\ngot: " << run.err;
    }
  }
}

TEST(BookTool, MergeRefusesADamagedBookAndWritesNothing) {
  TempFolder good, bad, out;
  WriteFile(good.path() / "Mirdo.ob1", BookBytes({RecordFor({{9, 9}}, {{10, 10}}, {6, 12}, 7, 0)}));
  WriteFile(bad.path() / "mirdo.OB2", BookBytes(2, {RecordFor({{9, 9}}, {}, {6, 12}, 7, 0)}));  // found in any case
  const ToolRun run = RunBookTool({"merge", "--out", out.path().string(), good.path().string(), bad.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err, "mirdo.OB2: record 2 (byte 27): the file ends inside the record")) << run.err;
  EXPECT_TRUE(Has(run.err, "is damaged: nothing merged")) << run.err;
  EXPECT_FALSE(fs::exists(out.path() / "Mirdo.ob1"));
}

TEST(BookTool, ShowsTheEntriesAndLooksUpAPositionInAnyOrientation) {
  TempFolder dir;
  std::string records;
  for (int i = 0; i < 3; ++i) records += WonGame({{9, 9}, {11, 8}, {6, 12}}, 'x');
  records += WonGame({{9, 9}, {11, 8}, {8, 10}}, 'o');
  WriteFile(dir.path() / "games.txt", records);
  ASSERT_EQ(RunBookTool({"build", "--out", dir.path().string(), "--max-stones", "2",
                         (dir.path() / "games.txt").string()})
                .status,
            0);
  const std::string even = (dir.path() / "Mirdo.ob1").string();
  // Relative to the frame 2..18 x 1..16, in the orientation the book keeps the entry in.
  const ToolRun all = RunBookTool({"show", even});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_TRUE(Has(all.out, "2 stones  own 9,8  opponent 7,7  answer 12,11  wins 3  losses 0  frame 16 x 15")) << all.out;
  EXPECT_TRUE(Has(all.out, "answer 10,9  wins 0  losses 1")) << all.out;
  // The board mirrored left to right: 9,9 -> 10,9, 11,8 -> 8,8, 6,12 -> 13,12, 8,10 -> 11,10.
  const ToolRun mirrored = RunBookTool({"show", "--position", "10,9 8,8", even});
  EXPECT_EQ(mirrored.status, 0) << mirrored.err;
  EXPECT_TRUE(Has(mirrored.out, "2 stones, X to move: 2 answers")) << mirrored.out;
  EXPECT_TRUE(Has(mirrored.out, "answer 13,12  wins 3  losses 0")) << mirrored.out;
  EXPECT_TRUE(Has(mirrored.out, "answer 11,10  wins 0  losses 1")) << mirrored.out;
  const ToolRun odd = RunBookTool({"show", "--position", "10,9", even});
  EXPECT_TRUE(Has(odd.out, "0 answers")) << odd.out;
  EXPECT_TRUE(Has(odd.out, "this one is in Mirdo.ob2")) << odd.out;
}

}  // namespace
