// The seats of a match, made from the players' seats by the one seat factory
// (seats/SeatFactory). Every program instance gets a working folder of its own.
#pragma once

#include <memory>
#include <string>

#include "core/CPlayer.h"
#include "match/MatchOptions.h"

// A new seat for player of the match of options (an engine is told its rule) whose
// program works in folder (an existing, empty folder); null with a reason when the kind
// cannot be made.
std::unique_ptr<CPlayer> MakeMatchSeat(const MatchPlayer& player, const MatchOptions& options,
                                       const std::string& folder, std::string* error);

// Checked once before any game: the program of player can be started at all (the seats'
// one program check; an engine is started and must take a game of the options' board
// within its start time, and its rule: see CheckEngineStarts). False with a message for
// the user.
bool CheckPlayerCanStart(const MatchPlayer& player, const MatchOptions& options,
                         std::string* error);

// Gives a computer seat the random source of the game; other seats are left alone.
void SeedSeat(CPlayer* seat, std::uint64_t seed);
