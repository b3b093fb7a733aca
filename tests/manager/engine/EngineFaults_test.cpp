// Everything an engine can do wrong ends as that seat's failure with the right fault and
// a detail for people, the other seat winning, and no process of the engine left.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/ChildProcess.h"
#include "referee/FailureText.h"
#include "support/EngineFixture.h"
#include "support/SeatGame.h"

namespace {

struct FaultCase {
  const char* script;  // the faulty engine's orders; it plays X against a sound engine
  TurnLimits limits;
  SeatFault fault;
  const char* detail;  // a part of the failure in words
  // A move that came too late loses the game but leaves the engine running (the next
  // game's RESTART waits for it); every other failure ends it at once.
  bool kept = false;
};

// Long enough for a sound answer on a busy machine, short enough to wait out.
constexpr TurnLimits kShortMove{1000, NO_TIME_LIMIT, NO_TIME_LIMIT};

const FaultCase kFaults[] = {
    {"fault=late at=2 delay=60000", kShortMove, SeatFault::Time, "no answer within 2000 ms", true},
    // The game time left (2 s) is shorter than the move limit: it bounds the move.
    {"fault=late at=2 delay=60000", {60000, 2000, NO_TIME_LIMIT}, SeatFault::Time, "within", true},
    {"fault=silent at=2", kShortMove, SeatFault::Time, "no answer", true},
    {"fault=garbage at=2", kGameLimits, SeatFault::Unreadable, "\"hello there\""},
    {"fault=offboard at=2", kGameLimits, SeatFault::Illegal, "square 20,0 is off the board"},
    {"fault=taken at=2", kGameLimits, SeatFault::Illegal, "square 1,0 is taken"},
    // An ERROR line while the move is awaited is no answer: the engine is waited for.
    {"fault=error at=2", kShortMove, SeatFault::Time, "no answer within 2000 ms (last ERROR: cannot think)", true},
    {"fault=crash at=2", kGameLimits, SeatFault::Crash, "signal 11"},
    {"fault=exit at=2", kGameLimits, SeatFault::Crash, "exit status 3"},
    {"fault=endless at=2", kGameLimits, SeatFault::Unreadable, "longer than 64 KiB"},
    // Talking is no fault: an engine that talks instead of moving runs out of time.
    {"fault=flood at=2", kShortMove, SeatFault::Time, "no answer within 2000 ms", true},
    // An ERROR line between requests is kept and named with a later failure.
    {"warn=1 fault=crash at=2", kGameLimits, SeatFault::Crash,
     "signal 11 (last ERROR: tables not found)"},
    // A process it left behind in a session of its own goes with it.
    {"fault=crash at=3 orphan=1", kGameLimits, SeatFault::Crash, "signal 11"},
};

using EngineFaults = EngineFixture;

TEST_F(EngineFaults, EachFaultEndsTheSeatWithItsReasonAndNoProcessLeft) {
  int n = 0;
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.script);
    const std::string name = "faulty" + std::to_string(++n);
    auto faulty = MakeSeat(name, c.script);
    auto sound = MakeSeat("sound" + std::to_string(n));
    SeatGame game(*faulty, *sound, 20, 20, c.limits);
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.wrong, "");
    ASSERT_TRUE(game.failure.has_value());
    EXPECT_EQ(game.failedSeat, faulty.get());
    EXPECT_EQ(game.winner, SIDE_O);
    EXPECT_EQ(static_cast<int>(game.failure->fault), static_cast<int>(c.fault));
    const std::string words = FailureInEnglish(*game.failure);
    EXPECT_NE(words.find(c.detail), std::string::npos) << words;
    // The failed engine goes, with anything it started (unless it was only late: it runs
    // until the series ends); the sound one runs.
    const std::size_t running = c.kept ? 2u : 1u;
    EXPECT_TRUE(QTest::qWaitFor([running] { return ChildrenOfThisProcess().size() == running; }, 30000));
    // A kept engine ends with its seat's next cancelled turn (or the series' end).
    faulty->CancelTurn();
    for (long pid : Logged(name, "pid")) EXPECT_TRUE(ProcessEnded(pid));
    for (long pid : Logged(name, "orphan")) EXPECT_TRUE(ProcessEnded(pid));
  }
}

