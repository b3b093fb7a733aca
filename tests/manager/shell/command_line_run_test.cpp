// The tolvarine executable's command line: --help, and every bad line or missing
// program ends it with exit status 2 and a message on standard error before any
// window opens (the runs have no display to open one on). An engine seat is made by
// the engine library's factory.
#include <gtest/gtest.h>

#include "common/TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>

#include "game/CommandLine.h"
#include "game/WindowSeats.h"
#include "core/CPlayer.h"
#include "engine/EngineSeat.h"

namespace fs = std::filesystem;

namespace {

struct ManagerRun {
  int status = -1;
  std::string out;
  std::string err;
};

ManagerRun RunManager(const QStringList& arguments) {
  QProcess process;
  // No platform to show a window on: a run that got as far as a window would fail.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "none-such");
  process.setProcessEnvironment(environment);
  process.start(TOLVARINE_PATH, arguments);
  ManagerRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

TEST(CommandLineRun, HelpListsTheSeatsAndOptions) {
  const ManagerRun run = RunManager({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* part : {"--seat1 SEAT --seat2 SEAT", "person[:NAME]", "computer", "ai:PROGRAM",
                           "brain:PROGRAM", "engine:PROGRAM", ",name=TEXT", "--games N", "--time-limit S",
                           "--board N"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST(CommandLineRun, BadLinesAndMissingProgramsExitWithStatus2) {
  TempWorkDir dir;
  fs::create_directory("ai");
  std::ofstream("ai/text") << "text";
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--seat1", "robot", "--seat2", "person"}, "'robot' is not a seat"},
      {{"--seat1", "person"}, "both --seat1 and --seat2"},
      {{"--seat1", "ai:missing", "--seat2", "person"}, "ai/missing"},
      {{"--seat1", "ai:text", "--seat2", "person"}, "ai/text: not executable"},
      {{"--seat1", "brain:x", "--seat2", "person"}, "brains/x"},
      {{"--seat1", "engine:/no/such/engine", "--seat2", "computer"}, "/no/such/engine"},
      {{"--seat1", "person", "--seat2", "person", "--games", "0"}, "--games"},
      {{"--bogus"}, "unknown argument '--bogus'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ManagerRun run = RunManager(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("tolvarine: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// engine:PATH goes through the seats' one factory.
TEST(CommandLineRun, EngineSeatComesFromTheSeatFactory) {
  TempWorkDir dir;
  const CommandLineResult parsed = ParseCommandLine({"--seat1", "engine:/bin/true", "--seat2", "person"});
  ASSERT_EQ(parsed.error, "");
  const std::unique_ptr<CPlayer> seat = MakeWindowSeat(SettingsFor(parsed.line), 0);
  ASSERT_NE(dynamic_cast<EngineSeat*>(seat.get()), nullptr);
  EXPECT_EQ(seat->GetName(), "true");
  // Its standard error goes to the play folder's engines/, made for it.
  EXPECT_TRUE(fs::is_directory("engines"));
  seat->EndSeries();
}

}  // namespace
