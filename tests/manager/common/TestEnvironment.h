// What every manager test that touches the platform needs: message boxes answered by
// script (never shown) with the quit request recorded, and a fresh working folder of
// its own as the current directory.
#pragma once

#include "platform/MessageBox.h"
#include "shared/process_state.h"
#include "shared/temp_folder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Answers every box while it lives and keeps what was asked. By default OK boxes
// get OK and questions get No; `answer` may decide otherwise. The quit request is
// reset and its handler does nothing.
class ScriptedBoxes {
 public:
  using Answer = std::function<MsgResult(const MessageRequest&)>;
  explicit ScriptedBoxes(Answer reply = {});
  ~ScriptedBoxes();
  ScriptedBoxes(const ScriptedBoxes&) = delete;
  ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

  // The texts of the boxes asked so far, in order.
  std::vector<std::string> Texts() const;

  std::vector<MessageRequest> asked;
  Answer answer;
};

// Answers that tests give to every box.
MsgResult AnswerOk(const MessageRequest&);
MsgResult AnswerYesOrOk(const MessageRequest& request);

// Makes a fresh temporary folder the current directory; restores and removes it.
class TempWorkDir {
 public:
  const std::filesystem::path& Path() const { return m_folder.path(); }

 private:
  TempFolder m_folder;
  WorkingFolder m_working{m_folder.path()};
};

// The whole content of a file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);

// Runs the event loop until done() holds or timeoutMs have passed; true when it holds.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 60000);
// Runs the event loop until done() holds, however long that takes while progress()
// keeps changing (moves keep coming); false when it stood still for stallMs.
bool WaitWhileProgressing(const std::function<bool()>& done, const std::function<long()>& progress,
                          int stallMs = 60000);

