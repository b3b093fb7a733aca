// The Pascal run-time generator: state advanced first, then scaled into 0..n-1 by the
// high half of a 64-bit product, so a seed reproduces a run exactly.
#include "engine/random.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>

int32_t Random(TMirdoState& s, int32_t n) {
  s.randSeed = s.randSeed * 134775813u + 1u;
  if (n < 1) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(s.randSeed) * static_cast<uint32_t>(n)) >> 32);
}

uint32_t RunSeed() {
  if (const char* text = std::getenv("MIRDO_SEED"); text != nullptr && *text != '\0') {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno == 0 && *end == '\0') return static_cast<uint32_t>(value);
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(ms.count());
}
