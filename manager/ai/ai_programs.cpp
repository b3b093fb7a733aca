// Listing the AI programs of an interface's folder.
#include "ai/ai_programs.h"

#include "ai/CAIPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

const char* AIProgramFolder(int aiInterface) {
  if (aiInterface == AI_INTERFACE_ENGINE) return "engines";
  return aiInterface == AI_INTERFACE_DRAVELIN ? "brains" : "ai";
}

int AIBoardSize(int aiInterface) { return aiInterface == AI_INTERFACE_DRAVELIN ? 19 : 20; }

bool AIBoardSizeChosen(int aiInterface) { return aiInterface == AI_INTERFACE_ENGINE; }

std::vector<std::string> ListAIPrograms(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Programs carry no extension here: an executable regular file (or a link to one)
    // is a program; access() asks for this user's right to run it.
    // The engines' own logs lie beside them; one made executable is still no program.
    const std::string name = it->path().filename().string();
    const bool ownLog = name.size() > 11 && name.compare(name.size() - 11, 11, ".stderr.log") == 0;
    if (!ownLog && it->is_regular_file(error) && ::access(it->path().c_str(), X_OK) == 0)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
