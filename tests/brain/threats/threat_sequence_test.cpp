// The threat sequence search: chains found at the depths that allow them, the
// order of the candidates, onlyFours, the replay check against counter-threats and
// the time budget.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/pattern_tables.h"
#include "support/position.h"
#include "support/positions.h"
#include "threats/threat_sequence.h"

namespace {

class ThreatSequence : public ::testing::Test {
 protected:
  void Load(positions::Picture picture, std::initializer_list<TSquare> candidates, int depth) {
    LoadPosition(s, picture, SIDE_X);
    SetCandidates(s, candidates);
    s.threatDepth = depth;
  }
  // The chain left in the record store, as (x, y, kind, level, decisive) lines.
  std::string Chain() const {
    std::string text;
    for (int r = 1; r <= w->threatCount; ++r) {
      const TThreat& t = w->threatRecords[r];
      text += std::to_string(t.x) + "," + std::to_string(t.y) + " " + ThreatKindName[t.kind] + " L" +
              std::to_string(t.level) + (t.decisive ? " decisive" : "") + "; ";
    }
    return text;
  }

  std::unique_ptr<TMirdoState> state = NewState();
  TMirdoState& s = *state;
  std::unique_ptr<TThreatSpace> w = std::make_unique<TThreatSpace>();
};

TEST_F(ThreatSequence, FourThreeAtDepthOneTriesNoThirdLevel) {
  Load(positions::FourThree, {{9, 9}}, 1);
  const TBoard before = s.Board;
  const TThreatResult r = FindThreatSequence(s, *w, false);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.idx, 1);
  EXPECT_EQ(r.c.x, 9);
  EXPECT_EQ(r.c.y, 9);
  EXPECT_EQ(Chain(), "9,9 FOUR L1; 9,8 FREE FOUR L2 decisive; ");
  // One extension, of level 2, and none below it.
  EXPECT_EQ(s.timeUpCalls, 1);
  EXPECT_EQ(s.currentSide, SIDE_X);
  EXPECT_EQ(s.attackerSide, SIDE_X);
  EXPECT_TRUE(std::memcmp(&before, &s.Board, sizeof before) == 0);
}

TEST_F(ThreatSequence, DeeperChainsNeedTheirDepth) {
  Load(positions::CounterNeedsFour, {{9, 9}}, 1);
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
  s.threatDepth = 2;
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
  s.threatDepth = 3;
  ASSERT_TRUE(FindThreatSequence(s, *w, false).found);
  EXPECT_EQ(Chain(), "9,9 FREE TREE L1; 9,10 FOUR L2; 7,12 FREE FOUR L3 decisive; ");
}

TEST_F(ThreatSequence, BestCandidateWithoutThreatEndsTheSearch) {
  Load(positions::FourThree, {{15, 2}, {9, 9}}, 1);
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
  s.cand[1].refuted = 1;
  const TThreatResult r = FindThreatSequence(s, *w, false);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.idx, 2);
}

TEST_F(ThreatSequence, UnfilledSlotEndsTheSearch) {
  Load(positions::FourThree, {}, 1);
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
}

TEST_F(ThreatSequence, OnlyFoursSkipsAThreeAndGoesOn) {
  // The double three of DoubleThree at (4,4) and the four-three of FourThree at
  // (14,14), side by side.
  LoadPosition(s,
               {"", "", "", "",
                "..xx",
                "....x",
                "....x",
                "", "", "", "", "", "", "",
                "..........oxxx",
                "..............x",
                "..............x"},
               SIDE_X);
  SetCandidates(s, {{4, 4}, {14, 14}});
  s.threatDepth = 1;
  TThreatResult r = FindThreatSequence(s, *w, false);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.idx, 1);
  r = FindThreatSequence(s, *w, true);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.idx, 2);
}

TEST_F(ThreatSequence, OpenFourAsFirstThreatEndsTheSearch) {
  LoadPosition(s, {"", "", "..xxx", "", "", "", "", "", "", ".....oxxx", ".........x", ".........x"}, SIDE_X);
  SetCandidates(s, {{5, 2}, {9, 9}});
  s.threatDepth = 1;
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
}

// The defender, taking (12,9) against the first three, gets an open three of its
// own: the chain must go on with a four or better, and a chain through a three is
// rejected by the replay check.
TEST_F(ThreatSequence, CounterThreeBreaksAChainOfThrees) {
  struct Case {
    const char* name;
    positions::Picture picture;
    int depth;
    bool found;
  };
  const Case cases[] = {
      {"three after three, no counter", positions::NoCounterNoFour, 3, true},
      {"three after three, counter-three", positions::CounterNoFour, 3, false},
      {"four after the counter-three", positions::CounterNeedsFour, 3, true},
      // Deeper, the first chain the scan meets goes through a three: the replay
      // check rejects it and the candidate is given up.
      {"a deeper chain through a three", positions::CounterNeedsFour, 4, false},
      {"the same chain without the counter", positions::NoCounterNoFour, 4, true},
      // With a third stone of 'x' in row 11 the chain is three (9,9), four (5,11),
      // three (6,9), four (9,10), open four (7,12): the counter-three of the first
      // level still stands at the third.
      {"a three two levels after the counter-three",
       {"", "", "", "", "", "", "", "", "",
        "..........xx",
        "............o",
        ".......xxx..o",
        ".........x",
        ".........o"},
       5, false},
      // FourThree with 'o' on (10,10): the chain four (9,9), three (6,7), three
      // (6,6). The defender's answer (10,9) to the four stays on the board, so its
      // answer (10,11) to the first three makes a counter-three down column 10.
      {"a counter-three made with an earlier answer",
       {"", "", "", "", "", "", "", "", "",
        ".....oxxx",
        ".........xo",
        ".........x"},
       4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.picture, {{9, 9}}, c.depth);
    EXPECT_EQ(FindThreatSequence(s, *w, false).found, c.found);
    EXPECT_EQ(s.currentSide, SIDE_X);
  }
}

// 'o' wins by fours from (8,4) within eleven levels. Allowed a twelfth, the scan
// first builds a chain of twelve threats without a decisive one: it counts as won
// and ends the scan, and the replay check rejects it.
TEST_F(ThreatSequence, ChainReachingLevelTwelveIsRejected) {
  LoadPosition(s, positions::TwoWinsByFours, SIDE_O);
  SetCandidates(s, {{8, 4}});
  s.threatDepth = 11;
  EXPECT_TRUE(FindThreatSequence(s, *w, false).found);
  s.threatDepth = 12;
  s.timeUpCalls = 0;
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
  EXPECT_EQ(s.currentSide, SIDE_O);
  // The first chain of twelve ends the scan: eleven extensions for its levels and a
  // few dead ends before it. Scanning on past it would take over a hundred.
  EXPECT_LT(s.timeUpCalls, 30);
}

TEST_F(ThreatSequence, SpentBudgetEndsEveryCandidate) {
  Load(positions::FourThree, {{9, 9}}, 3);
  s.abortFlag = true;
  EXPECT_FALSE(FindThreatSequence(s, *w, false).found);
  // The first threat and the unfilled slot after it; nothing around the threat.
  EXPECT_EQ(w->classifyCalls, 2u);
}

}  // namespace
