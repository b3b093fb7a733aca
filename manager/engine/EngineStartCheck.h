// The check made once before a series with an engine: the engine is started, asked to
// start a game on the series' board (and told the rule), and ended again, so that an
// engine that cannot play at all is told to the user before any game instead of losing
// every game.
#pragma once

#include <QString>

#include <string>

// Starts the engine at path, sends START (or RECTSTART) for a width x height board and
// waits at most waitMs for OK, in an event loop of its own. For a rule other than five
// or more (the protocol's INFO rule code, not 0) it then sends INFO rule and ABOUT and
// waits as long for the ABOUT answer: an ERROR before it refuses the rule, and a MESSAGE
// before it says the engine plays on by a rule of its own (INFO has no answer, so an
// engine that plays the rule says nothing), which refuses it too unless
// allowRuleMismatch. False with the reason when the engine cannot start, answers
// anything but OK, refuses the rule or plays another, or does not answer in time. The
// engine and every process it started are ended before this returns.
bool CheckEngineStarts(const QString& path, int width, int height, int rule,
                       bool allowRuleMismatch, int waitMs, std::string* error);
