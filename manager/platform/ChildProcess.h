// Programs the manager starts (AI programs, engines): each is started directly, without
// a shell, as the leader of a session and process group of its own, so that ending the
// group ends everything it started. The manager is a child subreaper, so processes that
// leave the group land with it when their parent dies and the orphan sweep ends them.
//
// Where the system lets the manager make one, each program also runs in a cgroup of its
// own (platform/ProcessCgroup), which holds whatever it starts in any session or group,
// and ending the program ends the cgroup with it. A program dies with the thread that
// started it (a parent-death signal), so not even SIGKILL of the manager leaves it running.
//
// Nothing here waits for a process. A program is ended by SIGKILL to its group (and its
// cgroup), which returns at once; the rest happens from the event loop of the thread that started it:
// the leader is reaped when its end is noticed (its pidfd is readable), then a sweep on a timer ends and reaps whatever the group left
// here, until the group is empty and no orphan is left. The window's thread and the
// match runner's worker threads end programs the same way.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <sched.h>
#include <set>
#include <sys/types.h>
#include <vector>

class ProcessCgroup;

// What a program may use: memory (resident bytes of all its processes together; 0: no
// limit) and processors (their numbers; empty: any).
struct ProcessLimits {
  long long memoryBytes = 0;
  std::vector<int> cpus;
};

// Makes this process the subreaper of its descendants (prctl PR_SET_CHILD_SUBREAPER):
// a process orphaned by a program's death is reparented here, not to init, and can be
// ended and reaped by the orphan sweep. Called once at start-up.
void BecomeChildSubreaper();

// For a program that writes to its children's pipes often (the match runner): SIGPIPE
// is ignored in this process, so a write to a program that has gone only fails, and
// WriteInput needs no signal mask around each write. Every program started here gets
// the default disposition back. Called once at start-up, before any thread.
void IgnorePipeSignals();

// A program started in a new session and, while its leader lives, known as one of the
// manager's own children (the sweep leaves it alone). Its standard input, output and
// error are /dev/null unless asked for as pipes of this object's own, which it reads
// and writes with plain system calls; its end is noticed through a pidfd. It is never
// deleted by its owner: End hands it over to its own ending (OwnedChildProcess does
// that).
class ChildProcess : public QObject {
  Q_OBJECT
 public:
  ChildProcess();

  // The limits of the next Start. The memory limit is the cgroup's memory.max where the
  // kernel enforces it; otherwise the resident memory of the program's processes is
  // sampled while it runs. Either way a program over it is ended (OverMemory says so).
  void SetLimits(const ProcessLimits& limits);
  // True once the program was ended for using more memory than its limit.
  bool OverMemory() const;
  // Before a start: the folder it starts in (raw bytes; empty: this process's).
  void SetWorkingFolder(const QByteArray& folder) { m_folder = folder; }
  // Before a start: its environment (unset: this process's own).
  void SetEnvironment(const QProcessEnvironment& environment) { m_environment = environment; }

  // Starts the program named by the raw bytes of its path (a name that is not UTF-8
  // works too) with arguments, directly, without a shell; the child calls setsid()
  // before exec. A start that fails is said by FailedToStart, from the event loop.
  void Start(const QByteArray& program, const QStringList& arguments);
  // The leader's pid; 0 before a start or after a failed one.
  pid_t ProcessId() const { return m_group; }
  // Started and not yet reaped.
  bool Running() const { return m_running; }
  // Sends SIGKILL to the whole group and returns at once; the caller lets go of the
  // object. No signal of it reaches anyone afterwards. Once its leader is reaped and
  // the sweep finds the group empty and no orphan, it deletes itself (from this
  // thread's event loop, or from FinishEndedPrograms when no loop runs any more).
  void End();

  // Before a start: the program's standard input becomes a pipe of this object's own,
  // which WriteInput writes at once, from the caller. What the pipe cannot take at once
  // waits and goes as it drains.
  void UseOwnInput() { m_ownInput = true; }
  // Writes to the program's standard input (the own pipe). A program that has gone
  // (its end of the pipe closed) gets nothing, and no signal is raised.
  void WriteInput(const char* data, std::size_t size);

  // Before a start: the program's standard output becomes a pipe of this object's own,
  // read by ReadOutput when OutputReady says there is something.
  void UseOwnOutput() { m_ownOutput = true; }
  // Up to size bytes of the own output pipe; 0 when nothing is there now or the program
  // has closed it.
  std::size_t ReadOutput(char* buffer, std::size_t size);

  // Before a start: the program's standard error becomes a pipe of this object's own,
  // read by ReadErrors when ErrorsReady says there is something.
  void UseOwnErrors() { m_ownErrors = true; }
  std::size_t ReadErrors(char* buffer, std::size_t size);

 signals:
  // The own output pipe has something to read (or has been closed).
  void OutputReady();
  // The own error pipe has something to read (or has been closed).
  void ErrorsReady();
  // The leader has ended and been reaped: its exit status, or the signal that ended it
  // (signalled).
  void Finished(int exitCode, bool signalled);
  // The program could not be started; why, in English.
  void FailedToStart(const QString& reason);

