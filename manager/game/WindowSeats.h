// The window's seats: each made by the one seat factory (seats/SeatFactory) from the
// SeatChoice of the New game dialog, the command line or "Pokračovat odsud", with the
// window's names and engine settings; the network peer, a seat of the window alone, is
// made here.
#pragma once

#include "core/CPlayer.h"
#include "core/NewGameSettings.h"
#include "seats/SeatChoice.h"

#include <memory>
#include <string>

// The name of seat index (0 the first, 1 the second) when its choice gives none: a
// person's or a peer's "Hráč1" / "Hráč2", the computer's "CPU", the program's file name.
std::string WindowSeatName(const SeatChoice& seat, int index);

// The seat index (0 the first, 1 the second) of settings as the window plays it: an
// engine's standard error goes to the play folder's "engines/<file>.stderr.log"
// ("engines" made when missing), its game_type is 0 against a person or a network peer
// and 1 otherwise, it is told the settings' rule, it is started at once and, unless the
// choice names it, takes the name of its ABOUT answer.
std::unique_ptr<CPlayer> MakeWindowSeat(const NewGameSettings& settings, int index);

// How a saved game's header names the seat's kind: its text, without a person's or a
// peer's name (which the header's name line holds).
std::string RecordedKind(const SeatChoice& seat);
