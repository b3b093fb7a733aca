// Starts mirdo as a child process with the folder as its working directory and
// collects its standard error through a pipe.
#include "run_mirdo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

MirdoRun RunMirdo(const std::filesystem::path& dir, const char* seed) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {-1, "pipe failed"};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (seed != nullptr)
      setenv("MIRDO_SEED", seed, 1);
    else
      unsetenv("MIRDO_SEED");
    execl(MIRDO_PATH, MIRDO_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  MirdoRun run{-1, ""};
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, n);
  close(pipeFds[0]);
  int wstatus = 0;
  if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
    run.status = WEXITSTATUS(wstatus);
  return run;
}
