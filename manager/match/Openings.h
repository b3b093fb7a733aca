// The openings file of --openings: one opening a line, either absolute squares "x,y x,y"
// or the offset form of tournament opening files "dx,dy, dx,dy" around the centre
// (size div 2); "#" starts a comment. Every bad line is named with its line number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CBoard.h"

struct Opening {
  int line = 0;                 // in the file, from 1
  std::vector<Square> stones;   // in the order played, X first
};

// Reads the openings for a size x size board from text; false with "line N: reason"
// for the first bad line. A file without any opening is an error too.
bool ParseOpenings(std::string_view text, int size, std::vector<Opening>* openings,
                   std::string* error);

// The stones as "x,y x,y ..." (absolute squares), the form summaries and records use.
std::string OpeningText(const std::vector<Square>& stones);
