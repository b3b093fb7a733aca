// The plain pipe loop (see PipeFloor.h).
#include "PipeFloor.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/CBoard.h"
#include "rules/FiveRows.h"

namespace {

[[noreturn]] void Die(const char* what) {
  std::perror(what);
  std::exit(1);
}

class PipeEngine {
 public:
  explicit PipeEngine(const std::string& path) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) Die("pipe");
    m_pid = ::fork();
    if (m_pid < 0) Die("fork");
    if (m_pid == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_write = in[1];
    m_read = out[0];
  }
  ~PipeEngine() {
    Send("END\n");
    ::close(m_write);
    ::close(m_read);
    ::waitpid(m_pid, nullptr, 0);
  }

  void Send(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(m_write, text.data() + done, text.size() - done);
      if (n <= 0) Die("write");
      done += static_cast<std::size_t>(n);
    }
  }
  // The next line that is not MESSAGE or DEBUG.
  std::string Answer() {
    for (;;) {
      const std::string line = Line();
      if (line.rfind("MESSAGE", 0) != 0 && line.rfind("DEBUG", 0) != 0) return line;
    }
  }

 private:
  std::string Line() {
    for (;;) {
      const std::size_t end = m_buffer.find('\n', m_at);
      if (end != std::string::npos) {
        std::string line = m_buffer.substr(m_at, end - m_at);
        m_at = end + 1;
        return line;
      }
      m_buffer.erase(0, m_at);
      m_at = 0;
      char chunk[4096];
      const ssize_t n = ::read(m_read, chunk, sizeof chunk);
      if (n <= 0) Die("read");
      m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
  }

  pid_t m_pid = -1;
  int m_write = -1;
  int m_read = -1;
  std::string m_buffer;
  std::size_t m_at = 0;
};

const char kSettings[] =
    "INFO timeout_turn 5000\nINFO timeout_match 0\nINFO max_memory 367001600\nINFO rule 0\n"
    "INFO game_type 1\n";

// Plays one game; returns the moves played.
long PlayGame(PipeEngine* engines[2], bool started[2], int xPlayer) {
  for (int p = 0; p < 2; ++p) {
    engines[p]->Send(started[p] ? "RESTART\n" : "START 20\n");
    if (engines[p]->Answer() != "OK") Die("start");
    engines[p]->Send(kSettings);
    started[p] = true;
  }
  CBoard board;
  board.SetSize(20, 20);
  board.Clear();
  long moves = 0;
  int x = -1;
  int y = -1;
  for (int side = SIDE_X;; side = side == SIDE_X ? SIDE_O : SIDE_X) {
    PipeEngine& engine = *engines[side == SIDE_X ? xPlayer - 1 : 2 - xPlayer];
    engine.Send("INFO time_left 2147483647\n" +
                (x < 0 ? std::string("BEGIN\n") : "TURN " + std::to_string(x) + "," + std::to_string(y) + "\n"));
    const std::string answer = engine.Answer();
    if (std::sscanf(answer.c_str(), "%d,%d", &x, &y) != 2 || !board.PlaceStone(x, y, side)) Die("answer");
    ++moves;
    if (LongestRowThrough(board, x, y) >= 5 || board.IsFull()) return moves;
  }
}

}  // namespace

double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

FloorFigures PlayFloor(const std::string& path, int games, int concurrency) {
  std::atomic<int> next{0};
  std::atomic<long> moves{0};
  const double cpu = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int w = 0; w < concurrency; ++w) {
    workers.emplace_back([&] {
      PipeEngine a(path);
      PipeEngine b(path);
      PipeEngine* engines[2] = {&a, &b};
      bool started[2] = {false, false};
      for (int game; (game = next++) < games;) moves += PlayGame(engines, started, game % 2 == 0 ? 1 : 2);
    });
  }
  for (std::thread& worker : workers) worker.join();
  FloorFigures f;
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  f.cpuSeconds = ProcessCpuSeconds() - cpu;
  f.moves = moves;
  return f;
}
