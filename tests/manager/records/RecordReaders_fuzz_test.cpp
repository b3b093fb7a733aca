// The record reader and the referee's record check on mutated records: no input makes
// either read out of bounds or overflow (the sanitizer run), whatever the reader takes
// is written and read back as the same games, and written again as the same text.
#include <gtest/gtest.h>

#include "records/GameRecord.h"
#include "referee/RecordCheck.h"
#include "shared/mutations.h"

namespace {

const std::string kFive = "Tolvarine game\nGame: 17\nDate: 2027-01-04 03:00:00 UTC\nBoard: 19 x 19\n"
                          "X: Alena\nX kind: person\nO: pbrain\nO kind: engine:/opt/pbrain,name=p\nOpening: 1\n"
                          "Hint: 3 6,6\nMoves:\n1. x 3,3 0 ms\n2. o 9,9 12 ms\n3. x 4,4 900 ms\n4. o 9,10 15 ms\n"
                          "5. x 5,5 1 ms\n6. o 9,11 14 ms\n7. x 6,6 2 ms\n8. o 9,12 13 ms\n9. x 7,7 3 ms\n"
                          "Result: X wins\nReason: five\nEnd\n";

const std::string kRenju = "Tolvarine game\nBoard: 15 x 15\nRule: renju\nX: a\nO: b\nMoves:\n"
                           "1. x 7,7 1 ms\n2. o 0,0 1 ms\n3. x 8,8 1 ms\n4. o 0,1 1 ms\n5. x 7,8 2 ms\n"
                           "6. o 0,2 1 ms\n7. x 8,7 3 ms\nResult: unfinished\nDetail:  kept \nNote: x\nEnd\n";

TEST(RecordReadersFuzz, MutatedRecordsAreReadOrRefusedAndWhatIsReadWritesBackTheSame) {
  Mutator inputs({kFive, kRenju, kFive + "\n# two\n" + kRenju},
                 {"Tolvarine game\n", "End\n", "Moves:\n", "Result: ", "Reason: foul\n", "Board: 100 x 100\n",
                  "Board: 0 x 5\n", "Rule: standard\n", "Rule: renju\n", "Opening: 99\n", "Hint: 1 99,99\n",
                  "2147483647", "-2147483648", "99999999999999999999", ". x ", ". o ", " ms\n", "X wins",
                  "O wins", "draw", "\xEF\xBB\xBF"},
                 20261215);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = inputs.Next();
    std::vector<GameRecord> records;
    std::vector<RecordLines> lines;
    RecordError error;
    if (!ParseGameRecords(text, &records, &error, &lines)) {
      ASSERT_GE(error.line, 1) << text;
      ASSERT_FALSE(error.text.empty());
      continue;
    }
    ASSERT_EQ(records.size(), lines.size());
    std::string again;
    for (std::size_t i = 0; i < records.size(); ++i) {
      RecordError checkError;
      if (!CheckRecordedGame(records[i], lines[i], records[i].rule, &checkError)) {
        ASSERT_GE(checkError.line, 1);
      }
      again += WriteGameRecord(records[i]);
    }
    std::vector<GameRecord> reread;
    ASSERT_TRUE(ParseGameRecords(again, &reread, &error)) << error.line << ": " << error.text << "\n" << again;
    std::string third;
    for (const GameRecord& r : reread) third += WriteGameRecord(r);
    ASSERT_EQ(third, again) << "read from:\n" << text;
    // The game itself is the same; only text values the writer puts on one line of UTF-8
    // (a control character read from a file made by hand) may differ.
    ASSERT_EQ(reread.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(reread[i].moves, records[i].moves) << text;
      ASSERT_TRUE(reread[i].result == records[i].result && reread[i].rule == records[i].rule &&
                  reread[i].width == records[i].width && reread[i].height == records[i].height &&
                  reread[i].hints == records[i].hints && reread[i].xFirst == records[i].xFirst &&
                  reread[i].openingStones == records[i].openingStones && reread[i].game == records[i].game)
          << text;
    }
  }
}

}  // namespace
