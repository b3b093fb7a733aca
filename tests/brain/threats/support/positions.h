// The positions the threat and move search tests share, as board pictures (row y
// is line y, column x is character x). 'x' attacks in all of them.
#pragma once

#include <initializer_list>

namespace positions {

using Picture = std::initializer_list<const char*>;

// A four-three at (9,9): the four across, closed by 'o' at (5,9), and the open
// three down. Blocking the four at (10,9) leaves the open four at (9,8) or (9,12).
inline constexpr Picture FourThree = {
    "", "", "", "", "", "", "", "", "",
    ".....oxxx",
    ".........x",
    ".........x",
};

// Two open threes at once at (9,9): the defender can stop only one.
inline constexpr Picture DoubleThree = {
    "", "", "", "", "", "", "", "", "",
    ".......xx",
    ".........x",
    ".........x",
};

// (9,9) makes an open three across with replies (8,9) and (12,9). A stone of 'o'
// on (12,9) makes an open three of 'o' down column 12: along that reply only a four
// or better may follow. After (9,9), (9,10) is such a four down column 9 (closed by
// (9,13)) that also makes an open three on the diagonal with (10,9) and (8,11):
// three, four, then the open four at (7,12).
inline constexpr Picture CounterNeedsFour = {
    "", "", "", "", "", "", "", "", "",
    "..........xx",
    "............o",
    "........xx..o",
    ".........x",
    ".........o",
};

// As CounterNeedsFour without (9,12): (9,10) is only a three now, which the
// counter-three on (12,9) does not let through.
inline constexpr Picture CounterNoFour = {
    "", "", "", "", "", "", "", "", "",
    "..........xx",
    "............o",
    "........xx..o",
    "",
    ".........o",
};

// As CounterNoFour without the counter-three: the three at (9,10) wins.
inline constexpr Picture NoCounterNoFour = {
    "", "", "", "", "", "", "", "", "",
    "..........xx",
    "",
    "........xx",
    "",
    ".........o",
};

}  // namespace positions
