// Positions of the move search tests that the threat tests do not use.
#pragma once

#include "threats/support/positions.h"

namespace positions {

// 'o' has a forced win by fours in each corner of the board: (8,4) closes a four
// across and lets (8,5) make two fours, across and down. No single stone of 'x'
// stops both, and 'x' has no threat of its own.
inline constexpr Picture TwoWinsByFours = {
    "",
    "........x",
    "........o",
    "........o",
    "...x.ooo.x",
    ".........ooox",
    "", "", "", "", "", "",
    "..........x",
    "..........o",
    "..........o",
    ".....x.ooo.x",
    "...........ooox",
};

// The upper win by fours of TwoWinsByFours, and the four-three of FourThree for
// 'x' at (9,12).
inline constexpr Picture FourThreeAgainstWinByFours = {
    "",
    "........x",
    "........o",
    "........o",
    "...x.ooo.x",
    ".........ooox",
    "", "", "", "", "", "",
    ".....oxxx",
    ".........x",
    ".........x",
};

// The same with the double three of DoubleThree at (9,12), a win that starts with
// a three.
inline constexpr Picture DoubleThreeAgainstWinByFours = {
    "",
    "........x",
    "........o",
    "........o",
    "...x.ooo.x",
    ".........ooox",
    "", "", "", "", "", "",
    ".......xx",
    ".........x",
    ".........x",
};

}  // namespace positions
