// The AI seat running real programs in a temporary play folder: the real mirdo, and a
// scripted stand-in for answers, time-outs, lost files and the second interface.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ai/CAIPlayer.h"
#include "ai/ExchangeFiles.h"
#include "core/CBoard.h"
#include "common/TestEnvironment.h"
#include "platform/QuitRequest.h"

namespace {

void WriteFile(const char* name, const std::string& data) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << data;
}

// A process has ended when it is gone or only waits to be reaped.
bool ProcessGone(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  const std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

// A killed process dies once the system schedules it, which on a busy machine can be
// a moment after the kill returns; one that was never killed sleeps on for good.
bool ProcessEnded(long pid) {
  for (int tries = 0; tries < 500; ++tries) {
    if (ProcessGone(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Every case runs in a fresh play folder that is the current directory, with "ai" and
// "brains" below it; message boxes and the quit request are recorded, never shown.
class AISeat : public ::testing::Test {
 protected:
  TempWorkDir m_dir;  // first: the current directory before anything else
  ScriptedBoxes m_boxes{AnswerOk};

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath("ai"));
    ASSERT_TRUE(QDir().mkpath("brains"));
  }

  static void Install(const char* source, const QString& folder, const QString& name) {
    const QString target = folder + '/' + name;
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(source), target)) << target.toStdString();
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  static void Script(const std::string& script, const std::string& answer = {}) {
    WriteFile("script.txt", script);
    WriteFile("answer.txt", answer);
  }
  // One turn as the game flow plays it: StartTurn, then GetMove.
  bool Turn(CAIPlayer& seat, int side, int timeLimit = NO_TIME_LIMIT) {
    EXPECT_TRUE(seat.StartTurn(&board, side));
    return seat.GetMove(&x, &y, timeLimit);
  }
  void ExpectOneMessage(const char* text, const char* caption) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, text);
    EXPECT_EQ(messages[0].caption, caption);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
  }

  CBoard board;
  std::vector<MessageRequest>& messages = m_boxes.asked;
  int x = -1;
  int y = -1;

};

TEST_F(AISeat, RealMirdoAnswersWithAnEmptySquare) {
  Install(MIRDO_PATH, "ai", "mirdo");
  for (auto [sx, sy, side] : {std::tuple{9, 9, SIDE_X}, {10, 10, SIDE_O}, {10, 9, SIDE_X}}) {
    ASSERT_TRUE(board.PlaceStone(sx, sy, side));
  }
  CAIPlayer seat("mirdo", AI_INTERFACE_GOMOKU_CUP);
  ASSERT_FALSE(Turn(seat, SIDE_O, 60));
  EXPECT_TRUE(board.PlaceStone(x, y, SIDE_O)) << x << "," << y;
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(IsQuitRequested());
  // The answer line replaced the request byte.
  EXPECT_EQ(ReadFile(TAH_FILE), std::to_string(x) + ',' + std::to_string(y) + "\r\n");
}

