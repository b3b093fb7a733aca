// Started programs, their process groups and their ending without waiting (see
// ChildProcess.h).
#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/ProcessCgroup.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The sweep of an ended program: the first pass at once, then after 1 ms, doubling up
// to kLongestPauseMs, and it gives up after kSweepLimit (a process that takes that long
// to die after SIGKILL is left to a later sweep).
constexpr int kLongestPauseMs = 64;
constexpr milliseconds kSweepLimit(10000);
// The blocking ending at a thread's or the program's end: at most this long in all.
constexpr milliseconds kFinishLimit(5000);
// How often the memory of a program is sampled where the kernel does not keep its limit.
constexpr int kMemorySampleMs = 50;
// How often a leader without a pidfd is looked for.
constexpr int kExitPollMs = 10;
// The stack the child runs on until its exec.
constexpr std::size_t kChildStackBytes = 64 * 1024;

// Leaders of the live ChildProcess objects, from every thread (the match runner plays
// games on several threads). The lock is held from the fork until the new leader is
// listed, and by a sweep from its look at the children until it has signalled them, so
// a sweep never takes a just-started program for an orphan.
std::mutex g_ownMutex;
std::set<pid_t> g_own;

void Disown(pid_t pid) {
  std::lock_guard lock(g_ownMutex);
  g_own.erase(pid);
}

// One pass: SIGKILL to every child that is not the leader of a live ChildProcess (and
// to its own group: an orphan that made a group of its own may have members), and those
// already dead are reaped. Never waits. True when it found one, dead or alive: the
// children of an orphan it killed land here only once that orphan has died.
bool SweepOnce() {
  std::lock_guard lock(g_ownMutex);
  bool found = false;
  for (pid_t pid : ChildrenOfThisProcess()) {
    if (g_own.count(pid) != 0) continue;
    found = true;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, WNOHANG);
  }
  return found;
}

// The programs ended on this thread whose ending is not over.
thread_local std::set<ChildProcess*> t_ending;
thread_local bool t_finishHooked = false;

// A thread other than the main one finishes its endings as it finishes: its event loop
// has stopped, and nothing else would reap what it ended.
void HookThreadFinish() {
  if (t_finishHooked) return;
  t_finishHooked = true;
  QThread* thread = QThread::currentThread();
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || thread == app->thread()) return;
  QObject::connect(thread, &QThread::finished, thread, &FinishEndedPrograms, Qt::DirectConnection);
}

int MsUntil(Clock::time_point deadline) {
  return static_cast<int>(
      std::max<Clock::rep>(0, std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count()));
}

// The children of process (a pid, or "self"), of every thread of it.
std::set<pid_t> ChildrenOf(const QString& process) {
  std::set<pid_t> children;
  const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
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

// The process and all its descendants, whatever session or group they are in.
std::vector<pid_t> ProcessTree(pid_t root) {
  std::vector<pid_t> tree{root};
  for (std::size_t i = 0; i < tree.size() && tree.size() < 4096; ++i) {
    for (pid_t child : ChildrenOf(QString::number(tree[i]))) tree.push_back(child);
  }
  return tree;
}

}  // namespace

std::set<pid_t> ChildrenOfThisProcess() { return ChildrenOf(QStringLiteral("self")); }

long long ResidentBytes(const std::vector<pid_t>& pids) {
  static const long long page = ::sysconf(_SC_PAGESIZE);
  long long bytes = 0;
  for (pid_t pid : pids) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) continue;
    // "size resident shared ...", in pages.
    const QList<QByteArray> fields = statm.read(256).split(' ');
    if (fields.size() > 1) bytes += fields[1].toLongLong() * page;
  }
  return bytes;
}

void BecomeChildSubreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

namespace {

bool g_pipeSignalsIgnored = false;  // set once, before any thread (IgnorePipeSignals)

}  // namespace

void IgnorePipeSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  g_pipeSignalsIgnored = true;
}

