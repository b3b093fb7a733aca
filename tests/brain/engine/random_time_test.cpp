// The run-time generator (exact sequence, seeding from MIRDO_SEED) and the time
// budget check (clock read on every 200th call, spent stays spent).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/random.h"
#include "engine/time_budget.h"
#include "support/board_text.h"

TEST(Random, FollowsThePascalGenerator) {
  auto s = NewState();
  s->randSeed = 0;
  const int32_t expected[] = {0, 31, 861, 202, 272};
  for (int32_t e : expected) EXPECT_EQ(Random(*s, 1000), e);
  EXPECT_EQ(s->randSeed, 1172187917u);
}

TEST(Random, StaysInRangeAndCoversIt) {
  auto s = NewState();
  s->randSeed = 7;
  int seen[10] = {};
  for (int i = 0; i < 2000; ++i) {
    const int32_t r = Random(*s, 10);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 10);
    ++seen[r];
  }
  for (int v : seen) EXPECT_GT(v, 120);
}

TEST(RunSeed, TakesMirdoSeedWhenItHoldsANumber) {
  struct Case {
    const char* value;
    bool fromEnv;
    uint32_t seed;
  };
  const Case cases[] = {{"12345", true, 12345u}, {"-1", true, 0xFFFFFFFFu},
                        {"4294967297", true, 1u}, {"12ab", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    setenv("MIRDO_SEED", c.value, 1);
    if (c.fromEnv) {
      EXPECT_EQ(RunSeed(), c.seed) << c.value;
    } else {
      // From the clock: two readings a moment apart agree or differ by little.
      const uint32_t a = RunSeed();
      const uint32_t b = RunSeed();
      EXPECT_LT(b - a, 1000u) << c.value;
    }
  }
  unsetenv("MIRDO_SEED");
}

TEST(TimeUp, ReadsTheClockOnlyOnEvery200thCall) {
  auto s = NewState();
  s->startTime = NowDays() - 1.0;  // the budget is long spent
  for (int i = 1; i < 200; ++i) ASSERT_FALSE(TimeUp(*s)) << i;
  EXPECT_TRUE(TimeUp(*s));
  EXPECT_TRUE(s->abortFlag);
  // Once spent it answers at once, without counting.
  const int32_t calls = s->timeUpCalls;
  EXPECT_TRUE(TimeUp(*s));
  EXPECT_EQ(s->timeUpCalls, calls);
}

TEST(TimeUp, BudgetIs28Point7SecondsFromStart) {
  auto within = NewState();
  within->startTime = NowDays() - 28.0 / 86400.0;
  auto beyond = NewState();
  beyond->startTime = NowDays() - 29.0 / 86400.0;
  for (int i = 0; i < 200; ++i) {
    TimeUp(*within);
    TimeUp(*beyond);
  }
  EXPECT_FALSE(within->abortFlag);
  EXPECT_TRUE(beyond->abortFlag);
  EXPECT_NEAR(TIME_BUDGET_DAYS * 86400.0, 28.7, 1e-9);
}
