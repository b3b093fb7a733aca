// The rules a game can be played by, as the command lines, the records, the summaries
// and the engines name them. Qt-free and free of the board, so that the record format
// (game_records) reads and writes a rule without the judge.
//  - freestyle: five or more in an unbroken line win (INFO rule 0);
//  - standard: exactly five win, for both sides; six or more are no win (INFO rule 1);
//  - renju: Black, the side that moves first, wins with exactly five and may not make an
//    overline, a double four or a double three; White wins with five or more (INFO rule 4).
#pragma once

#include <string>
#include <string_view>

enum class RuleKind { Freestyle, Standard, Renju };

// The board of standard and renju unless another is chosen: those games are played on
// 15 x 15 (any size stays allowed).
inline constexpr int kExactFiveBoardSize = 15;

// "freestyle", "standard", "renju".
const char* RuleName(RuleKind rule);
// The rule of a name; false for an unknown one.
bool RuleFromName(std::string_view name, RuleKind* rule);
// "freestyle, standard or renju": the names a command line or a file may give.
std::string RuleNameList();
// The code engines are told in INFO rule: 0, 1 or 4.
int RuleInfoCode(RuleKind rule);
