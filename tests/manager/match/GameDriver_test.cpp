// One game between two seats: a five, a draw by the move cap, and every way a seat can
// lose by its own fault.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "match/GameDriver.h"
#include "match/support/ScriptedSeats.h"

namespace {

struct Played {
  GameOutcome outcome;
  GameRecord record;
  int failed = 0;
};

Played Play(CPlayer& one, CPlayer& two, const ScheduledGame& game, GameRules rules = {}) {
  GameDriver driver(rules, &one, &two);
  bool done = false;
  driver.Start(game, [&] { done = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
  return {driver.Outcome(), driver.Record(), driver.FailedPlayer()};
}

ScheduledGame Game(int xPlayer, std::vector<Square> opening = {}) {
  ScheduledGame game;
  game.index = 3;
  game.xPlayer = xPlayer;
  game.opening = std::move(opening);
  return game;
}

TEST(GameDriver, XMakesFiveFromTheOpening) {
  // The opening puts X on 0,0 and O on 0,2; then both extend their rows:
  //   x x x x x - ...   (row 0, X's five with stone 9)
  //   - - - - - - ...
  //   o o o o - - ...   (row 2)
  ScriptedSeat one("one", PlayOwnRow);
  ScriptedSeat two("two", PlayOwnRow);
  const Played p = Play(one, two, Game(2, {{0, 0}, {0, 2}}));
  EXPECT_EQ(p.outcome.winner, 2);  // player 2 had X
  EXPECT_EQ(p.outcome.reason, GameReason::Five);
  EXPECT_EQ(p.outcome.moves, 9);
  EXPECT_EQ(p.outcome.opening, "0,0 0,2");
  EXPECT_EQ(p.outcome.timing[0].moves, 3);  // O after the opening: 1,2 2,2 3,2
  EXPECT_EQ(p.outcome.timing[1].moves, 4);
  EXPECT_EQ(p.failed, 0);
  EXPECT_EQ(p.record.result, RecordResult::XWins);
  EXPECT_EQ(p.record.openingStones, 2);
  ASSERT_EQ(p.record.moves.size(), 9u);
  EXPECT_EQ(p.record.moves[8], (RecordMove{4, 0, p.record.moves[8].ms}));
}

TEST(GameDriver, MoveCapIsADraw) {
  ScriptedSeat one("one", PlayOwnRow);
  ScriptedSeat two("two", PlayOwnRow);
  GameRules rules;
  rules.maxMoves = 6;
  const Played p = Play(one, two, Game(1), rules);
  EXPECT_EQ(p.outcome.winner, 0);
  EXPECT_EQ(p.outcome.reason, GameReason::Draw);
  EXPECT_EQ(p.outcome.moves, 6);
  EXPECT_EQ(p.record.result, RecordResult::Draw);
}

TEST(GameDriver, FullBoardIsADraw) {
  // 5 x 5 filled column by column with alternating colours in a pattern without five:
  // the seat plays the first empty square of the order below.
  const std::vector<Square> order = {
      {0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {0, 4},
      {1, 4}, {2, 1}, {2, 0}, {3, 1}, {3, 0}, {2, 3}, {2, 2}, {3, 3}, {3, 2},
      {4, 0}, {2, 4}, {4, 1}, {3, 4}, {4, 3}, {4, 2}, {4, 4}};
  const SeatScript fill = [order](const CBoard& board, int, int) {
    for (const Square& s : order) {
      if (board.GetCell(s.x, s.y) == CELL_EMPTY) return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Move, .x = s.x, .y = s.y};
    }
    return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Silent};
  };
  ScriptedSeat one("one", fill);
  ScriptedSeat two("two", fill);
  GameRules rules;
  rules.boardSize = 5;
  const Played p = Play(one, two, Game(1), rules);
  EXPECT_EQ(p.outcome.reason, GameReason::Draw);
  EXPECT_EQ(p.outcome.moves, 25);
}

TEST(GameDriver, EachFaultLosesTheGameForItsReason) {
  const auto fail = [](SeatFault fault) {
    return [fault](const CBoard&, int, int) {
      return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Fail, .fault = fault};
    };
  };
  const auto square = [](int x, int y) {
    return [x, y](const CBoard&, int, int) { return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Move, .x = x, .y = y}; };
  };
  const struct {
    const char* name;
    SeatScript script;
    GameReason reason;
  } cases[] = {
      {"time", fail(SeatFault::Time), GameReason::Time},
      {"silent", [](const CBoard&, int, int) { return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Silent}; },
       GameReason::Time},
      {"crash", fail(SeatFault::Crash), GameReason::Crash},
      {"no answer", fail(SeatFault::NoAnswer), GameReason::Crash},
      {"garbage", fail(SeatFault::Unreadable), GameReason::Garbage},
      {"illegal", fail(SeatFault::Illegal), GameReason::Illegal},
      {"taken square", square(0, 0), GameReason::Illegal},
      {"off the board", square(20, 3), GameReason::Illegal},
      {"engine error", fail(SeatFault::EngineError), GameReason::Error},
      {"cannot start", fail(SeatFault::CannotStart), GameReason::Error},
  };
  for (const auto& c : cases) {
    ScriptedSeat good("good", PlayOwnRow);
    ScriptedSeat bad("bad", c.script);
    GameRules rules;
    rules.turnMs = 50;  // the silent seat loses at 50 ms + the grace
    const Played p = Play(good, bad, Game(1), rules);
    EXPECT_EQ(p.outcome.winner, 1) << c.name;
    EXPECT_EQ(p.outcome.reason, c.reason) << c.name;
    EXPECT_EQ(p.failed, 2) << c.name;
    EXPECT_EQ(p.outcome.moves, 1) << c.name;  // X's first stone at 0,0
    EXPECT_EQ(p.record.result, RecordResult::XWins) << c.name;
    EXPECT_EQ(p.record.reason, GameReasonName(c.reason)) << c.name;
  }
}

