// Case-insensitive file lookup: the manager writes "plocha.dat" and "tah.dat" while
// the program asks for "Plocha.dat" and "Tah.dat"; on Linux these are different names.
#include "engine/file_lookup.h"

#include <string>
#include <system_error>
#include <tuple>

namespace {

unsigned char Lower(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir,
                                                    const char* name) {
  namespace fs = std::filesystem;
  const std::string wanted = name;
  std::optional<fs::path> found;
  // Rank of the best match so far: newer first, then the exact name, then byte order.
  fs::file_time_type foundTime{};
  bool foundExact = false;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    std::error_code statError;
    if (!SameIgnoringCase(entry, wanted) || it->is_directory(statError)) continue;
    const fs::file_time_type time = it->last_write_time(statError);
    const bool exact = entry == wanted;
    if (!found || std::tuple(time, exact) > std::tuple(foundTime, foundExact) ||
        (time == foundTime && exact == foundExact && entry < found->filename().string())) {
      found = it->path();
      foundTime = time;
      foundExact = exact;
    }
  }
  return found;
}
