// Threat detection: kinds, replies and decisive marks of single lines, the choice
// between equal windows, BeatsCounter, and the table-driven ClassifyThreat against
// the plain window walk on many random positions.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/pattern_tables.h"
#include "support/position.h"
#include "support/reference_classify.h"
#include "threats/threat.h"

namespace {

struct LineCase {
  const char* name;
  const char* row;  // row 9 of the board; '*' marks the square tried for 'x'
  bool threat;
  uint8_t kind;
  uint8_t decisive;
  std::vector<int> replyColumns;  // replies, all on row 9
};

TEST(ClassifyThreat, SingleLines) {
  const LineCase cases[] = {
      {"XX.X. with the square before it empty", "....xx.*.o", true, THREAT_TREE, 0, {3, 6, 8}},
      {"open three", ".....xx*....", true, THREAT_FREE_TREE, 0, {4, 8}},
      {"three closed on one side", "....xx*.o", true, THREAT_TREE, 0, {2, 3, 7}},
      {"XXX.. is no threat", "....oxx*....", false, 0, 0, {}},
      {"three closed on both sides", "....oxx*.o..", false, 0, 0, {}},
      {"open four", "....xxx*....", true, THREAT_FREE_FOUR, 1, {}},
      {"closed four", "...oxxx*....", true, THREAT_FOUR, 0, {8}},
      {"broken four", "....xx*.x...", true, THREAT_FOUR, 0, {7}},
      {"five, with its table reply", "...oxxxx*o..", true, THREAT_FIVE, 1, {7}},
      {"four at the edge", "*xxx........", true, THREAT_FOUR, 0, {4}},
      {"edge and stone closer than five", "*xxxo.......", false, 0, 0, {}},
      {"stones of the other side cut the line", "...xoxx*o...", false, 0, 0, {}},
      {"two stones only", ".....x*.....", false, 0, 0, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const char* rows[20] = {};
    for (const char*& r : rows) r = "";
    rows[9] = c.row;
    const TOwnerBoard b = OwnersOf({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7],
                                    rows[8], rows[9]});
    const int x = int(std::string(c.row).find('*'));
    TThreat t = ThreatAt(x, 9, 1);
    ASSERT_EQ(ClassifyThreat(b, SIDE_X, t), c.threat);
    if (!c.threat) continue;
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.decisive, c.decisive);
    ASSERT_EQ(t.replyCount, int(c.replyColumns.size()));
    for (int j = 0; j < t.replyCount; ++j) {
      EXPECT_EQ(t.replies[j].x, c.replyColumns[j]);
      EXPECT_EQ(t.replies[j].y, 9);
    }
  }
}

TEST(ClassifyThreat, OccupiedAndOffBoardSquaresAreNoThreat) {
  const TOwnerBoard b = OwnersOf({"xxxx.", "....."});
  for (const TSquare q : {TSquare{0, 0}, TSquare{-1, 0}, TSquare{0, -1}, TSquare{20, 3}, TSquare{3, 20}}) {
    TThreat t = ThreatAt(q.x, q.y, 1);
    EXPECT_FALSE(ClassifyThreat(b, SIDE_X, t)) << q.x << "," << q.y;
  }
  TThreat five = ThreatAt(4, 0, 1);
  EXPECT_TRUE(ClassifyThreat(b, SIDE_X, five));
  EXPECT_FALSE(ClassifyThreat(b, SIDE_O, five));
}

// (7,7) closes a four across (direction 0) and down (direction 2): both are class 6,
// and the lower direction index decides the reply.
TEST(ClassifyThreat, EqualWindowsLowerDirectionDecides) {
  const TOwnerBoard b = OwnersOf({
      "", "", "", "",
      ".......o",
      ".......x",
      ".......x",
      "...oxxx.",
      ".......x",
  });
  TThreat t = ThreatAt(7, 7, 1);
  ASSERT_TRUE(ClassifyThreat(b, SIDE_X, t));
  EXPECT_EQ(t.kind, THREAT_FOUR);
  ASSERT_EQ(t.replyCount, 1);
  EXPECT_EQ(t.replies[0].x, 8);
  EXPECT_EQ(t.replies[0].y, 7);
}

// The best window wins over a weaker one in a lower direction: the five down the
// column beats the open four across.
TEST(ClassifyThreat, StrongerWindowInHigherDirectionWins) {
  const TOwnerBoard b = OwnersOf({"", "", "", "", "", ".....x", ".....x", "...xx.x", ".....x", ".....x"});
  TThreat t = ThreatAt(5, 7, 1);
  ASSERT_TRUE(ClassifyThreat(b, SIDE_X, t));
  EXPECT_EQ(t.kind, THREAT_FIVE);
  EXPECT_EQ(t.decisive, 1);
}

// Boards of every density, every square, both attackers: the table-driven
// classification gives exactly what the window walk gives.
TEST(ClassifyThreat, AgreesWithTheWindowWalkEverywhere) {
  std::mt19937 rng(20261215);
  int threats = 0;
  for (int round = 0; round < 300; ++round) {
    const int percent = 5 + round % 60;
    TOwnerBoard b{};
    for (auto& col : b)
      for (uint8_t& cell : col) {
        const int r = int(rng() % 100);
        cell = r < percent ? (rng() % 2 ? SIDE_X : SIDE_O) : SIDE_NONE;
      }
    for (uint8_t attacker : {SIDE_X, SIDE_O}) {
      for (int x = -1; x <= BOARD_SIZE; ++x) {
        for (int y = -1; y <= BOARD_SIZE; ++y) {
          TThreat fast = ThreatAt(x, y, 3), plain = ThreatAt(x, y, 3);
          const bool a = ClassifyThreat(b, attacker, fast);
          const bool e = ReferenceClassifyThreat(b, attacker, plain);
          ASSERT_EQ(a, e) << x << "," << y << " round " << round;
          if (!a) continue;
          ++threats;
          ASSERT_EQ(fast.kind, plain.kind) << x << "," << y << " round " << round;
          ASSERT_EQ(fast.decisive, plain.decisive);
          ASSERT_EQ(fast.replyCount, plain.replyCount);
          for (int j = 0; j < fast.replyCount; ++j) {
            ASSERT_EQ(fast.replies[j].x, plain.replies[j].x);
            ASSERT_EQ(fast.replies[j].y, plain.replies[j].y);
          }
          ASSERT_EQ(fast.level, 3);
        }
      }
    }
  }
  EXPECT_GT(threats, 10000);  // the boards did hold threats of every sort
}

TEST(BeatsCounter, TheTable) {
  EXPECT_TRUE(BeatsCounter(THREAT_FOUR, THREAT_FREE_TREE));
  EXPECT_TRUE(BeatsCounter(THREAT_FOUR, THREAT_TREE));
  EXPECT_FALSE(BeatsCounter(THREAT_FREE_TREE, THREAT_TREE));
  EXPECT_FALSE(BeatsCounter(THREAT_FREE_FOUR, THREAT_FOUR));
  EXPECT_TRUE(BeatsCounter(THREAT_FIVE, THREAT_FREE_FOUR));
  EXPECT_TRUE(BeatsCounter(THREAT_TREE, THREAT_NONE));
  EXPECT_FALSE(BeatsCounter(THREAT_NONE, THREAT_NONE));
  for (uint8_t k = 0; k <= THREAT_FIVE; ++k) EXPECT_FALSE(BeatsCounter(k, THREAT_FIVE)) << int(k);
}

}  // namespace
