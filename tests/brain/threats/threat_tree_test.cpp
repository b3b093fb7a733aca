// The threat tree search: every reply answered on its own, candidates without a
// threat passed over, the counter-three rule along each reply, onlyFours, the
// depth limit and the time budget.
#include <gtest/gtest.h>

#include <cstring>

#include "support/position.h"
#include "support/positions.h"
#include "threats/threat_tree.h"

namespace {

class ThreatTree : public ::testing::Test {
 protected:
  void Load(positions::Picture picture, std::initializer_list<TSquare> candidates, int depth) {
    LoadPosition(s, picture, SIDE_X);
    SetCandidates(s, candidates);
    s.threatDepth = depth;
  }

  std::unique_ptr<TMirdoState> state = NewState();
  TMirdoState& s = *state;
  std::unique_ptr<TThreatSpace> w = std::make_unique<TThreatSpace>();
};

TEST_F(ThreatTree, PassesOverACandidateWithoutThreat) {
  Load(positions::FourThree, {{15, 2}, {0, 19}, {9, 9}}, 1);
  const TBoard before = s.Board;
  const TThreatResult r = FindThreatTree(s, *w, false);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.idx, 3);
  EXPECT_EQ(r.c.x, 9);
  EXPECT_EQ(r.c.y, 9);
  EXPECT_EQ(s.currentSide, SIDE_X);
  EXPECT_EQ(s.attackerSide, SIDE_X);
  EXPECT_TRUE(std::memcmp(&before, &s.Board, sizeof before) == 0);
}

// At depth 1 a candidate wins only when a decisive threat follows every reply:
// both ends of the first open three of the double three are answered by the open
// four down the column.
TEST_F(ThreatTree, DepthOneNeedsADecisiveThreatAfterEveryReply) {
  Load(positions::DoubleThree, {{9, 9}}, 1);
  EXPECT_TRUE(FindThreatTree(s, *w, false).found);
  Load(positions::CounterNeedsFour, {{9, 9}}, 2);
  EXPECT_FALSE(FindThreatTree(s, *w, false).found);
}

// Along the reply (12,9), where the defender makes an open three, only a four or
// better may follow; along (8,9) any threat may.
TEST_F(ThreatTree, CounterThreeNeedsAFourAlongItsReply) {
  struct Case {
    const char* name;
    positions::Picture picture;
    bool found;
  };
  const Case cases[] = {
      {"three after three, no counter", positions::NoCounterNoFour, true},
      {"three after the counter-three", positions::CounterNoFour, false},
      {"four after the counter-three", positions::CounterNeedsFour, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int depth = 3; depth <= 9; depth += 3) {
      Load(c.picture, {{9, 9}}, depth);
      EXPECT_EQ(FindThreatTree(s, *w, false).found, c.found) << "depth " << depth;
      EXPECT_EQ(s.currentSide, SIDE_X);
    }
  }
}

TEST_F(ThreatTree, OnlyFoursTriesOnlyFoursFirst) {
  Load(positions::DoubleThree, {{9, 9}}, 3);
  EXPECT_FALSE(FindThreatTree(s, *w, true).found);
  Load(positions::FourThree, {{9, 9}}, 3);
  EXPECT_TRUE(FindThreatTree(s, *w, true).found);
}

TEST_F(ThreatTree, OpenFourAsFirstThreatEndsTheSearch) {
  LoadPosition(s, {"", "", "..xxx", "", "", "", "", "", "", ".....oxxx", ".........x", ".........x"}, SIDE_X);
  SetCandidates(s, {{5, 2}, {9, 9}});
  s.threatDepth = 1;
  EXPECT_FALSE(FindThreatTree(s, *w, false).found);
}

TEST_F(ThreatTree, SpentBudgetBeatsNoReply) {
  Load(positions::FourThree, {{9, 9}}, 3);
  s.abortFlag = true;
  EXPECT_FALSE(FindThreatTree(s, *w, false).found);
  EXPECT_EQ(s.currentSide, SIDE_X);
}

}  // namespace
