// Creates the seat object of a kind chosen in the New game dialog or on the command
// line; the window's engine seats are made here, whichever of the two named them.
#pragma once

#include "core/CPlayer.h"

#include <memory>
#include <string>

struct NewGameSettings;

// The seat for kind (PlayerKind; anything else is a person). An AI seat of the engine
// interface runs program (raw bytes; empty: "engines/<name>") and is told game_type
// from opponentKind.
std::unique_ptr<CPlayer> CreateSeat(int kind, const std::string& name, int aiInterface,
                                    const std::string& program = {}, int opponentKind = PLAYER_HUMAN);

// The two seats of the New game settings.
std::unique_ptr<CPlayer> CreateFirstSeat(const NewGameSettings& settings);
std::unique_ptr<CPlayer> CreateSecondSeat(const NewGameSettings& settings);

// The window's seat for the engine at path (raw bytes): its standard error goes to the
// play folder's "engines/<name>.stderr.log" ("engines" made when missing), game_type is
// 0 against a person or a network peer and 1 otherwise, and the name of its ABOUT
// answer replaces name. It is started at once, so that the name comes early.
std::unique_ptr<CPlayer> CreateWindowEngineSeat(const std::string& path, const std::string& name,
                                                int opponentKind);
