// The AI program's side of the exchange files: reading the position and the side to
// move, writing the answer line into the request file that was found.
#pragma once

#include <filesystem>

#include "engine/U_MirdoTypes.h"

constexpr const char* BOARD_FILE = "Plocha.dat";
constexpr const char* MOVE_FILE = "Tah.dat";

// Run-time input/output error "file not open", also the exit status of a run that
// could not read its exchange files.
constexpr int IO_ERROR_NOT_OPEN = 103;

// Reads "Plocha.dat" into s.Board (counting the stones) and the side from "Tah.dat",
// both looked up in `dir` without regard to case. False, with a line on standard
// error, when either file cannot be opened.
bool ReadPosition(TMirdoState& s, const std::filesystem::path& dir = ".");

// Replaces the content of the "Tah.dat" found in `dir` with "x,y" CR LF. False, with
// nothing written, when the file is missing or cannot be rewritten.
bool WriteAnswer(int32_t x, int32_t y, const std::filesystem::path& dir = ".");
