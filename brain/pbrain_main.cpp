// pbrain-mirdo: mirdo as an engine of the stdin/stdout protocol, for managers that
// keep one engine process for a whole game.
#include <unistd.h>

#include <csignal>

#include "protocol/pipe_loop.h"

int main() {
  // A manager that has gone away makes the next answer's write fail instead of
  // killing the program, which then exits quietly.
  std::signal(SIGPIPE, SIG_IGN);
  return RunProtocol(STDIN_FILENO, STDOUT_FILENO, ExecutableFolder());
}
