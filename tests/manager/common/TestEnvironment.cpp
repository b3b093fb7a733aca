// Scripted message boxes and temporary working folders for the manager's tests.
#include "common/TestEnvironment.h"

#include "platform/QuitRequest.h"

#include <QDeadlineTimer>
#include <QTest>

#include <stdlib.h>

#include <chrono>
#include <thread>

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

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(5);
  }
  return true;
}

namespace {

bool ProcessGone(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  const std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

}  // namespace

bool ProcessEnded(long pid) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (ProcessGone(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
