// The run-time's pseudo-random generator: the classic 32-bit linear congruential
// generator of Pascal run-times, seeded from the clock or from MIRDO_SEED.
#pragma once

#include <cstdint>

#include "engine/U_MirdoTypes.h"

// Uniform integer 0..n-1 (0 when n < 1); advances s.randSeed first.
int32_t Random(TMirdoState& s, int32_t n);

// The seed of a seeding step: the number in the environment variable MIRDO_SEED
// when it holds one, else the millisecond clock.
uint32_t RunSeed();
