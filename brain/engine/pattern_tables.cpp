// The per-run table set-up: the tables themselves are compile-time constants, so
// what is left is the learning-mode check.
#include "engine/pattern_tables.h"

#include "engine/file_lookup.h"

void SetUpTables(TMirdoState& s, const std::filesystem::path& dir) {
  s.learningMode = FindFileNoCase(dir, "LEARN.ini").has_value();
}
