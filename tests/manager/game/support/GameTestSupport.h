// Helpers of the game window tests: message boxes answered by script, a working
// folder of one's own, a scripted automatic seat and clicks on board squares.
#pragma once

#include "game/CGameView.h"
#include "game/CPlayer.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Answers every box while it lives and keeps what was asked. By default OK boxes
// get OK and questions get No; `answer` may decide otherwise.
class ScriptedBoxes {
 public:
  ScriptedBoxes();
  ~ScriptedBoxes();
  std::vector<MessageRequest> asked;
  std::function<MsgResult(const MessageRequest&)> answer;
};

// Makes a fresh temporary folder the current directory; restores and removes it.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_previous;
  std::filesystem::path m_path;
};

// An automatic seat whose moves come from a function of the board; it notes how
// deep the stack is at each move it makes.
class ScriptedSeat : public CPlayer {
 public:
  using Chooser = std::function<bool(const CBoard& board, int side, int* x, int* y)>;
  ScriptedSeat(std::string name, Chooser chooser)
      : CPlayer(std::move(name)), m_chooser(std::move(chooser)) {}

  bool StartTurn(CBoard* board, int side) override;
  bool GetMove(int* x, int* y, int timeLimitSeconds) override;

  int moves = 0;
  // Lowest and highest stack address seen in GetMove.
  std::uintptr_t lowestStack = UINTPTR_MAX;
  std::uintptr_t highestStack = 0;

 private:
  Chooser m_chooser;
};

// The first empty square in reading order (row by row).
bool FirstEmptySquare(const CBoard& board, int side, int* x, int* y);

// A view shown on the offscreen screen, with the defaults of a New game.
void ShowView(CGameView& view);

// Clicks the middle of square (x, y) of the view's board window, as a person would.
void ClickSquare(CGameView& view, int x, int y);
// Clicks a pixel of the board window.
void ClickPixel(CGameView& view, int px, int py);

// The move list's lines, top to bottom.
std::vector<std::string> MoveListLines(CGameView& view);

// The panel text drawn at (x, y), or "" when none is drawn there.
std::string PanelTextAt(const CGameView& view, int x, int y);

// The whole content of a file.
std::string ReadFile(const std::filesystem::path& path);
