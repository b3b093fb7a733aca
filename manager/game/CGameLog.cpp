// Game log file (see CGameLog.h).
#include "game/CGameLog.h"

#include <cerrno>
#include <cstring>

std::string CGameLog::SafeNamePart(const std::string& name) {
  std::string safe = name;
  for (char& c : safe) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
  }
  return safe;
}

std::string CGameLog::FileNameFor(const std::string& firstName, const std::string& secondName,
                                  int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return SafeNamePart(firstName) + "_vs_" + SafeNamePart(secondName) + "_" + digits + ".txt";
}

// Exclusive creation ("x") makes the existence test and the creation one step: a
// name taken in between, or a link lying in wait under the name, is skipped rather
// than written through. Close-on-exec ("e"): the AI programs started while the log
// is open must not inherit it.
bool CGameLog::OpenFree(const std::string& firstName, const std::string& secondName) {
  Close();
  for (int number = 0; number >= 0; ++number) {
    const std::string name = FileNameFor(firstName, secondName, number);
    std::FILE* file = std::fopen(name.c_str(), "wbxe");
    if (file != nullptr) {
      m_pFile = file;
      m_strFileName = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void CGameLog::WriteLine(const std::string& line) {
  if (m_pFile == nullptr) return;
  std::fputs(line.c_str(), m_pFile);
  std::fputs(" \r\n", m_pFile);
  std::fflush(m_pFile);  // the file is readable line by line while the series runs
}

void CGameLog::Close() {
  if (m_pFile == nullptr) return;
  std::fclose(m_pFile);
  m_pFile = nullptr;
}
