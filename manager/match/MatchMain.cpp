// tolvarine-match's course (see MatchMain.h).
#include "match/MatchMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "match/MatchRunner.h"
#include "match/MatchSeats.h"
#include "match/SummaryJson.h"
#include "match/SummaryText.h"
#include "platform/ChildProcess.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;
// Openings files and summaries are small; anything larger is refused unread.
constexpr qint64 kMaxInputBytes = 64 * 1024 * 1024;

int g_signalPipe[2] = {-1, -1};

// The signal handler only writes a byte; the event loop does the work.
void OnSigint(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "tolvarine-match: %s\n", message.c_str());
  return kExitUsage;
}

bool ReadFile(const std::string& path, QByteArray* data, std::string* error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    *error = "cannot read \"" + path + "\": " + file.errorString().toStdString();
    return false;
  }
  *data = file.read(kMaxInputBytes + 1);
  if (data->size() > kMaxInputBytes) {
    *error = "\"" + path + "\" is larger than 64 MiB";
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, const QByteArray& data, std::string* error) {
  QFile file(QString::fromStdString(path));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size()) {
    return true;
  }
  *error = "cannot write \"" + path + "\": " + file.errorString().toStdString();
  return false;
}

int Merge(const std::vector<std::string>& files) {
  std::vector<MatchSummary> parts;
  for (const std::string& path : files) {
    QByteArray data;
    std::string error;
    parts.emplace_back();
    if (!ReadFile(path, &data, &error)) return Fail(error);
    if (!ParseSummaryJson(data, &parts.back(), &error)) return Fail(path + ": " + error);
  }
  MatchSummary merged;
  std::string error;
  if (!MergeSummaries(parts, &merged, &error)) return Fail(error);
  const QByteArray json = SummaryToJson(merged);
  std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  std::fputs(SummaryText(merged).c_str(), stderr);
  return 0;
}

int Match(const MatchOptions& options) {
  std::vector<Opening> openings;
  std::string error;
  if (!options.openingsFile.empty()) {
    QByteArray data;
    if (!ReadFile(options.openingsFile, &data, &error)) return Fail(error);
    if (!ParseOpenings(data.toStdString(), options.boardSize, &openings, &error)) {
      return Fail(options.openingsFile + ": " + error);
    }
  }
  // From here on every process a program leaves behind lands with the runner, which
  // ends it; and Ctrl+C only marks the pipe, so a check in progress ends its program
  // before the runner stops (the checks below already start programs).
  BecomeChildSubreaper();
  if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return Fail("cannot make a pipe");
  struct sigaction action {};
  action.sa_handler = OnSigint;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  for (int p = 0; p < 2; ++p) {
    if (!CheckPlayerCanStart(options.players[p], options.boardSize, options.turnMs, &error)) {
      return Fail("player " + std::to_string(p + 1) + " (" + options.players[p].text +
                  "): " + error);
    }
  }
  const std::uint64_t seed =
      options.seed ? *options.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  const Schedule schedule(options, std::move(openings), seed);

  // Created only now: a byte written during the checks is read once the runner exists.
  QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  MatchRunner runner(options, schedule, seed, [](const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }, terminal);
  if (!runner.Prepare(&error)) return Fail(error);
  QObject::connect(&notifier, &QSocketNotifier::activated, &runner, [&] {
    char bytes[16];
    while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {}
    runner.Interrupt();
  });
  QObject::connect(&runner, &MatchRunner::Finished, QCoreApplication::instance(),
                   &QCoreApplication::quit, Qt::QueuedConnection);
  runner.Start();
  QCoreApplication::exec();
  SweepOrphans();

  const MatchSummary& summary = runner.Summary();
  std::fputs(SummaryText(summary).c_str(), stdout);
  if (!options.jsonFile.empty() && !WriteFile(options.jsonFile, SummaryToJson(summary), &error)) {
    return Fail(error);
  }
  return runner.Interrupted() ? kExitInterrupted : 0;
}

}  // namespace

int RunMatchCommand(const std::vector<std::string>& args) {
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, &line, &error)) {
    std::fprintf(stderr, "tolvarine-match: %s\n\n%s", error.c_str(), kMatchUsage);
    return kExitUsage;
  }
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(kMatchUsage, stdout); return 0;
    case CommandLine::Action::Merge: return Merge(line.mergeFiles);
    case CommandLine::Action::Match: break;
  }
  return Match(line.match);
}
