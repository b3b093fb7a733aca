// A stand-in AI program for the AI seat's tests. It records its arguments in
// "args.txt" and its MIRDO_SEED ("none" when unset) in "seed.txt", then does what the first word of "script.txt" in its current directory
// asks:
//   copy    - copies "answer.txt" over "tah.dat"
//   remove  - deletes "tah.dat" and "pole.dat"
//   sleep   - starts a child that leaves the process group (setsid), writes
//             "<own pid> <child pid>" to "pids.txt", and both sleep
//   detach  - as sleep, but then answers from "answer.txt" and ends, leaving the child
//   link    - replaces "tah.dat" by a symbolic link to "answer.txt"
//   quiet   - writes nothing
//   signal  - kills itself with the signal numbered by the exit status
//   pole    - sets squares (3, 4) and (7, 11) of the 19 x 19 "pole.dat" to the side
//             code given as its argument
// A number after the command is the exit status.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const char* path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

[[noreturn]] void SleepLong() {
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  std::string args;
  for (int i = 1; i < argc; ++i) args += std::string(argv[i]) + '\n';
  WriteAll("args.txt", args);
  const char* seed = std::getenv("MIRDO_SEED");
  WriteAll("seed.txt", seed != nullptr ? seed : "none");

  const std::string script = ReadAll("script.txt");
  const std::size_t end = script.find_first_of(" \r\n");
  const std::string command = script.substr(0, end);
  const int status = end == std::string::npos ? 0 : std::atoi(script.c_str() + end);
  if (command == "copy") {
    WriteAll("tah.dat", ReadAll("answer.txt"));
  } else if (command == "remove") {
    std::remove("tah.dat");
    std::remove("pole.dat");
  } else if (command == "sleep" || command == "detach") {
    const pid_t child = ::fork();
    if (child == 0) {
      ::setsid();
      SleepLong();
    }
    WriteAll("pids.txt.part", std::to_string(::getpid()) + ' ' + std::to_string(child));
    std::rename("pids.txt.part", "pids.txt");
    if (command == "sleep") SleepLong();
    WriteAll("tah.dat", ReadAll("answer.txt"));
  } else if (command == "link") {
    std::remove("tah.dat");
    if (::symlink("answer.txt", "tah.dat") != 0) return 101;
  } else if (command == "quiet") {
  } else if (command == "signal") {
    ::signal(status, SIG_DFL);
    ::raise(status);
  } else if (command == "pole") {
    std::string board = ReadAll("pole.dat");
    board.resize(19 * 19, '\0');
    const char code = static_cast<char>(argc > 1 ? std::atoi(argv[1]) : 0);
    board[4 * 19 + 3] = code;
    board[11 * 19 + 7] = code;
    WriteAll("pole.dat", board);
  } else {
    return 100;
  }
  return status;
}
