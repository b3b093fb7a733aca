// The whole of tolvarine-match behind its main: the command line, the merge, the checks
// before the first game, the match with Ctrl+C handling, and the summary at the end.
#pragma once

#include <string>
#include <vector>

// Exit status: 0 done, 2 bad command line / a player that cannot start / a file that
// cannot be read or written, 130 interrupted by Ctrl+C.
int RunMatchCommand(const std::vector<std::string>& args);

// Called before the QCoreApplication is made: every thread of the runner gets Qt's own
// poll-based event loop instead of glib's, which costs about half the processor time of
// a move with an engine (glib's locking and source bookkeeping on every turn of the loop;
// see docs/PERFORMANCE.md).
void ChooseMatchEventLoop();
