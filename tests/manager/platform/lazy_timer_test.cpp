// LazyTimer, the deadline set and cleared on every move: it fires once, never before
// its last Start's time (a later deadline while armed for an earlier one re-arms for the
// rest; an earlier one re-arms at once), and not at all once stopped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/LazyTimer.h"

namespace {

struct Case {
  const char* name;
  std::vector<int> starts;  // Start(ms) one after another
  bool stopAfter;           // Stop after the starts
  int expectedFires;
};

class LazyTimerCases : public ::testing::TestWithParam<Case> {};

TEST_P(LazyTimerCases, FiresOnceNotBeforeItsLastDeadlineOrNeverOnceStopped) {
  const Case& c = GetParam();
  QElapsedTimer sinceLast;
  int fires = 0;
  qint64 firedAt = -1;
  LazyTimer timer(Qt::PreciseTimer, [&] {
    ++fires;
    firedAt = sinceLast.elapsed();
  });
  for (int ms : c.starts) {
    sinceLast.start();
    timer.Start(ms);
  }
  if (c.stopAfter) timer.Stop();
  EXPECT_EQ(timer.Active(), !c.stopAfter);
  EXPECT_EQ(timer.Interval(), c.starts.back());
  // A fire is waited for as long as it takes; then, or for one that must not come, the
  // loop turns well past every deadline given, and no (other) fire comes.
  const int longest = *std::max_element(c.starts.begin(), c.starts.end());
  if (c.expectedFires > 0) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return fires > 0; }, 30000));
  }
  QTest::qWait(longest + 100);
  EXPECT_EQ(fires, c.expectedFires);
  if (fires > 0) {
    EXPECT_GE(firedAt, c.starts.back());
  }
  EXPECT_FALSE(timer.Active());
}

INSTANTIATE_TEST_SUITE_P(
    LazyTimer, LazyTimerCases,
    ::testing::Values(Case{"once", {30}, false, 1},
                      Case{"later_deadline_while_armed_earlier", {10, 80}, false, 1},
                      Case{"earlier_deadline_while_armed_later", {300, 20}, false, 1},
                      Case{"stopped", {30}, true, 0},
                      Case{"stopped_after_a_later_one", {10, 60}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