 private:
  friend void FinishEndedPrograms();
  ~ChildProcess() override;

  // The pipes and /dev/null for the child, made before the start; false (and the reason)
  // when one cannot be made.
  bool PrepareChannels(std::string* reason);
  // The child's entry (clone): RunChild, then exit 127.
  static int ChildMain(void* process);
  // Runs in the child until its exec, in this process's memory (async-signal-safe
  // calls only); returns only when it failed, having written what failed to report.
  __attribute__((no_sanitize("address"))) void RunChild(int report);
  // The leader has exited: reaped, and said (or, once ended, its ending goes on).
  void Reap(int status);
  // The leader may have exited (its pidfd is readable, or the look without one): reaped
  // when it has.
  void LeaderExited();
  void Fail(const std::string& reason);
  // SIGKILL to the whole group, the leader included, if it was started.
  void EndGroup();
  // The ended program's leader has been reaped: the sweep begins.
  void LeaderGone();
  // One pass of the sweep; true when the group and the cgroup are empty and no orphan
  // was found.
  bool SweepPass();
  // The sweep gave up: said on standard error, with what is left.
  void GaveUp() const;
  // One sample of the memory the program's processes hold; ends it when over the limit.
  void SampleMemory();
  // The blocking form of the ending, at most until deadline: the leader is waited for
  // and reaped, then the passes follow one another. True when everything is gone.
  bool FinishBy(std::chrono::steady_clock::time_point deadline);
  void CloseOutput();
  void CloseErrors();
  void FlushInput();
  // Writes what the pipe takes now (all of it, unless the pipe is full); closes the
  // input when the program has gone. How many bytes went.
  std::size_t WriteSome(const char* data, std::size_t size);
  // Watches for room in the pipe while something waits.
  void WaitForRoom();
  void CloseInput();
  void CloseChildEnds();

  QByteArray m_folder;
  std::optional<QProcessEnvironment> m_environment;
  pid_t m_group = 0;  // the leader's pid = the group id; 0 before the start
  bool m_running = false;
  int m_pidfd = -1;   // the leader's, until it is reaped (-1: the system has none)
  std::unique_ptr<QSocketNotifier> m_exitWatch;
  QTimer m_exitPoll;  // without a pidfd: the next look for the leader's exit
  bool m_ending = false;  // End was called
  // Built before the start for the child, which may only make async-signal-safe calls.
  std::vector<QByteArray> m_argvBytes;
  std::vector<char*> m_argv;
  std::vector<QByteArray> m_envBytes;
  std::vector<char*> m_envp;
  int m_startReport = -1;  // the start pipe's writing end, during the start
  // The child's three standard descriptors (open here only during the start).
  int m_childIn = -1;
  int m_childOut = -1;
  int m_childErr = -1;
  // The own input pipe (UseOwnInput): the writing end, until End.
  bool m_ownInput = false;
  int m_inputWrite = -1;
  QByteArray m_inputWaiting;  // what the pipe could not take yet
  std::unique_ptr<QSocketNotifier> m_inputRoom;
  // The own output pipe (UseOwnOutput): the reading end, until End.
  bool m_ownOutput = false;
  int m_outputRead = -1;
  std::unique_ptr<QSocketNotifier> m_outputReady;
  // The own error pipe (UseOwnErrors): the reading end, until End.
  bool m_ownErrors = false;
  int m_errorsRead = -1;
  std::unique_ptr<QSocketNotifier> m_errorsReady;
  ProcessLimits m_limits;
  std::unique_ptr<ProcessCgroup> m_cgroup;  // null: none could be made
  // Prepared before the start for the child: the cgroup's cgroup.procs (-1: none), this
  // process's pid (the parent the child expects), the processors (when m_pinned).
  int m_cgroupProcs = -1;
  pid_t m_parent = 0;
  cpu_set_t m_cpus{};
  bool m_pinned = false;
  QTimer m_memorySample;  // while the program runs with a limit the kernel does not keep
  bool m_overMemory = false;
  QTimer m_sweep;  // the next pass of an ended program's sweep
  std::chrono::steady_clock::time_point m_sweepEnd;  // when the sweep gives up
};

// Owns a started program: letting go of it ends the program (ChildProcess::End).
struct EndChildProcess {
  void operator()(ChildProcess* process) const { process->End(); }
};
using OwnedChildProcess = std::unique_ptr<ChildProcess, EndChildProcess>;

// The children of this process, read from /proc/self/task/*/children (every thread's
// children: a reparented orphan belongs to the thread group).
std::set<pid_t> ChildrenOfThisProcess();
// The resident bytes of these processes together (their shared pages counted in each).
long long ResidentBytes(const std::vector<pid_t>& pids);

// The ending of the programs this thread ended, for a thread whose event loop will not
// run again: waits for them (bounded) by the same steps the event loop runs. It runs by
// itself when a QThread that ended programs finishes. A program's main thread calls it
// once its event loop has returned (after the window, or the match, is gone, and with
// it every other thread): there it also sweeps until no orphan appears for a few passes,
// once for all the threads.
void FinishEndedPrograms();
