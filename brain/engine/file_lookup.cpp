// Case-insensitive file lookup: the manager writes "plocha.dat" and "tah.dat" while
// the program asks for "Plocha.dat" and "Tah.dat"; on Linux these are different names.
#include "engine/file_lookup.h"

#include <string>
#include <system_error>

namespace {

bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    const unsigned char ca = static_cast<unsigned char>(a[i]);
    const unsigned char cb = static_cast<unsigned char>(b[i]);
    const unsigned char la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
    const unsigned char lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
    if (la != lb) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir,
                                                    const char* name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exact = dir / name;
  if (fs::exists(exact, ec) && !fs::is_directory(exact, ec)) return exact;

  std::optional<fs::path> found;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!SameIgnoringCase(entry, name) || it->is_directory(ec)) continue;
    if (!found || entry < found->filename().string()) found = it->path();
  }
  return found;
}
