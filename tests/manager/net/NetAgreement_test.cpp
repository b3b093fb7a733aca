// The agreement texts two managers exchange: every kind read back as written, and the
// texts a broken or later manager might send read as nothing.
#include <gtest/gtest.h>

#include "core/CBoard.h"
#include "net/NetAgreement.h"

namespace {

TEST(NetAgreement, EveryKindReadsBackAsWritten) {
  NetAgreement terms;
  terms.terms = NetTerms{RuleKind::Renju, 15, 17, 3, 5, "none"};
  NetAgreement differs;
  differs.kind = NetAgreement::Kind::Differs;
  differs.differs = "seats";
  NetAgreement ready;
  ready.kind = NetAgreement::Kind::Ready;
  ready.game = 7;
  NetAgreement start;
  start.kind = NetAgreement::Kind::Start;
  start.game = 2;
  start.side = SIDE_O;
  NetAgreement stop;
  stop.kind = NetAgreement::Kind::StopMove;
  stop.x = -1;
  stop.y = 40;
  stop.refusal = MoveRefusal::OffBoard;
  NetAgreement timeLost;
  timeLost.kind = NetAgreement::Kind::EndGame;
  timeLost.game = 3;
  timeLost.side = SIDE_O;
  timeLost.reason = GameReason::Time;
  NetAgreement drawn = timeLost;
  drawn.side = 0;
  drawn.reason = GameReason::DrawAgreed;
  const struct {
    NetAgreement agreement;
    const char* text;
  } cases[] = {
      {terms, "terms rule=renju width=15 height=17 starts=3 games=5 opening=none"},
      {NetAgreement{.kind = NetAgreement::Kind::Accept}, "accept"},
      {differs, "differs seats"},
      {ready, "ready 7"},
      {start, "start 2 o"},
      {NetAgreement{.kind = NetAgreement::Kind::StopSeries}, "stop series"},
      {stop, "stop move -1 40 off"},
      {timeLost, "end 3 o time"},
      {drawn, "end 3 none draw agreed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AgreementText(c.agreement), c.text);
    const std::optional<NetAgreement> read = ParseAgreement(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, c.agreement.kind);
    EXPECT_EQ(AgreementText(*read), c.text);
  }
}

TEST(NetAgreement, WhatItCannotReadIsNothing) {
  for (const char* text : {"", "terms", "terms rule=gomoku width=15 height=15 starts=0 games=0 opening=none",
                           "terms rule=standard width=0 height=15 starts=0 games=0 opening=none",
                           "terms rule=standard width=15 height=999 starts=0 games=0 opening=none",
                           "terms rule=standard width=15 height=15 starts=4 games=0 opening=none",
                           "terms rule=standard height=15 width=15 starts=0 games=0 opening=none",
                           "terms rule=standard width=15 height=15 starts=0 games=0 opening=none extra",
                           "accept now", "ready", "ready -1", "ready 99999999999", "start 2 y", "start 0 x",
                           "stop", "stop move 1 2 far", "stop move 1 x taken",
                           "end 1 x", "end 0 x time", "end 1 y time", "end 1 x late", "end 1 x draw  agreed", "hello", "differs"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseAgreement(text));
  }
}

TEST(NetAgreement, TheFirstDifferenceIsNamed) {
  const NetTerms ours{RuleKind::Standard, 15, 15, 1, 3, "none"};
  EXPECT_EQ(FirstDifference(ours, ours), "");
  NetTerms other = ours;
  other.height = 20;
  EXPECT_EQ(FirstDifference(ours, other), "size");
  other.rule = RuleKind::Freestyle;
  EXPECT_EQ(FirstDifference(ours, other), "rule");
  other = ours;
  other.games = 0;
  EXPECT_EQ(FirstDifference(ours, other), "games");
}

}  // namespace
