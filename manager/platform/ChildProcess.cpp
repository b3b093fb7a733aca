// Started programs, their process groups and the orphan sweep (see ChildProcess.h).
#include "platform/ChildProcess.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <set>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Leaders of the live ChildProcess objects, from every thread (the match runner plays
// games on several threads). The lock is held from the fork until the new leader is
// listed, so a sweep on another thread never takes a just-started program for an orphan.
std::mutex g_ownMutex;
std::set<pid_t> g_own;

void Disown(pid_t pid) {
  std::lock_guard lock(g_ownMutex);
  g_own.erase(pid);
}

// Waits for a killed child, at most `limit`; false when it is still not reaped.
bool Reap(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

std::set<pid_t> ChildrenOfThisProcess() {
  std::set<pid_t> children;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile file(tasks.filePath(task) + QStringLiteral("/children"));
    if (!file.open(QIODevice::ReadOnly)) continue;
    // A pid is at most 7 digits; 64 KiB holds thousands of them.
    const QByteArray text = file.read(64 * 1024);
    for (const QByteArray& word : text.split(' ')) {
      bool ok = false;
      const long pid = word.trimmed().toLong(&ok);
      if (ok && pid > 0) children.insert(static_cast<pid_t>(pid));
    }
  }
  return children;
}

namespace {

// One pass: ends and reaps every child that is not the leader of a live ChildProcess.
// True when it found one.
bool SweepOnce() {
  std::set<pid_t> orphans;
  {
    std::lock_guard lock(g_ownMutex);
    for (pid_t pid : ChildrenOfThisProcess())
      if (g_own.count(pid) == 0) orphans.insert(pid);
  }
  for (pid_t pid : orphans) {
    // Its own group too: an orphan that made a group of its own may have members.
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    Reap(pid, std::chrono::milliseconds(500));
  }
  return !orphans.empty();
}

}  // namespace

void BecomeChildSubreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

ChildProcess::ChildProcess(QObject* parent) : QProcess(parent) {
  // Runs in the child between fork and exec: it leads a new session and process group,
  // which every process it starts joins unless it leaves on purpose. A program named by
  // raw bytes is executed right here; should that fail, QProcess's own exec of the
  // decoded name fails as well and reports the failure to start.
  setChildProcessModifier([this] {
    ::setsid();
    if (!m_argv.empty()) ::execve(m_argv[0], m_argv.data(), m_envp.empty() ? environ : m_envp.data());
  });
  connect(this, &QProcess::finished, this, [this] {
    // The group outlives its leader while members remain: end them now.
    EndGroup();
    if (m_group > 0) Disown(static_cast<pid_t>(m_group));
  });
  connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart && m_group > 0) Disown(static_cast<pid_t>(m_group));
  });
}

ChildProcess::~ChildProcess() {
  // Signals from here on would reach a half-destroyed object.
  disconnect(this, nullptr, this, nullptr);
  if (state() != QProcess::NotRunning) {
    EndGroup();
    waitForFinished(5000);
  }
  EndGroup();
  if (m_group > 0) Disown(static_cast<pid_t>(m_group));
}

void ChildProcess::Start(const QByteArray& program, const QStringList& arguments) {
  m_argvBytes.assign(1, program);
  for (const QString& argument : arguments) m_argvBytes.push_back(QFile::encodeName(argument));
  std::vector<char*> argv;
  for (QByteArray& bytes : m_argvBytes) argv.push_back(bytes.data());
  argv.push_back(nullptr);
  // The environment set for the process (none: this process's own) goes with the bytes.
  m_envBytes.clear();
  m_envp.clear();
  for (const QString& entry : processEnvironment().toStringList()) m_envBytes.push_back(QFile::encodeName(entry));
  for (QByteArray& bytes : m_envBytes) m_envp.push_back(bytes.data());
  if (!m_envp.empty()) m_envp.push_back(nullptr);
  StartProcess(QFile::decodeName(program), arguments, std::move(argv));
}

void ChildProcess::Start(const QString& program, const QStringList& arguments) {
  m_argvBytes.clear();
  StartProcess(program, arguments, {});
}

void ChildProcess::StartProcess(const QString& program, const QStringList& arguments,
                                std::vector<char*> argv) {
  m_argv = std::move(argv);
  std::lock_guard lock(g_ownMutex);
  m_group = 0;
  start(program, arguments);
  // The pid is known as soon as the fork is done, before the started signal.
  m_group = processId();
  if (m_group > 0) g_own.insert(static_cast<pid_t>(m_group));
}

void ChildProcess::EndGroup() {
  // A group id stays reserved while any member lives, so it cannot name a stranger's
  // group while members remain; when none remain the signal finds no one.
  if (m_group > 0) ::kill(-static_cast<pid_t>(m_group), SIGKILL);
}

void ChildProcess::EndAndReap() {
  EndGroup();
  if (state() != QProcess::NotRunning) waitForFinished(5000);
  EndGroup();
  if (m_group <= 0) return;
  // A member's children are reparented here as it dies, so once the group is seen
  // empty (every member dead and reaped) the next pass finds every orphan the group
  // left; each pass waits for what it killed, whose own children the pass after finds.
  // No waiting on a quiet spell: the cost of a run's end stays that of a few passes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    const bool empty = ::kill(-static_cast<pid_t>(m_group), 0) != 0 && errno == ESRCH;
    const bool found = SweepOnce();
    if ((empty && !found) || std::chrono::steady_clock::now() >= deadline) return;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void SweepOrphans() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // An orphan shows up here only once its parent has died, which may take a moment
  // after the group was killed: look again a few times even when nothing was found.
  int quietRounds = 0;
  while (quietRounds < 3 && std::chrono::steady_clock::now() < deadline) {
    const bool found = SweepOnce();
    quietRounds = found ? 0 : quietRounds + 1;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
