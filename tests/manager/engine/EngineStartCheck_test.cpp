// The start check made before a series with an engine never waits: it returns at once,
// its verdict comes from the event loop, and the engine it started is reaped from there.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/EngineStartCheck.h"
#include "shared/process_state.h"
#include "support/EngineFixture.h"

namespace {

using EngineStartChecks = EngineFixture;

TEST_F(EngineStartChecks, TheVerdictComesFromTheEventLoopAndTheEngineGoesAfterIt) {
  const QString path = MakeEngine("sound", "orphan=1");
  std::optional<std::string> verdict;
  EngineStartCheck check(path, 20, 20, 0, false, 5000,
                         [&](const std::string& problem) { verdict = problem; });
  EXPECT_FALSE(verdict.has_value());
  ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.has_value(); }, 60000));
  EXPECT_EQ(*verdict, "");
  // The engine and the child it left in a session of its own are reaped after it.
  for (const char* word : {"pid", "orphan"}) {
    for (long pid : Logged("sound", word))
      EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessReaped(pid); }, 30000)) << word;
  }
}

TEST_F(EngineStartChecks, AnEngineThatRefusesTheBoardIsTheVerdict) {
  EXPECT_EQ(StartCheckVerdict(MakeEngine("small"), 4, 0),
            "START answered with ERROR: unsupported size");
}

TEST_F(EngineStartChecks, ACheckDestroyedBeforeItsVerdictEndsTheEngineAndSaysNothing) {
  const QString path = MakeEngine("sound", "orphan=1");
  bool called = false;
  auto check = std::make_unique<EngineStartCheck>(path, 20, 20, 0, false, 5000,
                                                  [&](const std::string&) { called = true; });
  check.reset();
  EXPECT_TRUE(NoProcessLeft());
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
}

}  // namespace