TEST_F(AISeat, StartTurnWritesTheBoardAndTheRequest) {
  ASSERT_TRUE(board.PlaceStone(3, 0, SIDE_X));
  CAIPlayer seat("any", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_TRUE(seat.StartTurn(&board, SIDE_O));
  const std::string plocha = ReadFile(PLOCHA_FILE);
  ASSERT_EQ(plocha.size(), 440u);
  EXPECT_EQ(plocha.substr(0, 22), "---x" + std::string(16, '-') + "\r\n");
  EXPECT_EQ(ReadFile(TAH_FILE), "o");
  EXPECT_FALSE(QFile::exists(POLE_FILE));
}

TEST_F(AISeat, SecondInterfaceWritesOnlyTheBinaryBoard) {
  board.SetSize(19, 19);
  ASSERT_TRUE(board.PlaceStone(1, 1, SIDE_O));
  CAIPlayer seat("any", AI_INTERFACE_DRAVELIN);
  EXPECT_TRUE(seat.StartTurn(&board, SIDE_X));
  std::string expected(361, '\0');
  expected[19 + 1] = SIDE_O;
  EXPECT_EQ(ReadFile(POLE_FILE), expected);
  EXPECT_FALSE(QFile::exists(TAH_FILE));
  EXPECT_FALSE(QFile::exists(PLOCHA_FILE));
}

struct WriteFailure {
  const char* blocked;  // made a folder, so it cannot be created as a file
  int aiInterface;
  const char* text;
  const char* caption;
};

TEST_F(AISeat, FilesThatCannotBeCreatedEndTheManager) {
  const WriteFailure cases[] = {
      {PLOCHA_FILE, AI_INTERFACE_GOMOKU_CUP, "Chyba pri pristupu na disk", APP_TITLE},
      {TAH_FILE, AI_INTERFACE_GOMOKU_CUP, "Nemuzu otevrit soubor tah.dat", "cbyba"},
      {POLE_FILE, AI_INTERFACE_DRAVELIN, "Chyba pri pristupu na disk", APP_TITLE},
  };
  for (const WriteFailure& c : cases) {
    SCOPED_TRACE(c.blocked);
    ASSERT_TRUE(QDir().mkdir(c.blocked));
    messages.clear();
    ResetQuitRequest();
    CAIPlayer seat("any", c.aiInterface);
    EXPECT_FALSE(seat.StartTurn(&board, SIDE_X));
    ExpectOneMessage(c.text, c.caption);
    EXPECT_TRUE(IsQuitRequested());
    ASSERT_TRUE(QDir().rmdir(c.blocked));
  }
}

struct AnswerCase {
  const char* name;
  const char* answer;
  bool readable;  // else "Chyba pri cteni tah.dat" and the seat fails
  int x, y;
  bool boardTakes;  // a refused square fails the seat in the game flow
};

class AISeatAnswer : public AISeat, public ::testing::WithParamInterface<AnswerCase> {};

// The board holds X at (0, 0); the seat plays O.
TEST_P(AISeatAnswer, IsHandedOnOrFailsTheSeat) {
  const AnswerCase& c = GetParam();
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  ASSERT_TRUE(board.PlaceStone(0, 0, SIDE_X));
  Script("copy", c.answer);
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_EQ(Turn(seat, SIDE_O, 20), !c.readable);
  EXPECT_FALSE(IsQuitRequested());
  if (!c.readable) {
    ExpectOneMessage("Chyba pri cteni tah.dat", "cbyba");
    return;
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
  EXPECT_EQ(board.PlaceStone(x, y, SIDE_O), c.boardTakes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AISeatAnswer,
    ::testing::Values(AnswerCase{"good", "9,3\r\n", true, 9, 3, true},
                      AnswerCase{"taken_square", "0,0\r\n", true, 0, 0, false},
                      AnswerCase{"off_the_right_edge", "20,5\r\n", true, 20, 5, false},
                      AnswerCase{"negative_row", "5,-1\r\n", true, 5, -1, false},
                      AnswerCase{"blank_before_comma", "9 ,3\r\n", true, 9, AI_NO_ANSWER, false},
                      AnswerCase{"garbage", "abc\r\n", false, 0, 0, false},
                      AnswerCase{"empty", "", false, 0, 0, false},
                      AnswerCase{"both_markers", "666,666\r\n", false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AISeat, ExitStatusOfTheProgramIsNotLookedAt) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Script("copy 3", "9,3\r\n");
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  ASSERT_FALSE(Turn(seat, SIDE_X));
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 3);
}

TEST_F(AISeat, UnreadableRequestLeftInPlaceFailsWithTheReadingError) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Script("unknown");  // the stand-in does nothing: "tah.dat" still holds 'x'
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_TRUE(Turn(seat, SIDE_X));
  ExpectOneMessage("Chyba pri cteni tah.dat", "cbyba");
}

// No shell reads the name: blanks, ';', '&', '$(...)' and quotes are part of a file name.
TEST_F(AISeat, ProgramNameWithShellCharactersRunsAsThatProgramOnly) {
  const QString name = QString::fromUtf8("my ai; touch pwned & $(touch pwned2) 'q\" `touch pwned3`");
  Install(SCRIPTED_AI_PATH, "ai", name);
  Script("copy", "9,3\r\n");
  CAIPlayer seat(name.toStdString(), AI_INTERFACE_GOMOKU_CUP);
  ASSERT_FALSE(Turn(seat, SIDE_X));
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(ReadFile("args.txt"), "");  // run without arguments
  for (const char* f : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(QFile::exists(f)) << f;
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the hourglass is gone again
}

TEST_F(AISeat, TimeOutEndsTheProgramAndTheChildItStarted) {
  Install(SCRIPTED_AI_PATH, "ai", "sleeper");
  Script("sleep");
  CAIPlayer seat("sleeper", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_TRUE(Turn(seat, SIDE_X, 1));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(IsQuitRequested());
  std::istringstream pids(ReadFile("pids.txt"));
  long program = 0;
  long child = 0;
  ASSERT_TRUE(pids >> program >> child);
  EXPECT_TRUE(ProcessEnded(program));
  EXPECT_TRUE(ProcessEnded(child));
  if (!ProcessGone(child)) ::kill(static_cast<pid_t>(child), SIGKILL);
}

TEST_F(AISeat, ZeroTimeLimitFailsAProgramStillRunning) {
  Install(SCRIPTED_AI_PATH, "ai", "sleeper");
  Script("sleep");
  CAIPlayer seat("sleeper", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_TRUE(Turn(seat, SIDE_X, 0));
  EXPECT_TRUE(messages.empty());
}

TEST_F(AISeat, ProgramThatCannotBeStartedEndsTheManager) {
  WriteFile("ai/not-a-program", "just text");  // no execute permission
  for (const char* name : {"missing", "not-a-program"}) {
    SCOPED_TRACE(name);
    messages.clear();
    ResetQuitRequest();
    CAIPlayer seat(name, AI_INTERFACE_GOMOKU_CUP);
    EXPECT_TRUE(Turn(seat, SIDE_X));
    ExpectOneMessage("Nemuzu spustit soubor s ai", "cbyba");
    EXPECT_TRUE(IsQuitRequested());
  }
}

TEST_F(AISeat, AnswerFileGoneEndsTheManager) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  Script("remove");
  const WriteFailure cases[] = {
      {TAH_FILE, AI_INTERFACE_GOMOKU_CUP, "Nemuzu otevrit soubor tah.dat", "cbyba"},
      {POLE_FILE, AI_INTERFACE_DRAVELIN, "Nemuzu otevrit pole.dat", "Chyba"},
  };
  for (const WriteFailure& c : cases) {
    SCOPED_TRACE(c.blocked);
    messages.clear();
    ResetQuitRequest();
    CAIPlayer seat("scripted", c.aiInterface);
    EXPECT_TRUE(Turn(seat, SIDE_X));
    ExpectOneMessage(c.text, c.caption);
    EXPECT_TRUE(IsQuitRequested());
  }
}

TEST_F(AISeat, SecondInterfaceTakesTheChangedSquareOfTheLowerRow) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  Script("pole");
  for (int side : {SIDE_X, SIDE_O}) {
    SCOPED_TRACE(side);
    CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
    ASSERT_FALSE(Turn(seat, side));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 11);
    // The side went as the program's one argument, and it wrote that code.
    EXPECT_EQ(ReadFile("args.txt"), std::to_string(side) + "\n");
    EXPECT_EQ(ReadFile(POLE_FILE)[11 * 19 + 7], side);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(AISeat, SecondInterfaceFailsWithoutANewStone) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
  Script("copy");  // leaves "pole.dat" as the manager wrote it
  EXPECT_TRUE(Turn(seat, SIDE_O));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(IsQuitRequested());
}

TEST_F(AISeat, SecondInterfaceHandsOnAStoneOverAnother) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  ASSERT_TRUE(board.PlaceStone(7, 11, SIDE_X));
  CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
  Script("pole");  // overwrites X's stone at (7, 11)
  ASSERT_FALSE(Turn(seat, SIDE_O));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 11);
  EXPECT_FALSE(board.PlaceStone(x, y, SIDE_O));
}

}  // namespace