TEST(GameDriver, GameTimeRunsOut) {
  // Player 2 answers slowly (about 60 ms a move) against 100 ms of game time and the
  // grace: it loses on time within a few dozen moves, and never thinks past the limit.
  // Both spread their stones on every other column and row, so no five can appear.
  ScriptedSeat fast("fast", [](const CBoard&, int, int turn) {
    return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Move, .x = turn * 2 % 20, .y = turn * 2 / 20 * 2};
  });
  ScriptedSeat slow("slow", [](const CBoard&, int, int turn) {
    QTest::qSleep(60);
    return ScriptedAnswer{.kind = ScriptedAnswer::Kind::Move, .x = (turn * 2 + 1) % 20,
                          .y = (turn * 2 + 1) / 20 * 2 + 11};
  });
  GameRules rules;
  rules.gameMs = 100;
  const Played p = Play(fast, slow, Game(1), rules);
  EXPECT_EQ(p.outcome.winner, 1);
  EXPECT_EQ(p.outcome.reason, GameReason::Time);
  EXPECT_GT(p.outcome.timing[1].totalMs, 100 + kTimeToleranceMs);
}

// A program's words that are not UTF-8 reach the summary and the record escaped, so
// both stay UTF-8.
TEST(GameDriver, AFailuresBytesThatAreNotUtf8AreEscaped) {
  ScriptedSeat one("one", PlayOwnRow);
  ScriptedSeat two("two", [](const CBoard&, int, int) {
    ScriptedAnswer answer{.kind = ScriptedAnswer::Kind::Fail};
    answer.fault = SeatFault::EngineError;
    answer.detail = "bad \xff\xfe bytes";
    return answer;
  });
  const Played p = Play(one, two, Game(1));
  EXPECT_EQ(p.outcome.detail, "bad \\xFF\\xFE bytes");
  EXPECT_EQ(p.record.detail, "bad \\xFF\\xFE bytes");
  const std::string text = WriteGameRecord(p.record);
  EXPECT_NE(text.find("Detail: bad \\xFF\\xFE bytes\n"), std::string::npos) << text;
}

}  // namespace
