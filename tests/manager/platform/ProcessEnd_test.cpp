// Ending a program ends everything it started, with a cgroup of its own (where the
// system lets the manager make one: its folder is removed afterwards) and without one
// (the process group and the orphan sweep): a chain of processes that each lead a new
// session and start a successor is gone once the program is ended. A program over its
// memory limit is ended and says so; a program runs on the processors it is given.
#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/TestEnvironment.h"
#include "engine/support/EngineFixture.h"
#include "platform/ChildProcess.h"
#include "platform/ProcessCgroup.h"
#include "platform/Processors.h"
#include "shared/process_state.h"

namespace {

class ProcessEnd : public EngineFixture {
 protected:
  void TearDown() override {
    ProcessCgroup::SetEnabled(true);
    EngineFixture::TearDown();
  }

  // Starts the scripted engine copied as name with these orders.
  OwnedChildProcess Start(const std::string& name, const std::string& script, const ProcessLimits& limits = {}) {
    OwnedChildProcess process(new ChildProcess);
    process->SetLimits(limits);
    process->UseOwnInput();
    process->Start(QFile::encodeName(MakeEngine(name, script)), {});
    return process;
  }
};

// The value of a "word VALUE" line of the engine's log.
std::string LoggedText(const std::string& log, const std::string& word) {
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(word + ' ', 0) == 0) return line.substr(word.size() + 1);
  return {};
}

TEST_F(ProcessEnd, AChainOfNewSessionsEndsWithTheProgram) {
  for (const bool cgroups : {true, false}) {
    SCOPED_TRACE(cgroups ? "in a cgroup" : "without a cgroup");
    ProcessCgroup::SetEnabled(cgroups);
    const std::string name = cgroups ? "chain-cgroup" : "chain-sweep";
    OwnedChildProcess process = Start(name, "chain=1");
    const std::string path = Path(name);
    // The chain is under way: a link beside the program, leading a session of its own.
    const pid_t session = ::getsid(static_cast<pid_t>(process->ProcessId()));
    const auto elsewhere = [&] {
      std::vector<long> links;
      for (long pid : ProcessesRunning(path))
        if (::getsid(static_cast<pid_t>(pid)) != session) links.push_back(pid);
      return links;
    };
    ASSERT_TRUE(WaitUntil([&] { return !elsewhere().empty(); }));
    const std::string cgroup = CgroupOf(process->ProcessId());
    const bool own = cgroup.find("/tolvarine.") != std::string::npos && cgroup.find("." + std::to_string(::getpid()) + "/p") != std::string::npos;
    if (cgroups && !own) std::printf("(no cgroup can be made here: the sweep alone is tested)\n");
    if (!cgroups) {
      EXPECT_EQ(cgroup, CgroupOf(::getpid()));
    }
    for (long pid : elsewhere())
      if (own) {
        EXPECT_EQ(CgroupOf(pid), cgroup) << "process " << pid;
      }
    process.reset();
    EXPECT_TRUE(WaitUntil([&] { return ProcessesRunning(path).empty(); }));
    if (own) {
      EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(UnifiedCgroupMount() + cgroup); }));
    }
  }
}

TEST_F(ProcessEnd, AProgramOverItsMemoryIsEndedAndSaysSo) {
  for (const bool cgroups : {true, false}) {
    SCOPED_TRACE(cgroups ? "in a cgroup" : "without a cgroup");
    ProcessCgroup::SetEnabled(cgroups);
    const std::string name = cgroups ? "hog-cgroup" : "hog-group";
    OwnedChildProcess process = Start(name, "fault=hog at=1 hogmb=300", {100LL * 1024 * 1024, {}});
    bool finished = false;
    QObject::connect(process.get(), &ChildProcess::Finished, [&] { finished = true; });
    EXPECT_FALSE(process->OverMemory());
    const std::string commands = "START 15\nBEGIN\n";
    process->WriteInput(commands.data(), commands.size());
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_TRUE(process->OverMemory());
  }
}

TEST_F(ProcessEnd, AProgramRunsOnTheProcessorsItIsGiven) {
  const std::vector<int> usable = UsableProcessors();
  ASSERT_FALSE(usable.empty());
  const int last = usable.back();
  bool finished = false;
  {
    OwnedChildProcess process = Start("pinned", "cpus=1", {0, {last}});
    QObject::connect(process.get(), &ChildProcess::Finished, [&] { finished = true; });
    process->WriteInput("END\n", 4);
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
  }
  EXPECT_EQ(LoggedText(Path("pinned.log"), "cpus"), std::to_string(last));
}

}  // namespace
