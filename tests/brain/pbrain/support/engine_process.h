// A started pbrain-mirdo (or any engine) with pipes to its standard input and output:
// lines sent, answer lines read with a deadline, and its whole process group ended
// when the object goes, so no test hangs on a dead pipe or leaves a process behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class EngineProcess {
public:
  // Starts `program` in a session of its own, working in `workDir`, with MIRDO_SEED set
  // to `seed` (unset when null).
  EngineProcess(const std::filesystem::path& program, const std::filesystem::path& workDir,
                const char* seed = nullptr);
  ~EngineProcess();
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Writes the bytes as they are (a line needs its own "\n").
  bool Send(const std::string& bytes);
  // The next answer line without its line end; nothing when none comes within
  // `timeout` or the output ends.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(120));
  // Every line that comes before the output ends (at most `timeout` in all).
  std::vector<std::string> ReadToEnd(std::chrono::milliseconds timeout = std::chrono::seconds(120));
  // Closes the engine's standard input.
  void CloseInput();
  // The exit status once it exits within `timeout`; -1 when it did not exit normally.
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
  bool reaped_ = false;
};
