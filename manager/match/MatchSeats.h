// The seats of a match, made from the players' specs: one call into the seat class of
// each kind. Every program instance gets a working folder of its own.
#pragma once

#include <memory>
#include <string>

#include "core/CPlayer.h"
#include "match/MatchOptions.h"

// A new seat for spec whose program works in folder (an existing, empty folder); null
// with a reason when the kind cannot be made.
std::unique_ptr<CPlayer> MakeMatchSeat(const PlayerSpec& spec, const std::string& folder,
                                       std::string* error);

// Checked once before any game: the program of spec can be started at all (an engine
// is started and must take a game of boardSize within its start time). False with a
// message for the user.
bool CheckPlayerCanStart(const PlayerSpec& spec, int boardSize, int turnMs,
                         std::string* error);

// Gives a computer seat the random source of the game; other seats are left alone.
void SeedSeat(CPlayer* seat, std::uint64_t seed);
