// The runner's texts for people: the summary at the end, the progress line shown on a
// terminal, and the one line per finished game written when output is not a terminal.
#pragma once

#include <string>

#include "match/MatchSummary.h"

std::string SummaryText(const MatchSummary& summary);
// toPlay: games this run plays; seconds: since the start.
std::string ProgressLine(const MatchSummary& summary, int toPlay, double seconds);
std::string GameLine(const MatchSummary& summary, const GameOutcome& game);