namespace {

// What the child reports through the start pipe when it cannot become the program.
enum class ChildStep : int { Chdir = 1, Exec = 2 };
struct ChildReport {
  ChildStep step = ChildStep::Exec;
  int error = 0;
};

// fd moved above the three standard descriptors (a manager started with one of them
// closed gets its pipes there): the child's dup2 onto 0, 1 and 2 then never overwrites
// a descriptor it has still to place.
int AboveStandard(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(fd);
  return moved;
}

void CloseFd(int* fd) {
  if (*fd >= 0) ::close(*fd);
  *fd = -1;
}

// A pipe whose ends are close-on-exec and above the standard descriptors; the end of
// this process (0: reading, 1: writing; -1: neither) non-blocking.
bool MakePipe(int ends[2], int ownEnd) {
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  ends[0] = AboveStandard(ends[0]);
  ends[1] = AboveStandard(ends[1]);
  if (ends[0] < 0 || ends[1] < 0) {
    CloseFd(&ends[0]);
    CloseFd(&ends[1]);
    return false;
  }
  if (ownEnd >= 0) ::fcntl(ends[ownEnd], F_SETFL, ::fcntl(ends[ownEnd], F_GETFL) | O_NONBLOCK);
  return true;
}

std::string SystemError(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

ChildProcess::ChildProcess() {
  connect(&m_exitPoll, &QTimer::timeout, this, &ChildProcess::LeaderExited);
  connect(&m_memorySample, &QTimer::timeout, this, &ChildProcess::SampleMemory);
  m_sweep.setSingleShot(true);
  connect(&m_sweep, &QTimer::timeout, this, [this] {
    const bool done = SweepPass();
    if (done || Clock::now() >= m_sweepEnd) {
      if (!done) GaveUp();
      t_ending.erase(this);
      deleteLater();
    } else {
      m_sweep.start(std::clamp(2 * m_sweep.interval(), 1, kLongestPauseMs));
    }
  });
}

// Reached only once the leader has been reaped (see End and FinishEndedPrograms).
ChildProcess::~ChildProcess() {
  CloseInput();
  CloseOutput();
  CloseErrors();
  CloseChildEnds();
  m_exitWatch.reset();
  CloseFd(&m_pidfd);
  if (m_group > 0) Disown(m_group);
}

void ChildProcess::SetLimits(const ProcessLimits& limits) { m_limits = limits; }

bool ChildProcess::OverMemory() const {
  return m_overMemory || (m_cgroup != nullptr && m_cgroup->MemoryKilled());
}

bool ChildProcess::PrepareChannels(std::string* reason) {
  const auto nullDevice = [&](int flags) {
    const int fd = AboveStandard(::open("/dev/null", flags | O_CLOEXEC));
    if (fd < 0) *reason = SystemError("/dev/null", errno);
    return fd;
  };
  const auto pipe = [&](bool own, int ownEnd, int* child, int* mine) {
    if (!own) return (*child = nullDevice(ownEnd == 1 ? O_RDONLY : O_WRONLY)) >= 0;
    int ends[2];
    if (!MakePipe(ends, ownEnd)) {
      *reason = SystemError("pipe", errno);
      return false;
    }
    *mine = ends[ownEnd];
    *child = ends[1 - ownEnd];
    return true;
  };
  return pipe(m_ownInput, 1, &m_childIn, &m_inputWrite) && pipe(m_ownOutput, 0, &m_childOut, &m_outputRead) &&
         pipe(m_ownErrors, 0, &m_childErr, &m_errorsRead);
}

void ChildProcess::CloseChildEnds() {
  CloseFd(&m_childIn);
  CloseFd(&m_childOut);
  CloseFd(&m_childErr);
}

int ChildProcess::ChildMain(void* process) {
  auto* self = static_cast<ChildProcess*>(process);
  self->RunChild(self->m_startReport);
  ::_exit(127);
}

void ChildProcess::RunChild(int report) {
  // It shares the manager's memory until its exec: no handler of the manager may run
  // here. Every signal came blocked; those the manager catches are given their default
  // before any is let through (an exec would reset them, but only at the exec).
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0) continue;
    if ((action.sa_flags & SA_SIGINFO) || (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN)) {
      action = {};
      action.sa_handler = SIG_DFL;
      ::sigaction(signal, &action, nullptr);
    }
  }
  // Before anything else it moves into its cgroup (writing "0" moves the writer) and
  // takes the parent-death signal; should the parent have died already, it exits.
  if (m_cgroupProcs >= 0) {
    [[maybe_unused]] const ssize_t moved = ::write(m_cgroupProcs, "0", 1);
  }
  ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
  if (::getppid() != m_parent) ::_exit(127);
  ::setsid();
  // dup2 leaves the copies open across exec; every original is close-on-exec.
  ::dup2(m_childIn, STDIN_FILENO);
  ::dup2(m_childOut, STDOUT_FILENO);
  ::dup2(m_childErr, STDERR_FILENO);
  // An ignored SIGPIPE would be inherited, and so would a blocked signal.
  if (g_pipeSignalsIgnored) ::signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (m_pinned) ::sched_setaffinity(0, sizeof m_cpus, &m_cpus);
  ChildReport failed;
  if (!m_folder.isEmpty() && ::chdir(m_folder.constData()) != 0) {
    failed = {ChildStep::Chdir, errno};
  } else {
    ::execve(m_argv[0], m_argv.data(), m_envp.empty() ? environ : m_envp.data());
    failed = {ChildStep::Exec, errno};
  }
  [[maybe_unused]] const ssize_t told = ::write(report, &failed, sizeof failed);
}

