// The eight symmetries of the square that the opening book matches positions under,
// and their inverses. Each acts on a column x, a row y and the frame's extents w, h.
#pragma once

#include <array>
#include <cstdint>

using TSymmetryProc = void (*)(std::int8_t& x, std::int8_t& y, std::int8_t& w, std::int8_t& h);

// Indexed 1..8 as the book numbers them; entry 0 is the identity and is never used.
extern const std::array<TSymmetryProc, 9> Symmetry;
extern const std::array<TSymmetryProc, 9> InverseSymmetry;
