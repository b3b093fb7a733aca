// Reading the search benchmark's suite (see bench_positions.h).
#include "bench_positions.h"

#include <cstdio>
#include <fstream>

std::vector<BenchPosition> ReadBenchPositions() {
  std::vector<BenchPosition> suite;
  std::ifstream in(SEARCH_POSITIONS);
  std::string line;
  while (std::getline(in, line)) {
    char name[128], side = 0;
    if (std::sscanf(line.c_str(), "# %127s %c", name, &side) != 2 || (side != 'x' && side != 'o')) continue;
    BenchPosition p{name, {}, side};
    for (int y = 0; y < 20 && std::getline(in, line); ++y) p.rows.push_back(line);
    suite.push_back(p);
  }
  return suite;
}

std::string BoardCommandOf(const BenchPosition& p) {
  std::string text = "BOARD\n";
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      if (p.rows[y][x] != '.')
        text += std::to_string(x) + "," + std::to_string(y) + (p.rows[y][x] == p.toMove ? ",1\n" : ",2\n");
  return text + "DONE\n";
}
