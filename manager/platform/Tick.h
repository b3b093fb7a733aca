// Millisecond tick for the seats' clocks: a monotonic count kept in 32 bits, so
// differences between two ticks are taken modulo 2^32 like the clock fields expect.
#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, truncated to 32 bits.
std::uint32_t TickCount();
