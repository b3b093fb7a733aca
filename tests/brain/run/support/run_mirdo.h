// Runs the built mirdo binary in a folder, as the manager does, and reports its exit
// status and what it wrote on standard error.
#pragma once

#include <filesystem>
#include <string>

struct MirdoRun {
  int status;       // exit status, or -1 when it did not exit normally
  std::string err;  // standard error
};

// `seed` is put into MIRDO_SEED; nullptr runs without the variable.
MirdoRun RunMirdo(const std::filesystem::path& dir, const char* seed = nullptr);
