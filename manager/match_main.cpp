// tolvarine-match: series between two players without a window (see match/MatchMain.h).
#include <QCoreApplication>

#include "match/MatchMain.h"

int main(int argc, char** argv) {
  ChooseMatchEventLoop();
  QCoreApplication app(argc, argv);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return RunMatchCommand(args);
}
