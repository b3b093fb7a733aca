// Scripted message boxes and temporary working folders for the manager's tests.
#include "common/TestEnvironment.h"

#include "platform/QuitRequest.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

ScriptedBoxes::ScriptedBoxes(Answer reply) : answer(std::move(reply)) {
  ResetQuitRequest();
  SetQuitHandler([] {});
  SetMessageAnswerer([this](const MessageRequest& request) {
    asked.push_back(request);
    if (answer) return answer(request);
    return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  });
}

ScriptedBoxes::~ScriptedBoxes() {
  SetMessageAnswerer({});
  SetQuitHandler({});
  ResetQuitRequest();
}

std::vector<std::string> ScriptedBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const MessageRequest& request : asked) texts.push_back(request.text);
  return texts;
}

MsgResult AnswerOk(const MessageRequest&) { return MsgResult::Ok; }

MsgResult AnswerYesOrOk(const MessageRequest& request) {
  return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
}

TempWorkDir::TempWorkDir() : m_previous(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvarine-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
  std::filesystem::current_path(m_path);
}

TempWorkDir::~TempWorkDir() {
  std::filesystem::current_path(m_previous);
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
