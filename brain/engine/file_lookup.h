// Finding the program's files ("Plocha.dat", "Tah.dat", "LEARN.ini", "Mirdo.ob1",
// "Mirdo.ob2") in a folder without regard to the case of their names.
#pragma once

#include <filesystem>
#include <optional>

// The path of the entry of `dir` whose name equals `name` ignoring ASCII case,
// directories excepted. The exact name wins when it exists; among several other
// matches the first in byte order wins. Nothing when no entry matches.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir,
                                                    const char* name);
