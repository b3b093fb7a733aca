// The AI programs a user can pick: the executable regular files of the interface's
// folder below the current directory ("ai" for interface 0, "brains" for interface 1),
// and the board size each interface plays on. The AI seat runs its program from there.
#pragma once

#include <string>
#include <vector>

// Folder of the AI programs of an AIInterface value ("brains" for "Dravelin", else "ai").
const char* AIProgramFolder(int aiInterface);

// Board width and height the AI programs of that interface work with.
int AIBoardSize(int aiInterface);

// File names (without the folder) of the executable regular files in `folder`, sorted
// by name; empty when the folder does not exist.
std::vector<std::string> ListAIPrograms(const std::string& folder);
