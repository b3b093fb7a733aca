// Command streams for the fuzz-style tests: well-formed games of the protocol, and
// mutations of them (lines dropped, doubled, swapped or cut, bytes changed, junk and
// huge numbers put in), drawn from a seeded generator so that every run is the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// One of a few scripted games (BEGIN or TURN play, BOARD positions, takebacks,
// INFO, ABOUT, RESTART), chosen by the generator, as lines without line ends.
std::vector<std::string> ValidStream(std::mt19937& rng);

// The lines mutated a few times and joined with LF, CR LF or nothing at the end.
std::string MutatedStream(std::mt19937& rng);

// Whether an answer line is one the protocol allows: OK, a square, the ABOUT line,
// or a line starting with ERROR, UNKNOWN or MESSAGE.
bool IsProtocolAnswer(const std::string& line);
