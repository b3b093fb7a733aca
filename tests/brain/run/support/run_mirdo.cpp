// Starts mirdo as a child process with the folder as its working directory and
// collects its standard error through a pipe, with a deadline.
#include "run_mirdo.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

MirdoRun RunMirdo(const std::filesystem::path& dir, const char* seed, bool noFileGrowth) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {-1, "pipe failed"};
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (seed != nullptr)
      setenv("MIRDO_SEED", seed, 1);
    else
      unsetenv("MIRDO_SEED");
    if (noFileGrowth) {
      // A write past the limit fails with an error instead of a signal.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit none{0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
    }
    execl(MIRDO_PATH, MIRDO_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  MirdoRun run{-1, ""};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  char buffer[512];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{pipeFds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      run.err += "(mirdo did not end in time)";
      kill(-pid, SIGKILL);
      break;
    }
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.err.append(buffer, n);
  }
  close(pipeFds[0]);
  int wstatus = 0;
  if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus) && run.err.find("did not end") == std::string::npos)
    run.status = WEXITSTATUS(wstatus);
  return run;
}
