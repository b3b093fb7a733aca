// The floor the match runner is measured against: the same games between the same
// engines, played by a plain loop that writes each command and blocks on the answer -
// pipes, the board and its five check, nothing else (no event loop, no seats, no timers,
// no records, no threads handing over). Each worker thread plays its share.
#pragma once

#include <string>

struct FloorFigures {
  double seconds = 0;
  double cpuSeconds = 0;  // this process's own processor time (every thread)
  long moves = 0;
};

// This process's processor time so far (every thread), in seconds.
double ProcessCpuSeconds();

// Plays games games on a 20 x 20 board between two instances of the engine at path per
// worker, concurrency workers at once; colours alternate as in the runner's schedule.
FloorFigures PlayFloor(const std::string& path, int games, int concurrency);
