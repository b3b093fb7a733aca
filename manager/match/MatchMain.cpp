// tolvarine-match's course (see MatchMain.h).
#include "match/MatchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "match/BalancedOpenings.h"
#include "match/EngineAffinity.h"
#include "match/HtmlReport.h"
#include "match/MatchRunner.h"
#include "match/OutputFile.h"
#include "match/PgnExport.h"
#include "match/MatchSeats.h"
#include "match/SummaryJson.h"
#include "match/SummaryText.h"
#include "platform/ChildProcess.h"
#include "platform/EpollEventDispatcher.h"
#include "platform/FileAccess.h"
#include "platform/Processors.h"
#include "platform/SignalEnd.h"
#include "seats/ShownBytes.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 128;  // plus the signal's number
// Summaries are small; anything larger is refused unread.
constexpr long long kMaxInputBytes = 64 * 1024 * 1024;

int Fail(const std::string& message, int status = kExitUsage) {
  std::fprintf(stderr, "tolvarine-match: %s\n", message.c_str());
  return status;
}

// Writes to standard output, checked (a full disk or a closed pipe is a failure).
bool WriteOut(const QByteArray& data) {
  return std::fwrite(data.constData(), 1, static_cast<std::size_t>(data.size()), stdout) ==
             static_cast<std::size_t>(data.size()) &&
         std::fflush(stdout) == 0;
}

// An input file named on the command line, by the bytes of its path (a name that is
// not UTF-8 works too), through the one input reader: a regular file, no link
// followed, no wait on a fifo, at most 64 MiB.
bool ReadFile(const std::string& path, std::string* data, std::string* error) {
  const int failure = ReadInputFile(path.c_str(), kMaxInputBytes, data);
  if (failure == 0) return true;
  *error = "\"" + ShownBytes(path) + "\": " + InputFileProblem(failure, kMaxInputBytes);
  return false;
}

// The openings file, opened as every input file is (InputFile: no link, a regular file
// only), read in pieces and given to the line parser line by line: the file is never
// held whole, however long; a line is at most 1 MiB.
bool ReadOpeningsFile(const std::string& path, int size, Openings* openings, std::string* error) {
  constexpr std::size_t kMaxLine = 1024 * 1024;
  // Held a line at a time, so the file's own size is bounded only against a device
  // that never ends.
  constexpr long long kMaxOpeningsBytes = 1LL << 30;
  InputFile file;
  if (const int failure = file.Open(path.c_str(), kMaxOpeningsBytes); failure != 0) {
    *error = "\"" + ShownBytes(path) + "\": " + InputFileProblem(failure, kMaxOpeningsBytes);
    return false;
  }
  OpeningsReader reader(size);
  std::vector<char> buffer(64 * 1024);
  std::string pending;  // the line read so far
  bool ok = true;
  for (;;) {
    const long long n = file.Read(buffer.data(), buffer.size());
    if (n < 0) {
      *error = "\"" + ShownBytes(path) + "\": " + InputFileProblem(errno, kMaxOpeningsBytes);
      ok = false;
      break;
    }
    if (n == 0) break;
    std::string_view piece(buffer.data(), static_cast<std::size_t>(n));
    for (std::size_t end; ok && (end = piece.find('\n')) != std::string_view::npos;) {
      pending.append(piece.substr(0, end));
      ok = reader.Line(pending, error);
      pending.clear();
      piece.remove_prefix(end + 1);
    }
    pending.append(piece);
    if (ok && pending.size() > kMaxLine) {
      *error = "a line is longer than 1 MiB";
      ok = false;
    }
    if (!ok) break;
  }
  ok = ok && (pending.empty() || reader.Line(pending, error)) && reader.Finish(openings, error);
  if (!ok && error->rfind("\"", 0) != 0) *error = ShownBytes(path) + ": " + *error;
  return ok;
}

bool ReadPart(const std::string& path, MatchSummary* part, std::string* error) {
  std::string data;
  if (!ReadFile(path, &data, error)) return false;
  if (ParseSummaryJson(QByteArray::fromStdString(data), part, error)) return true;
  *error = ShownBytes(path) + ": " + *error;
  return false;
}

