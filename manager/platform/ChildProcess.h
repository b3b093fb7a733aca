// Programs the manager starts (AI programs, engines): each is started directly, without
// a shell, as the leader of a session and process group of its own, so that ending the
// group ends everything it started. The manager is a child subreaper, so processes that
// leave the group land with it when their parent dies and the orphan sweep ends them.
#pragma once

#include <QProcess>

#include <set>
#include <sys/types.h>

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
  // Sends SIGKILL to the whole process group, the leader included, if it was started.
  // Safe to call more than once and after the leader has ended.
  void EndGroup();
  // EndGroup, then waits for the leader (bounded) and sweeps the orphans.
  void EndAndReap();

  qint64 GroupId() const { return m_group; }

 private:
  qint64 m_group = 0;  // the leader's pid = the group id; 0 before the start
};

// The children of this process, read from /proc/self/task/*/children (every thread's
// children: a reparented orphan belongs to the thread group).
std::set<pid_t> ChildrenOfThisProcess();

// Ends (SIGKILL) and reaps every child of this process that is not the leader of a live
// ChildProcess: the processes that left an ended program's group and were reparented
// here. Repeats while new orphans appear (a killed orphan's own children land here
// too), bounded in rounds and time.
void SweepOrphans();
