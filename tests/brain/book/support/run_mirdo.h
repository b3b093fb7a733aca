// Runs the real mirdo binary once in a folder holding the exchange files, as the
// manager does, and gives back its answer line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "book/support/book_writer.h"

// Writes "plocha.dat" with the stones ('x' and 'o') and the request "tah.dat" with
// `side`, runs mirdo there with MIRDO_SEED = seed and returns the content of
// "tah.dat" afterwards; "exit N" when the program did not end with status 0.
std::string RunMirdo(const std::filesystem::path& dir, const std::vector<Square>& xs,
                     const std::vector<Square>& os, char side, unsigned seed);