TEST_F(EngineFaults, AProgramThatCannotStartIsReported) {
  std::ofstream(Path("notes.txt")) << "not a program\n";
  // Marked executable, but no program the system can run.
  std::ofstream(Path("pbrain-text")) << "not a program either\n";
  QFile::setPermissions(QString::fromStdString(Path("pbrain-text")),
                        QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  int n = 0;
  for (const std::string& path : {std::string("/nonexistent/pbrain-x"), Path("notes.txt"),
                                  Path(""), Path("pbrain-text")}) {
    EngineSeat engine(path, "missing", {});
    auto sound = MakeSeat("sound" + std::to_string(++n));
    SeatGame game(engine, *sound, 20, 20, kGameLimits);
    ASSERT_TRUE(game.Play());
    ASSERT_TRUE(game.failure.has_value()) << path;
    EXPECT_EQ(static_cast<int>(game.failure->fault), static_cast<int>(SeatFault::CannotStart));
    const std::string words = FailureInEnglish(*game.failure);
    EXPECT_NE(words.find(path), std::string::npos) << words;
  }
}

// A program whose file name is not UTF-8 is started by the bytes of its name; a missing
// one is named with those bytes shown escaped.
TEST_F(EngineFaults, AProgramNameThatIsNotUtf8StillNamesTheProgram) {
  // A QString would replace the stray bytes: the name is made by hand.
  const std::string raw = folder.path().string() + "/pbrain-\xff\x01";
  ASSERT_EQ(::link(MakeEngine("plain").toStdString().c_str(), raw.c_str()), 0);
  EngineSeat engine(raw, "raw", {});
  auto sound = MakeSeat("sound");
  SeatGame game(engine, *sound, 20, 20, kGameLimits);
  ASSERT_TRUE(game.Play());
  EXPECT_FALSE(game.failure.has_value()) << FailureInEnglish(*game.failure);

  EngineSeat missing(folder.path().string() + "/gone-\xff\n", "missing", {});
  SeatGame lost(missing, *sound, 20, 20, kGameLimits);
  ASSERT_TRUE(lost.Play());
  ASSERT_TRUE(lost.failure.has_value());
  const std::string words = FailureInEnglish(*lost.failure);
  EXPECT_NE(words.find("/gone-\\xFF\\x0A"), std::string::npos) << words;
  engine.EndSeries();
  sound->EndSeries();
}

TEST_F(EngineFaults, AnEngineThatRefusesTheBoardSizeFailsWithItsErrorText) {
  auto engine = MakeSeat("small");
  auto sound = MakeSeat("sound");
  SeatGame game(*engine, *sound, 4, 4, kGameLimits);
  ASSERT_TRUE(game.Play());
  ASSERT_TRUE(game.failure.has_value());
  EXPECT_EQ(static_cast<int>(game.failure->fault), static_cast<int>(SeatFault::EngineError));
  EXPECT_EQ(FailureInEnglish(*game.failure), "unsupported size");
}

TEST_F(EngineFaults, AnEngineThatIgnoresEndOrLeavesAChildIsEndedWithTheSeries) {
  int n = 0;
  for (const char* script : {"ignoreend=1", "orphan=1", "ignoreend=1 orphan=1"}) {
    SCOPED_TRACE(script);
    const std::string name = "stubborn" + std::to_string(++n);
    auto engine = MakeSeat(name, script);
    auto sound = MakeSeat("sound" + std::to_string(n));
    SeatGame game(*engine, *sound, 20, 20, kGameLimits);
    ASSERT_TRUE(game.Play());
    EXPECT_FALSE(game.failure.has_value());
    engine->EndSeries();
    sound->EndSeries();
    // Nothing waits on the engine: the group is ended after a short grace.
    EXPECT_TRUE(NoProcessLeft());
    for (long pid : Logged(name, "orphan")) EXPECT_TRUE(ProcessEnded(pid));
    EXPECT_EQ(Received(name).back(), "END");
  }
}

// Ending an engine never waits for it: the seat goes at once, and its engine (one that
// ignores END, with a child in a session of its own) is reaped from the event loop.
TEST_F(EngineFaults, ASeatGoesAtOnceAndItsEngineIsReapedFromTheEventLoop) {
  auto engine = MakeSeat("stubborn", "ignoreend=1 orphan=1");
  auto sound = MakeSeat("sound");
  {
    SeatGame game(*engine, *sound, 20, 20, kGameLimits);
    ASSERT_TRUE(game.Play());
  }
  const std::vector<long> pids = Logged("stubborn", "pid");
  ASSERT_EQ(pids.size(), 1u);
  engine->EndSeries();
  engine.reset();
  // The event loop has not run since: a wait would have reaped the engine.
  EXPECT_FALSE(ProcessReaped(pids[0]));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessReaped(pids[0]); }, 30000));
  for (long pid : Logged("stubborn", "orphan"))
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessReaped(pid); }, 30000));
  sound->EndSeries();
}

TEST_F(EngineFaults, AFailureBetweenTurnsIsReportedAtTheNextTurn) {
  // The engine exits right after its first answer, while the other seat thinks.
  auto engine = MakeSeat("dying", "fault=quit at=1");
  auto sound = MakeSeat("sound", "fault=late at=1 delay=500");
  SeatGame game(*engine, *sound, 20, 20, kGameLimits);
  ASSERT_TRUE(game.Play());
  ASSERT_TRUE(game.failure.has_value());
  EXPECT_EQ(game.failedSeat, engine.get());
  EXPECT_EQ(static_cast<int>(game.failure->fault), static_cast<int>(SeatFault::Crash));
  EXPECT_EQ(FailureInEnglish(*game.failure), "exit status 0");
  EXPECT_EQ(game.board.StoneCount(), 2);
}

}  // namespace