void ChildProcess::Start(const QByteArray& program, const QStringList& arguments) {
  m_argvBytes.assign(1, program);
  for (const QString& argument : arguments) m_argvBytes.push_back(QFile::encodeName(argument));
  m_argv.clear();
  for (QByteArray& bytes : m_argvBytes) m_argv.push_back(bytes.data());
  m_argv.push_back(nullptr);
  // The environment set for it, as bytes (none: this process's own).
  m_envBytes.clear();
  m_envp.clear();
  if (m_environment) {
    for (const QString& entry : m_environment->toStringList()) m_envBytes.push_back(QFile::encodeName(entry));
    for (QByteArray& bytes : m_envBytes) m_envp.push_back(bytes.data());
    m_envp.push_back(nullptr);
  }
  // A cgroup of its own for each run (the last one's is removed when its ending is over).
  m_cgroup = ProcessCgroup::Create(m_limits.memoryBytes);
  m_cgroupProcs = m_cgroup != nullptr ? m_cgroup->ProcsFd() : -1;
  m_parent = ::getpid();
  CPU_ZERO(&m_cpus);
  for (int cpu : m_limits.cpus)
    if (cpu >= 0 && cpu < CPU_SETSIZE) CPU_SET(cpu, &m_cpus);
  m_pinned = CPU_COUNT(&m_cpus) > 0;
  m_overMemory = false;

  std::string reason;
  int report[2] = {-1, -1};
  if (!PrepareChannels(&reason)) return Fail(reason);
  // Above the standard descriptors like the channels: the child's dup2 onto 0, 1, 2 must
  // not close its end.
  if (!MakePipe(report, -1)) return Fail(SystemError("pipe", errno));
  // The child shares this process's memory until its exec, while this thread waits
  // (vfork's way): no page table is copied however large the manager is, and no page of
  // it turns copy-on-write. It runs on a stack of its own, with every signal blocked.
  void* stack = ::mmap(nullptr, kChildStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) {
    CloseFd(&report[0]);
    CloseFd(&report[1]);
    return Fail(SystemError("mmap", errno));
  }
  m_startReport = report[1];
  {
    std::lock_guard lock(g_ownMutex);
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t pid = ::clone(&ChildProcess::ChildMain, static_cast<char*>(stack) + kChildStackBytes,
                              CLONE_VM | CLONE_VFORK | SIGCHLD, this);
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (pid < 0) {
      reason = SystemError("clone", cloneError);
    } else {
      m_group = pid;
      g_own.insert(pid);
    }
  }
  ::munmap(stack, kChildStackBytes);
  CloseFd(&report[1]);
  CloseChildEnds();
  if (m_group <= 0) {
    CloseFd(&report[0]);
    return Fail(reason);
  }
  // The child is not reaped before its pidfd is open, so the pid names it still. Where
  // the system has no pidfd (an old kernel, a sandbox that refuses the call), the
  // leader's exit is looked for on a timer instead.
  m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_group, 0));
  // The start pipe closes at the exec (close-on-exec) or brings what failed.
  ChildReport failed;
  ssize_t n;
  do {
    n = ::read(report[0], &failed, sizeof failed);
  } while (n < 0 && errno == EINTR);
  CloseFd(&report[0]);
  if (n == static_cast<ssize_t>(sizeof failed)) {
    // It exits at once: reaped here, it never runs as the program.
    ::waitpid(m_group, nullptr, 0);
    Disown(m_group);
    m_group = 0;
    CloseFd(&m_pidfd);
    return Fail(failed.step == ChildStep::Chdir
                    ? SystemError(("chdir " + m_folder).constData(), failed.error)
                    : SystemError("execve", failed.error));
  }
  m_running = true;
  if (m_pidfd >= 0) {
    m_exitWatch = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
    connect(m_exitWatch.get(), &QSocketNotifier::activated, this, &ChildProcess::LeaderExited);
  } else {
    m_exitPoll.start(kExitPollMs);
  }
  if (m_outputRead >= 0) {
    m_outputReady = std::make_unique<QSocketNotifier>(m_outputRead, QSocketNotifier::Read);
    connect(m_outputReady.get(), &QSocketNotifier::activated, this, &ChildProcess::OutputReady);
  }
  if (m_errorsRead >= 0) {
    m_errorsReady = std::make_unique<QSocketNotifier>(m_errorsRead, QSocketNotifier::Read);
    connect(m_errorsReady.get(), &QSocketNotifier::activated, this, &ChildProcess::ErrorsReady);
  }
  if (m_limits.memoryBytes > 0 && (m_cgroup == nullptr || !m_cgroup->MemoryEnforced()))
    m_memorySample.start(kMemorySampleMs);
}

