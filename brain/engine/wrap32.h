// Signed 32-bit arithmetic that wraps on overflow as the machine word would, for
// scores whose sums and products can leave the 32-bit range.
#pragma once

#include <cstdint>

inline int32_t AddWrap(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t MulWrap(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
