// The whole of tolvarine-match behind its main: the command line, the merge, the checks
// before the first game, the match with Ctrl+C handling, and the summary at the end.
#pragma once

#include <string>
#include <vector>

// Exit status: 0 done, 2 bad command line / a player that cannot start / a file that
// cannot be read or written, 130 interrupted by Ctrl+C.
int RunMatchCommand(const std::vector<std::string>& args);

// Called before the QCoreApplication is made: the main thread gets the epoll event loop
// the runner's workers run on (platform/EpollEventDispatcher; MatchRunner gives it to
// each worker), and any other thread Qt's own poll-based loop rather than glib's, whose
// locking and source bookkeeping on every turn of the loop cost about half the processor
// time of a move with an engine (see docs/PERFORMANCE.md).
void ChooseMatchEventLoop();