void ChildProcess::Fail(const std::string& reason) {
  CloseInput();
  CloseOutput();
  CloseErrors();
  CloseChildEnds();
  // Said from the event loop, as a failure after the fork would be.
  QMetaObject::invokeMethod(
      this, [this, why = QString::fromStdString(reason)] { emit FailedToStart(why); }, Qt::QueuedConnection);
}

void ChildProcess::LeaderExited() {
  int status = 0;
  pid_t reaped;
  do {
    reaped = ::waitpid(m_group, &status, WNOHANG);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == 0) return;  // not yet (a pidfd is readable only once it has exited)
  Reap(reaped == m_group ? status : 0);
}

void ChildProcess::Reap(int status) {
  m_running = false;
  m_exitWatch.reset();
  m_exitPoll.stop();
  CloseFd(&m_pidfd);
  m_memorySample.stop();
  // The group outlives its leader while members remain: end them now.
  EndGroup();
  Disown(m_group);
  if (m_ending) return LeaderGone();
  if (WIFSIGNALED(status))
    emit Finished(WTERMSIG(status), true);
  else
    emit Finished(WEXITSTATUS(status), false);
}

void ChildProcess::SampleMemory() {
  if (m_group <= 0) return;
  const std::vector<pid_t> members =
      m_cgroup != nullptr ? m_cgroup->Members() : ProcessTree(static_cast<pid_t>(m_group));
  if (ResidentBytes(members) <= m_limits.memoryBytes) return;
  m_overMemory = true;
  m_memorySample.stop();
  // Finished follows; whoever reads it asks OverMemory.
  EndGroup();
}

