// The AI program's side of the exchange files: reading the position and the side to
// move, writing the answer line into the request file that was found.
#pragma once

#include <filesystem>

#include "engine/U_MirdoTypes.h"

constexpr const char* BOARD_FILE = "Plocha.dat";
constexpr const char* MOVE_FILE = "Tah.dat";

// Run-time input/output errors, also the exit status of a run that failed on its
// exchange files: "file not open" (missing, not a regular file, a symbolic link, no
// permission) and "disk write error".
constexpr int IO_ERROR_NOT_OPEN = 103;
constexpr int IO_ERROR_WRITE = 101;

// Reads "Plocha.dat" into s.Board (counting the stones) and the side from "Tah.dat",
// both looked up in `dir` without regard to case. False, with a line on standard
// error, when either file cannot be opened or is not a regular file (a FIFO or a
// device would block the run) or is a symbolic link.
bool ReadPosition(TMirdoState& s, const std::filesystem::path& dir = ".");

// Replaces the content of the "Tah.dat" found in `dir` with "x,y" CR LF, never through
// a symbolic link and only into a regular file. Returns 0, or the I/O error (with
// the reason on standard error) when the file cannot be opened or written.
int WriteAnswer(int32_t x, int32_t y, const std::filesystem::path& dir = ".");