// The joined games as PGN and the report, when asked for.
bool WriteReports(const MatchSummary& summary, const MatchOptions& options, std::string* error) {
  const auto write = [&](const std::string& path, const std::string& text) {
    if (path.empty()) return true;
    OutputFile file;
    const QByteArray data = QByteArray::fromStdString(text);
    if (file.Open(path, error) &&
        file.Commit([&](QIODevice* out) { return out->write(data) == data.size(); }, error))
      return true;
    file.Abandon();
    return false;
  };
  return write(options.pgnFile, options.pgnFile.empty() ? "" : PgnGames(summary)) &&
         write(options.htmlFile, options.htmlFile.empty() ? "" : HtmlReport(summary));
}

int Merge(const std::vector<std::string>& files, bool partial, const MatchOptions& options) {
  std::vector<MatchSummary> parts;
  std::string error;
  for (const std::string& path : files) {
    parts.emplace_back();
    if (!ReadPart(path, &parts.back(), &error)) return Fail(error);
  }
  MatchSummary merged;
  if (!MergeSummaries(parts, partial, &merged, &error)) return Fail(error);
  std::fputs(SummaryText(merged).c_str(), stderr);
  if (!WriteOut(SummaryToJson(merged))) {
    return Fail(std::string("cannot write the summary: ") + std::strerror(errno), kExitFailure);
  }
  if (!WriteReports(merged, options, &error)) return Fail(error, kExitFailure);
  return 0;
}

// The parts in the folder (a shard's .json, or its .json.part while it runs), joined.
int Status(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  if (!dir.exists()) return Fail("status: no folder \"" + folder + "\"");
  const QStringList names =
      dir.entryList({QStringLiteral("*.json"), QStringLiteral("*.json.part")},
                    QDir::Files | QDir::NoSymLinks, QDir::Name);
  std::vector<MatchSummary> parts;
  // Of a part with both files, the newer: a .json and its .part are both there when a
  // run of the shard is resumed (or died before removing its .part).
  const auto older = [&](const QString& a, const QString& b) {
    return QFileInfo(dir.filePath(a)).lastModified() < QFileInfo(dir.filePath(b)).lastModified();
  };
  for (const QString& name : names) {
    const bool progress = name.endsWith(QStringLiteral(".part"));
    const QString other = progress ? name.chopped(5) : name + QStringLiteral(".part");
    if (names.contains(other) && (progress ? older(name, other) : !older(other, name))) continue;
    MatchSummary part;
    std::string error;
    if (!ReadPart(dir.filePath(name).toStdString(), &part, &error)) {
      std::fprintf(stderr, "tolvarine-match: status: %s (left out)\n", error.c_str());
    } else if (part.shardCount > 0) {  // a merged summary is no part
      parts.push_back(std::move(part));
    }
  }
  if (parts.empty()) return Fail("status: no part of a match in \"" + folder + "\"");
  std::sort(parts.begin(), parts.end(), [](const MatchSummary& a, const MatchSummary& b) {
    return a.shardIndex < b.shardIndex;
  });
  MatchSummary merged;
  std::string error;
  if (!MergeSummaries(parts, true, &merged, &error)) return Fail("status: " + error);
  std::string text = StatusText(parts, merged);
  if (!WriteOut(QByteArray::fromStdString(text)))
    return Fail(std::string("cannot write the status: ") + std::strerror(errno), kExitFailure);
  return 0;
}

