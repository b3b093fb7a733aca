// The symmetry tables, composed from four primitives on (x, y, w, h); in a composed
// entry the second primitive works on the values the first one left.
#include "book/symmetries.h"

#include <utility>

namespace {

using std::int8_t;

// Sums of 8-bit values wrap back into 8 bits, as the stored fields do.
int8_t Narrow(int v) { return static_cast<int8_t>(v); }

void Identity(int8_t&, int8_t&, int8_t&, int8_t&) {}

void Mirror(int8_t& x, int8_t&, int8_t& w, int8_t&) { x = Narrow(w - x); }

void QuarterTurn(int8_t& x, int8_t& y, int8_t& w, int8_t& h) {
  const int8_t nx = Narrow(h - y);
  y = x;
  x = nx;
  std::swap(w, h);
}

void QuarterTurnBack(int8_t& x, int8_t& y, int8_t& w, int8_t& h) {
  const int8_t ny = Narrow(w - x);
  x = y;
  y = ny;
  std::swap(w, h);
}

void HalfTurn(int8_t& x, int8_t& y, int8_t& w, int8_t& h) {
  x = Narrow(w - x);
  y = Narrow(h - y);
}

template <TSymmetryProc First, TSymmetryProc Second>
void Then(int8_t& x, int8_t& y, int8_t& w, int8_t& h) {
  First(x, y, w, h);
  Second(x, y, w, h);
}

}  // namespace

const std::array<TSymmetryProc, 9> Symmetry = {
    Identity,     Identity,  Mirror, QuarterTurn, Then<Mirror, QuarterTurn>,
    HalfTurn,     Then<Mirror, HalfTurn>, QuarterTurnBack, Then<Mirror, QuarterTurnBack>};

const std::array<TSymmetryProc, 9> InverseSymmetry = {
    Identity,     Identity,  Mirror, QuarterTurnBack, Then<QuarterTurnBack, Mirror>,
    HalfTurn,     Then<HalfTurn, Mirror>, QuarterTurn, Then<QuarterTurn, Mirror>};
