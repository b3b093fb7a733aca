// Finding the program's files ("Plocha.dat", "Tah.dat", "LEARN.ini", "Mirdo.ob1",
// "Mirdo.ob2") in a folder without regard to the case of their names.
#pragma once

#include <filesystem>
#include <optional>

// The path of the entry of `dir` whose name equals `name` ignoring ASCII case,
// directories excepted; nothing when no entry matches. Where several names match,
// the most recently written file wins (the manager writes its files afresh for every
// move, so a stale copy under another case never hides them), then the exact name,
// then the first in byte order.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir,
                                                    const char* name);