// What every run needs before its first game: every process a program leaves behind
// lands with the runner, which ends it; Ctrl+C, the scheduler's SIGTERM (a job
// cancelled or out of time) and SIGHUP (the terminal gone) only mark the signal pipe (so
// a check in progress ends its program before the runner stops); and the players'
// programs are checked. "" or the reason the run cannot start.
std::string StartRun(const MatchOptions& options) {
  BecomeChildSubreaper();
  IgnorePipeSignals();
  if (!CatchEndSignals({SIGINT, SIGTERM, SIGHUP})) return "cannot make a pipe";
  std::string error;
  // The checks run from the event loop; the match goes on from their verdict.
  const PlayersStartCheck check(options, [&error](const std::string& problem) {
    error = problem;
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  return error;
}

std::uint64_t DrawSeed(const std::optional<std::uint64_t>& given) {
  return given ? *given : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
}

struct RunEnd {
  bool prepared = true;  // false: the outputs could not be opened (error says why)
  std::string error;
  int signal = 0;        // the first signal that interrupted the run, 0 when none
};

// Plays the schedule through runner until its end, a failure or a signal.
RunEnd PlayToEnd(MatchRunner& runner) {
  RunEnd end;
  if (!runner.Prepare(&end.error)) {
    end.prepared = false;
    return end;
  }
  // Made only now: a signal caught during the checks is read once the runner exists.
  const EndSignalWatch endSignals([&](int signal) {
    if (end.signal == 0) end.signal = signal;
    runner.Interrupt();
  });
  QObject::connect(&runner, &MatchRunner::Finished, QCoreApplication::instance(),
                   &QCoreApplication::quit, Qt::QueuedConnection);
  runner.Start();
  QCoreApplication::exec();
  end.error = runner.Error();
  if (runner.Interrupted() && end.signal == 0) end.signal = SIGINT;
  return end;
}

// However a run returns, what it ended is reaped first.
struct EndedPrograms {
  ~EndedPrograms() { FinishEndedPrograms(); }
};

int Match(MatchOptions options) {
  Openings openings;
  std::string error;
  if (!options.openingsFile.empty() &&
      !ReadOpeningsFile(options.openingsFile, options.boardSize, &openings, &error)) {
    return Fail(error);
  }
  options.games = PlannedGames(options, static_cast<int>(openings.Count()));
  const EndedPrograms endedPrograms;
  error = StartRun(options);
  if (!error.empty()) return Fail(error);
  const std::uint64_t seed = DrawSeed(options.seed);
  const Schedule schedule(options, std::move(openings), seed);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  MatchRunner runner(options, schedule, seed, [](const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }, terminal);
  if (options.affinity) {
    // Said before the first game: which processors each worker's engines run on.
    const std::vector<int> available = UsableProcessors();
    const std::string problem = AffinityProblem(available, options.threads);
    if (!problem.empty()) return Fail(problem);
    std::fputs(AffinityText(options, available, runner.WorkerCount()).c_str(), stderr);
  }
  const RunEnd end = PlayToEnd(runner);
  if (!end.prepared) return Fail(end.error, kExitFailure);
  const bool written = WriteOut(QByteArray::fromStdString(SummaryText(runner.Summary()))) && !std::ferror(stdout);
  const int writeError = errno;
  if (!end.error.empty()) return Fail(end.error, kExitFailure);
  // The progress and the summary are the match's answer: lost output is a failure.
  if (!written) return Fail(std::string("cannot write the standard output: ") + std::strerror(writeError), kExitFailure);
  return end.signal != 0 ? kExitInterrupted + end.signal : 0;
}

// tolvarine-match openings: candidates in rounds, each round a self-play match of one
// pair a candidate, until count are balanced or the candidates allowed are used.
int MakeOpenings(const OpeningsRequest& request) {
  const EndedPrograms endedPrograms;
  std::string error = StartRun(SelfPlayOptions(request, 1));
  if (!error.empty()) return Fail("openings: " + error);
  const std::uint64_t seed = DrawSeed(request.seed);
  std::map<std::string, int> seen;
  std::vector<std::pair<std::string, XScore>> tried;  // in the order drawn
  MatchSummary all;  // --json: the rounds' games
  all.seed = seed;
  all.rule = request.rule;
  all.stats = StatsBasis::Pairs;
  all.players = {{request.player.name, request.player.text, request.turnMs, 0},
                 {request.player.name + " (2)", request.player.text, request.turnMs, 0}};
  int balanced = 0;
  const int allowed = request.count * kCandidatesPerOpening;
  for (int round = 0; balanced < request.count && static_cast<int>(seen.size()) < allowed; ++round) {
    // About as many candidates as balanced openings are still wanted, at least a game
    // for every worker.
    const int wanted = std::min(allowed - static_cast<int>(seen.size()),
                                std::max(request.count - balanced, request.concurrency));
    const std::vector<std::string> candidates =
        RandomOpenings(request, wanted, MixSeed(seed + static_cast<std::uint64_t>(round)), &seen);
    if (candidates.empty()) break;
    const std::string text = CandidatesText(candidates, request.pairs);
    Openings openings;
    if (!ParseOpenings(text, request.boardSize, &openings, &error)) return Fail("openings: " + error, kExitFailure);
    MatchOptions options = SelfPlayOptions(request, static_cast<int>(candidates.size()));
    const Schedule schedule(options, std::move(openings), seed);
    MatchRunner runner(options, schedule, seed, [](const std::string&) {}, false);
    const RunEnd end = PlayToEnd(runner);
    if (!end.error.empty()) return Fail("openings: " + end.error, kExitFailure);
    const std::map<std::string, XScore> scores = XScores(runner.Summary());
    // Every candidate's games, numbered on from the rounds before.
    for (GameOutcome game : runner.Summary().games) {
      game.index += all.plannedGames;
      all.games.push_back(std::move(game));
    }
    all.plannedGames += options.games;
    for (const std::string& candidate : candidates) {
      const auto found = scores.find(candidate);
      // Not played whole: a game lost by a failure says nothing of the position.
      if (found == scores.end() || found->second.games < 2 * request.pairs) continue;
      tried.emplace_back(candidate, found->second);
      if (found->second.Distance() == 0) ++balanced;
    }
    std::fprintf(stderr, "tolvarine-match openings: %d of %d balanced, %zu candidates played\n",
                 std::min(balanced, request.count), request.count, tried.size());
    if (end.signal != 0) return kExitInterrupted + end.signal;
  }
  // The balanced ones in the order found, then the nearest to even.
  std::stable_sort(tried.begin(), tried.end(), [](const auto& a, const auto& b) {
    return a.second.Distance() < b.second.Distance();
  });
  if (tried.size() > static_cast<std::size_t>(request.count)) tried.resize(static_cast<std::size_t>(request.count));
  std::string out = "# " + std::to_string(tried.size()) + " openings of " +
                    std::to_string(request.stones) + " stones, " + RuleName(request.rule) + ", " +
                    std::to_string(request.boardSize) + " x " + std::to_string(request.boardSize) +
                    ", balanced by " + request.player.text + " against itself at --turn-ms " +
                    std::to_string(request.turnMs) + ", seed " + std::to_string(seed) +
                    ": X scored half of each opening's " + std::to_string(2 * request.pairs) +
                    " games\n";
  int uneven = 0;
  for (const auto& [opening, score] : tried) {
    out += opening;
    if (score.Distance() != 0) {
      ++uneven;
      out += "  # not balanced: X scored " + std::to_string(score.halves) + "/" +
             std::to_string(2 * score.games);
    }
    out += '\n';
  }
  OutputFile file;
  if (!file.Open(request.outFile, &error) ||
      !file.Commit([&](QIODevice* device) { return device->write(out.data(), static_cast<qint64>(out.size())) == static_cast<qint64>(out.size()); },
                   &error)) {
    return Fail("openings: " + error, kExitFailure);
  }
  if (!request.jsonFile.empty()) {
    const QByteArray json = SummaryToJson(all);
    OutputFile summary;
    if (!summary.Open(request.jsonFile, &error) ||
        !summary.Commit([&](QIODevice* device) { return device->write(json) == json.size(); }, &error)) {
      return Fail("openings: " + error, kExitFailure);
    }
  }
  if (static_cast<int>(tried.size()) < request.count || uneven > 0) {
    return Fail("openings: only " + std::to_string(static_cast<int>(tried.size()) - uneven) + " of " +
                    std::to_string(request.count) + " balanced after " + std::to_string(seen.size()) +
                    " candidates; the nearest to even make up the rest (marked in the file)",
                kExitFailure);
  }
  return 0;
}

}  // namespace

void ChooseMatchEventLoop() {
  qputenv("QT_NO_GLIB", "1");
  QCoreApplication::setEventDispatcher(new EpollEventDispatcher);
}

int RunMatchCommand(const std::vector<std::string>& args) {
  CommandLine line;
  std::string error;
  if (!args.empty() && args[0] == "openings") {
    OpeningsRequest request;
    if (!ParseOpeningsRequest({args.begin() + 1, args.end()}, &request, &error)) {
      std::fprintf(stderr, "tolvarine-match: %s\n\n%s", error.c_str(), kMatchUsage);
      return kExitUsage;
    }
    return MakeOpenings(request);
  }
  if (!ParseCommandLine(args, &line, &error)) {
    std::fprintf(stderr, "tolvarine-match: %s\n\n%s", error.c_str(), kMatchUsage);
    return kExitUsage;
  }
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(kMatchUsage, stdout); return 0;
    case CommandLine::Action::Merge: return Merge(line.mergeFiles, line.partial, line.match);
    case CommandLine::Action::Status: return Status(line.statusFolder);
    case CommandLine::Action::Match: break;
  }
  if (!ShardFromEnvironment(&line.match, [](const char* name) { return std::getenv(name); },
                            &error)) {
    return Fail(error);
  }
  return Match(line.match);
}
