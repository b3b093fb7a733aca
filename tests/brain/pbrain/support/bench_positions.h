// The search benchmark's suite of positions (bench/brain_search/positions.txt) as the
// engine tests use it: each position's rows and side to move, and the BOARD command
// that hands it to pbrain-mirdo with the side to move's stones as its own.
#pragma once

#include <string>
#include <vector>

struct BenchPosition {
  std::string name;
  std::vector<std::string> rows;  // 20 rows of '.', 'x', 'o'
  char toMove = 'x';
};

// Every position of the suite, in the file's order.
std::vector<BenchPosition> ReadBenchPositions();

// "BOARD", a line per stone (1: the side to move's, 2: the other's), "DONE".
std::string BoardCommandOf(const BenchPosition& p);
