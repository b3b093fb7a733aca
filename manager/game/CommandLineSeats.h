// The seats and the series the command line names, made for the game window.
#pragma once

#include "game/CommandLine.h"

#include <memory>

class CGameView;
class CPlayer;

// The seat of one SEAT (each AI seat with the interface of its own folder; an engine
// is told game_type from its opponent's SEAT).
std::unique_ptr<CPlayer> CreateCommandLineSeat(const SeatArg& seat, const SeatArg& opponent);

// Starts the series of the command line in the view; false when it did not start.
bool StartCommandLineSeries(CGameView& view, const CommandLine& line);
