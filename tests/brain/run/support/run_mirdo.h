// Runs the built mirdo binary in a folder, as the manager does, and reports its exit
// status and what it wrote on standard error. A run that does not end within two
// minutes is killed and reported as not ended, so no test hangs on it.
#pragma once

#include <filesystem>
#include <string>

struct MirdoRun {
  int status;       // exit status, or -1 when it did not exit normally
  std::string err;  // standard error
};

// `seed` is put into MIRDO_SEED; nullptr runs without the variable. With
// `noFileGrowth` the run may not make any file longer (its writes fail).
MirdoRun RunMirdo(const std::filesystem::path& dir, const char* seed = nullptr, bool noFileGrowth = false);
