// Positions of the move search tests that the threat tests do not use.
#pragma once

#include "threats/support/positions.h"

namespace positions {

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

// A nearly full board with the two wins by fours of TwoWinsByFours for 'o' and ten
// empty squares: every one of the ten candidates of 'x' loses, and the candidate
// list ends after them.
inline constexpr Picture NearlyFullTwoWinsByFours = {
    "xoxoxoxoxoxoxoxoxoxo",
    "xoxoxoxoxoxoxoxoxoxo",
    "oxoxoxoxoxoxoxoxoxox",
    "oxoxoxoxoxoxoxoxoxox",
    "xoxx.ooo.xxoxoxoxoxo",
    "xoxoxox..oooxoxoxoxo",
    "oxoxoxox.xoxoxoxoxox",
    "oxoxoxoxoxoxoxoxoxox",
    "xoxoxoxoxoxoxoxoxoxo",
    "xoxoxoxoxoxoxoxoxoxo",
    "oxoxoxoxoxoxoxoxoxox",
    "oxoxoxoxoxoxoxoxoxox",
    "xoxoxoxoxoxoxoxoxoxo",
    "xoxoxoxoxoxoxoxoxoxo",
    "oxoxoxoxoxoxoxoxoxox",
    "oxoxoxoxoxoxoxoxoxox",
    "xoxoxoxx.ooo.xxoxoxo",
    "xoxoxoxoxox..oooxoxo",
    "oxoxoxoxoxox.xoxoxox",
    "oxoxoxoxoxoxoxoxoxox",
};

// A late game position from a game mirdo played against itself, 'x' to move. A
// three-led sequence of 'x' is refuted by a four-led win of 'o'; the deeper searches
// then build the sequences of 'o', and the one found from (9,17), verified as a
// stone of 'x', is played.
inline constexpr Picture LateGameOpponentsSequence = {
    "", "", "", "", "", "",
    "...........o........",
    "........o.xxxo......",
    ".......x.oox.x......",
    ".......xoxxxox......",
    "........ooxo.o......",
    ".......oxooo.xo.....",
    "........xoxo.x......",
    "......xoxxxox.......",
    "........xo.xo.......",
    "........oox.........",
    ".........o..........",
};

// An opening with twelve stones, 'x' to move, from a game mirdo played against
// itself. 'x' finds a three-led sequence from (12,10); after that stone 'o' has a
// win that starts with a four (from (8,8)) which the tree search finds at depth 10
// and not at depth 9.
inline constexpr Picture OpeningRefutedAtTreeDepthTen = {
    "", "", "", "", "", "", "", "", "",
    "........ox.x",
    "........oxo",
    "........oo.x",
    "........x.xo",
};

}  // namespace positions
