// Creates the seat object of a kind chosen in the New game dialog.
#pragma once

#include "core/CPlayer.h"

#include <memory>
#include <string>

// The seat for kind (PlayerKind; anything else is a person).
std::unique_ptr<CPlayer> CreateSeat(int kind, const std::string& name, int aiInterface);
