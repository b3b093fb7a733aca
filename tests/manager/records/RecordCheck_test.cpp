// A record read back is replayed under its rule: a Black overline ends a renju game as
// O's win by foul, a six under standard is a move like any other, and the same moves
// under another rule contradict the recorded result.
#include <gtest/gtest.h>

#include "records/GameRecord.h"
#include "referee/RecordCheck.h"

namespace {

// X makes six in row 7 with its last stone (7. x 4,7); O played row 9 between.
std::string SixRecord(const std::string& ruleLine, const std::string& ending) {
  return "Tolvarine game\nBoard: 15 x 15\n" + ruleLine + "X: a\nO: b\nMoves:\n"
         "1. x 1,7 1 ms\n2. o 1,9 1 ms\n3. x 2,7 1 ms\n4. o 2,9 1 ms\n5. x 3,7 1 ms\n"
         "6. o 9,9 1 ms\n7. x 5,7 1 ms\n8. o 11,9 1 ms\n9. x 6,7 1 ms\n10. o 13,9 1 ms\n"
         "11. x 4,7 1 ms\n" + ending + "End\n";
}

struct Checked {
  bool whole;
  std::string error;
};

Checked Check(const std::string& text) {
  std::vector<GameRecord> records;
  std::vector<RecordLines> lines;
  RecordError error;
  EXPECT_TRUE(ParseGameRecords(text, &records, &error, &lines)) << error.line << ": " << error.text;
  if (records.empty()) return {false, "unreadable"};
  const bool whole = CheckRecordedGame(records[0], lines[0], records[0].rule, &error);
  return {whole, whole ? "" : std::to_string(error.line) + ": " + error.text};
}

TEST(RecordCheck, TheLastStoneIsJudgedByTheRecordsRule) {
  const std::string xWins = "Result: X wins\nReason: five\n";
  const std::string oByFoul = "Result: O wins\nReason: foul\nDetail: overline at 4,7\n";
  const std::string goesOn = "Result: unfinished\n";
  EXPECT_TRUE(Check(SixRecord("", xWins)).whole) << Check(SixRecord("", xWins)).error;
  EXPECT_TRUE(Check(SixRecord("Rule: renju\n", oByFoul)).whole);
  EXPECT_TRUE(Check(SixRecord("Rule: standard\n", goesOn)).whole);

  const Checked renjuFive = Check(SixRecord("Rule: renju\n", xWins));
  EXPECT_FALSE(renjuFive.whole);
  EXPECT_NE(renjuFive.error.find("foul of X"), std::string::npos) << renjuFive.error;
  const Checked freestyleGoesOn = Check(SixRecord("", goesOn));
  EXPECT_FALSE(freestyleGoesOn.whole);
  EXPECT_NE(freestyleGoesOn.error.find("five of X"), std::string::npos) << freestyleGoesOn.error;
  const Checked standardFive = Check(SixRecord("Rule: standard\n", xWins));
  EXPECT_FALSE(standardFive.whole);
  EXPECT_NE(standardFive.error.find("no move on the board"), std::string::npos) << standardFive.error;
}

TEST(RecordCheck, AMoveAfterAFoulIsDamaged) {
  const std::string text = SixRecord("Rule: renju\n", "12. o 14,14 1 ms\nResult: unfinished\n");
  const Checked checked = Check(text);
  EXPECT_FALSE(checked.whole);
  EXPECT_NE(checked.error.find("18: move 12 follows the end of the game (a foul by move 11)"),
            std::string::npos)
      << checked.error;
}

}  // namespace
