// The rule crosses to engines: the seat sends INFO rule with the game's code, and both
// the seat (in its first game) and the check made before a series refuse an engine that
// answers that rule with ERROR, or with a MESSAGE that it plays on by a rule of its own
// (the real pbrain-mirdo among them) unless the mismatch is allowed.
#include <gtest/gtest.h>

#include <algorithm>

#include "referee/FailureText.h"
#include "support/EngineFixture.h"
#include "support/SeatGame.h"

namespace {

using EngineRule = EngineFixture;

TEST_F(EngineRule, TheSeatTellsTheEngineTheRuleOfTheGame) {
  EngineOptions renju;
  renju.rule = 4;
  auto black = MakeSeat("black", "", renju);
  auto white = MakeSeat("white");
  SeatGame game(*black, *white, 15, 15, kGameLimits);
  ASSERT_TRUE(game.Play());
  // The engines log every line as it comes, before their first move.
  const auto received = Received("black");
  EXPECT_NE(std::find(received.begin(), received.end(), "INFO rule 4"), received.end());
  const auto other = Received("white");
  EXPECT_NE(std::find(other.begin(), other.end(), "INFO rule 0"), other.end());
}

TEST_F(EngineRule, TheStartCheckRefusesARuleTheEngineAnswersWithError) {
  const QString path = MakeEngine("gomoku", "rules=0/1");
  EXPECT_EQ(StartCheckVerdict(path, 15, 1), "");
  EXPECT_EQ(StartCheckVerdict(path, 15, 4), "INFO rule 4 answered with ERROR: rule 4 is not played here");
  // Five or more is every engine's rule: it is not asked, only START.
  EXPECT_EQ(StartCheckVerdict(path, 15, 0), "");
  const auto received = Received("gomoku");
  EXPECT_EQ(std::count(received.begin(), received.end(), "INFO rule 1"), 1);
  EXPECT_EQ(std::count(received.begin(), received.end(), "INFO rule 0"), 0);
}

TEST_F(EngineRule, TheStartCheckRefusesAnEngineThatPlaysItsOwnRuleUnlessAllowed) {
  const QString path = MakeEngine("own", "rulemessage=1");
  EXPECT_EQ(StartCheckVerdict(path, 15, 4),
            "INFO rule 4 answered with MESSAGE \"plays five or more only\": it plays by a "
            "rule of its own (--allow-rule-mismatch lets it play anyway)");
  EXPECT_EQ(StartCheckVerdict(path, 15, 4, true), "");
  EXPECT_EQ(StartCheckVerdict(path, 15, 0), "");

  // pbrain-mirdo says so in a MESSAGE and plays on (on its 20 x 20 board only).
  const QString pbrain = PBRAIN_MIRDO_PATH;
  const std::string refused = StartCheckVerdict(pbrain, 20, 1);
  EXPECT_NE(refused.find("INFO rule 1 answered with MESSAGE \"mirdo plays five or more"), std::string::npos)
      << refused;
  EXPECT_EQ(StartCheckVerdict(pbrain, 20, 1, true), "");
}

// The seat asks the engine's word on the rule once, after its first START: a refusal
// or another rule fails the seat before its first move.
TEST_F(EngineRule, TheSeatFailsBeforeItsFirstMoveOnAnotherRule) {
  struct Case {
    const char* script;
    bool allowed;
    const char* words;  // FailureInEnglish, or "" when the game is played
  };
  const Case cases[] = {
      {"rules=0", false, "INFO rule 4 answered with ERROR: rule 4 is not played here"},
      {"rules=0", true, "INFO rule 4 answered with ERROR: rule 4 is not played here"},
      {"rulemessage=1", false, "INFO rule 4 answered with MESSAGE: plays five or more only"},
      {"rulemessage=1", true, ""},
      {"rules=0/4", false, ""},
  };
  int i = 0;
  for (const Case& c : cases) {
    EngineOptions renju;
    renju.rule = 4;
    renju.allowRuleMismatch = c.allowed;
    const std::string name = "engine" + std::to_string(++i);
    auto black = MakeSeat(name, c.script, renju);
    auto white = MakeSeat("white" + std::to_string(i));
    SeatGame game(*black, *white, 15, 15, kGameLimits);
    ASSERT_TRUE(game.Play()) << c.script;
    if (*c.words == '\0') {
      EXPECT_FALSE(game.failure.has_value()) << c.script << ": " << FailureInEnglish(*game.failure);
      continue;
    }
    ASSERT_TRUE(game.failure.has_value()) << c.script;
    EXPECT_EQ(game.failedSeat, black.get());
    EXPECT_EQ(static_cast<int>(game.failure->fault), static_cast<int>(SeatFault::OtherRule));
    EXPECT_EQ(FailureInEnglish(*game.failure), c.words) << c.script;
    EXPECT_TRUE(game.board.IsEmpty()) << c.script;
  }
}

}  // namespace
