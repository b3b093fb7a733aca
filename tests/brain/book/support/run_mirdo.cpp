// Test helper: one real run of the mirdo binary in a folder of its own.
#include "book/support/run_mirdo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string RunMirdo(const std::filesystem::path& dir, const std::vector<Square>& xs,
                     const std::vector<Square>& os, char side, unsigned seed) {
  std::vector<std::string> rows(20, std::string(20, '-'));
  for (auto [x, y] : xs) rows[y][x] = 'x';
  for (auto [x, y] : os) rows[y][x] = 'o';
  std::string board;
  for (const std::string& r : rows) board += r + "\r\n";
  WriteFile(dir / "plocha.dat", board);
  WriteFile(dir / "tah.dat", std::string(1, side));

  const std::string seedText = std::to_string(seed);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("MIRDO_SEED", seedText.c_str(), 1);
    execl(MIRDO_PATH, MIRDO_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return "no run";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit " + std::to_string(status);
  std::ifstream in(dir / "tah.dat", std::ios::binary);
  std::ostringstream answer;
  answer << in.rdbuf();
  return answer.str();
}