void ChildProcess::WriteInput(const char* data, std::size_t size) {
  if (m_inputWrite < 0) return;
  // Behind what waits, it waits too; otherwise it goes from here, and only what the pipe
  // cannot take now is kept.
  if (!m_inputWaiting.isEmpty()) {
    m_inputWaiting.append(data, static_cast<qsizetype>(size));
    return;
  }
  const std::size_t done = WriteSome(data, size);
  if (m_inputWrite < 0 || done == size) return;
  m_inputWaiting.append(data + done, static_cast<qsizetype>(size - done));
  WaitForRoom();
}

void ChildProcess::FlushInput() {
  const std::size_t done = WriteSome(m_inputWaiting.constData(), static_cast<std::size_t>(m_inputWaiting.size()));
  if (m_inputWrite < 0) return;
  m_inputWaiting.remove(0, static_cast<qsizetype>(done));
  WaitForRoom();
}

std::size_t ChildProcess::WriteSome(const char* data, std::size_t size) {
  // A program gone raises SIGPIPE at the write: blocked for this thread during the
  // write, and taken back if it came, so the write only fails.
  // (Nothing to block where SIGPIPE is ignored.)
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  if (!g_pipeSignalsIgnored) ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(m_inputWrite, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  const bool gone = done < size && errno != EAGAIN;
  if (!g_pipeSignalsIgnored) {
    if (gone && errno == EPIPE) {
      const timespec now{};
      ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  if (gone) CloseInput();
  return done;
}

void ChildProcess::WaitForRoom() {
  // What is left goes once the pipe has room.
  if (!m_inputWaiting.isEmpty() && !m_inputRoom) {
    m_inputRoom = std::make_unique<QSocketNotifier>(m_inputWrite, QSocketNotifier::Write);
    connect(m_inputRoom.get(), &QSocketNotifier::activated, this, [this] { FlushInput(); });
  }
  if (m_inputRoom) m_inputRoom->setEnabled(!m_inputWaiting.isEmpty());
}

namespace {

// Up to size bytes of a non-blocking pipe; -1 once it is closed by the other side (or
// broken), 0 when nothing is there now.
ssize_t ReadPipe(int fd, char* buffer, std::size_t size) {
  if (fd < 0) return 0;
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  if (n > 0) return n;
  return n == 0 || errno != EAGAIN ? -1 : 0;
}

}  // namespace

std::size_t ChildProcess::ReadOutput(char* buffer, std::size_t size) {
  const ssize_t n = ReadPipe(m_outputRead, buffer, size);
  // Closed by the program (and whatever it started): nothing will come any more, and
  // the notifier would fire without end.
  if (n < 0) CloseOutput();
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t ChildProcess::ReadErrors(char* buffer, std::size_t size) {
  const ssize_t n = ReadPipe(m_errorsRead, buffer, size);
  if (n < 0) CloseErrors();
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void ChildProcess::CloseOutput() {
  m_outputReady.reset();
  CloseFd(&m_outputRead);
}

void ChildProcess::CloseErrors() {
  m_errorsReady.reset();
  CloseFd(&m_errorsRead);
}

void ChildProcess::CloseInput() {
  m_inputRoom.reset();
  m_inputWaiting.clear();
  CloseFd(&m_inputWrite);
}

void ChildProcess::EndGroup() {
  // A group id stays reserved while any member lives, so it cannot name a stranger's
  // group while members remain; when none remain the signal finds no one.
  if (m_group > 0) ::kill(-static_cast<pid_t>(m_group), SIGKILL);
  if (m_cgroup != nullptr) m_cgroup->Kill();
}

void ChildProcess::End() {
  // From here on the object's own signals serve its ending and reach no one else.
  disconnect(this, nullptr, nullptr, nullptr);
  CloseInput();
  CloseOutput();
  CloseErrors();
  m_memorySample.stop();
  EndGroup();
  t_ending.insert(this);
  HookThreadFinish();
  m_ending = true;
  // The leader is reaped when its pidfd says it has exited (Reap goes on from there).
  if (!Running()) LeaderGone();
}

void ChildProcess::LeaderGone() {
  if (m_group > 0) Disown(m_group);
  m_sweepEnd = Clock::now() + kSweepLimit;
  m_sweep.start(0);
}

bool ChildProcess::SweepPass() {
  const bool found = SweepOnce();
  // Where cgroup.kill is missing, a member may have started another since the last pass.
  const bool cgroupEmpty = m_cgroup == nullptr || m_cgroup->Empty();
  if (!cgroupEmpty) m_cgroup->Kill();
  // Empty: every member is dead and reaped (a zombie still counts as a member).
  const bool groupEmpty =
      m_group <= 0 || (::kill(-static_cast<pid_t>(m_group), 0) != 0 && errno == ESRCH);
  return groupEmpty && cgroupEmpty && !found;
}

void ChildProcess::GaveUp() const {
  std::string left;
  if (m_cgroup != nullptr)
    for (pid_t pid : m_cgroup->Members()) left += " " + std::to_string(pid);
  {
    std::lock_guard lock(g_ownMutex);
    for (pid_t pid : ChildrenOfThisProcess())
      if (g_own.count(pid) == 0) left += " " + std::to_string(pid);
  }
  std::fprintf(stderr, "%s: gave up ending what \"%s\" left running (process group %lld; processes:%s)\n",
               program_invocation_short_name, m_argvBytes.empty() ? "" : m_argvBytes.front().constData(),
               static_cast<long long>(m_group), left.empty() ? " none seen" : left.c_str());
}

bool ChildProcess::FinishBy(Clock::time_point deadline) {
  // The leader is waited for on its pidfd and reaped as from the event loop.
  while (Running()) {
    if (m_pidfd >= 0) {
      pollfd exited{m_pidfd, POLLIN, 0};
      if (::poll(&exited, 1, MsUntil(deadline)) > 0) LeaderExited();
    } else {
      LeaderExited();
      if (Running()) std::this_thread::sleep_for(milliseconds(1));
    }
    if (Running() && Clock::now() >= deadline) return false;
  }
  m_sweep.stop();
  bool done = false;
  while (!(done = SweepPass()) && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(1));
  if (!done) GaveUp();
  return true;
}

void FinishEndedPrograms() {
  const Clock::time_point deadline = Clock::now() + kFinishLimit;
  while (!t_ending.empty()) {
    ChildProcess* process = *t_ending.begin();
    t_ending.erase(t_ending.begin());
    // One whose leader could not be reaped in time is left alone: deleting it would wait.
    if (process->FinishBy(deadline)) delete process;
  }
  // Another thread's own endings are over; the quiet passes are the main thread's, once
  // for every thread (there is no waiting once per worker at the runner's end).
  const QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && QThread::currentThread() != app->thread()) return;
  // What other threads' sweeps left, or a sweep that gave up: a few quiet passes in a
  // row, since an orphan shows up here only once its parent has died.
  int quiet = 0;
  while (quiet < 3 && Clock::now() < deadline) {
    quiet = SweepOnce() ? 0 : quiet + 1;
    std::this_thread::sleep_for(milliseconds(5));
  }
  if (quiet < 3) {
    std::string left;
    for (pid_t pid : ChildrenOfThisProcess()) left += " " + std::to_string(pid);
    std::fprintf(stderr, "%s: gave up ending the processes programs left running:%s\n",
                 program_invocation_short_name, left.c_str());
  }
}
