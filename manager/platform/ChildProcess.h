// Programs the manager starts (AI programs, engines): each is started directly, without
// a shell, as the leader of a session and process group of its own, so that ending the
// group ends everything it started. The manager is a child subreaper, so processes that
// leave the group land with it when their parent dies and the orphan sweep ends them.
#pragma once

#include <QByteArray>
#include <QProcess>

#include <set>
#include <sys/types.h>
#include <vector>

// Makes this process the subreaper of its descendants (prctl PR_SET_CHILD_SUBREAPER):
// a process orphaned by a program's death is reparented here, not to init, and can be
// ended and reaped by SweepOrphans. Called once at start-up.
void BecomeChildSubreaper();

// A QProcess that is started in a new session and, while its leader lives, is known as
// one of the manager's own children (the sweep leaves it alone). Destroying it ends the
// whole group and waits for the leader.
class ChildProcess : public QProcess {
  Q_OBJECT
 public:
  explicit ChildProcess(QObject* parent = nullptr);
  ~ChildProcess() override;

  // Starts program with arguments; the child calls setsid() before exec.
  void Start(const QString& program, const QStringList& arguments);
  // The same for a program named by the raw bytes of its path: a file name that is not
  // valid UTF-8 has no QString that turns back into it, so the child executes the bytes
  // itself.
  void Start(const QByteArray& program, const QStringList& arguments);
  // Sends SIGKILL to the whole process group, the leader included, if it was started.
  // Safe to call more than once and after the leader has ended.
  void EndGroup();
  // EndGroup, then waits for the leader (bounded) and sweeps the orphans until the group
  // is empty and no orphan is left.
  void EndAndReap();

 private:
  void StartProcess(const QString& program, const QStringList& arguments,
                    std::vector<char*> argv);

  qint64 m_group = 0;  // the leader's pid = the group id; 0 before the start
  // For a start by raw bytes: the argument vector, built before the fork because the
  // child may only make async-signal-safe calls. Empty for a start by QString.
  std::vector<QByteArray> m_argvBytes;
  std::vector<char*> m_argv;
  // Its environment when one was set (setProcessEnvironment); empty: this process's.
  std::vector<QByteArray> m_envBytes;
  std::vector<char*> m_envp;
};

// The children of this process, read from /proc/self/task/*/children (every thread's
// children: a reparented orphan belongs to the thread group).
std::set<pid_t> ChildrenOfThisProcess();

// Ends (SIGKILL) and reaps every child of this process that is not the leader of a live
// ChildProcess: the processes that left an ended program's group and were reparented
// here. Repeats while new orphans appear (a killed orphan's own children land here
// too), bounded in rounds and time.
void SweepOrphans();
