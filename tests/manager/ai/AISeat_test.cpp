// The AI seat running real programs in a temporary play folder: the real mirdo, and a
// scripted stand-in for answers, time-outs, crashes, lost files, links and the second
// interface. Every turn is answered from the event loop; nothing ends the manager.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/CAIPlayer.h"
#include "ai/ExchangeFiles.h"
#include "common/TestEnvironment.h"
#include "core/CBoard.h"
#include "match/MatchSeats.h"
#include "platform/ChildProcess.h"
#include "platform/QuitRequest.h"
#include "referee/FailureText.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const char* name, const std::string& data) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << data;
}

// What a seat reported for one turn.
struct TurnResult : ISeatEvents {
  void OnSeatMove(CPlayer&, int ax, int ay) override {
    ++events;
    moved = true;
    x = ax;
    y = ay;
  }
  void OnSeatFailed(CPlayer&, const SeatFailure& f) override {
    ++events;
    failure = f;
  }
  void OnSeatMessage(CPlayer&, const std::string&) override {}
  int events = 0;
  bool moved = false;
  int x = -1;
  int y = -1;
  SeatFailure failure;
};

// The pids the stand-in wrote: the program and the child that left its group.
struct Pids {
  long program = 0;
  long child = 0;
};

Pids ReadPids() {
  Pids pids;
  std::istringstream(ReadFile("pids.txt")) >> pids.program >> pids.child;
  return pids;
}

// Every case runs in a fresh play folder that is the current directory, with "ai" and
// "brains" below it; message boxes and the quit request are recorded, never shown.
class AISeat : public ::testing::Test {
 protected:
  TempWorkDir m_dir;  // first: the current directory before anything else
  ScriptedBoxes m_boxes{AnswerOk};

  void SetUp() override {
    BecomeChildSubreaper();
    ASSERT_TRUE(QDir().mkpath("ai"));
    ASSERT_TRUE(QDir().mkpath("brains"));
  }
  void TearDown() override {
    // No box is ever shown by the seat, and nothing asks the manager to quit.
    EXPECT_TRUE(m_boxes.asked.empty());
    EXPECT_FALSE(IsQuitRequested());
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
  // One turn as the game flow plays it: StartTurn returns at once, the answer comes
  // from the event loop, exactly once.
  TurnResult Turn(CAIPlayer& seat, int side, int limitMs = NO_TIME_LIMIT) {
    TurnResult result;
    seat.SetEvents(&result);
    seat.StartTurn(board, side, TurnLimits{limitMs});
    EXPECT_EQ(result.events, 0);
    EXPECT_TRUE(WaitUntil([&] { return result.events > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(result.events, 1);
    seat.SetEvents(nullptr);
    return result;
  }

  CBoard board;
};

TEST_F(AISeat, RealMirdoAnswersWithAnEmptySquare) {
  Install(MIRDO_PATH, "ai", "mirdo");
  for (auto [sx, sy, side] : {std::tuple{9, 9, SIDE_X}, {10, 10, SIDE_O}, {10, 9, SIDE_X}}) {
    ASSERT_TRUE(board.PlaceStone(sx, sy, side));
  }
  CAIPlayer seat("mirdo", AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_O, 60000);
  ASSERT_TRUE(r.moved) << r.failure.detail;
  EXPECT_TRUE(board.PlaceStone(r.x, r.y, SIDE_O)) << r.x << "," << r.y;
  // The answer line replaced the request byte.
  EXPECT_EQ(ReadFile(TAH_FILE), std::to_string(r.x) + ',' + std::to_string(r.y) + "\r\n");
}

TEST_F(AISeat, StartTurnWritesTheBoardAndTheRequest) {
  ASSERT_TRUE(board.PlaceStone(3, 0, SIDE_X));
  CAIPlayer seat("any", AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_O);  // "any" is not there: it cannot start
  EXPECT_EQ(r.failure.fault, SeatFault::CannotStart);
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
  Turn(seat, SIDE_X);
  std::string expected(361, '\0');
  expected[19 + 1] = SIDE_O;
  EXPECT_EQ(ReadFile(POLE_FILE), expected);
  EXPECT_FALSE(QFile::exists(TAH_FILE));
  EXPECT_FALSE(QFile::exists(PLOCHA_FILE));
}

// What an AI program may leave in an exchange file's place.
enum class Blocker { Folder, SymbolicLink, HardLink };

struct WriteFailure {
  const char* name;
  const char* blocked;  // the file whose place is taken
  Blocker blocker;      // links lead to "victim.txt"
  int aiInterface;
  const char* boxText;
  const char* boxCaption;
  const char* why;  // in the failure's detail, after the file's name
};

// A file that cannot be written (a folder in its place) fails the seat with a file error
// and its box; a link in the file's place, symbolic or hard, is replaced by the file the
// seat writes, never written through, and the program plays.
TEST_F(AISeat, ExchangeFilesThatCannotBeWrittenFailTheSeatAndLinksAreReplaced) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  Script("copy", "9,3\r\n");
  constexpr const char* kDisk = "Chyba pri pristupu na disk";
  constexpr const char* kTah = "Nemuzu otevrit soubor tah.dat";
  constexpr const char* kFolder = "Is a directory";  // the system's own words
  const WriteFailure cases[] = {
      {"plocha_folder", PLOCHA_FILE, Blocker::Folder, AI_INTERFACE_GOMOKU_CUP, kDisk, "", kFolder},
      {"tah_folder", TAH_FILE, Blocker::Folder, AI_INTERFACE_GOMOKU_CUP, kTah, "cbyba", kFolder},
      {"pole_folder", POLE_FILE, Blocker::Folder, AI_INTERFACE_DRAVELIN, kDisk, "", kFolder},
      {"plocha_link", PLOCHA_FILE, Blocker::SymbolicLink, AI_INTERFACE_GOMOKU_CUP, nullptr, "", ""},
      {"tah_link", TAH_FILE, Blocker::SymbolicLink, AI_INTERFACE_GOMOKU_CUP, nullptr, "", ""},
      {"pole_link", POLE_FILE, Blocker::SymbolicLink, AI_INTERFACE_DRAVELIN, nullptr, "", ""},
      {"plocha_hard_link", PLOCHA_FILE, Blocker::HardLink, AI_INTERFACE_GOMOKU_CUP, nullptr, "", ""},
      {"tah_hard_link", TAH_FILE, Blocker::HardLink, AI_INTERFACE_GOMOKU_CUP, nullptr, "", ""},
      {"pole_hard_link", POLE_FILE, Blocker::HardLink, AI_INTERFACE_DRAVELIN, nullptr, "", ""},
  };
  for (const WriteFailure& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {PLOCHA_FILE, TAH_FILE, POLE_FILE}) fs::remove_all(file);
    WriteFile("victim.txt", "keep me");
    switch (c.blocker) {
      case Blocker::Folder: fs::create_directory(c.blocked); break;
      case Blocker::SymbolicLink: fs::create_symlink("victim.txt", c.blocked); break;
      case Blocker::HardLink: fs::create_hard_link("victim.txt", c.blocked); break;
    }
    CAIPlayer seat("scripted", c.aiInterface);
    const TurnResult r = Turn(seat, SIDE_X);
    EXPECT_EQ(ReadFile("victim.txt"), "keep me");
    if (c.boxText == nullptr) {
      // The Dravelin program's answer is a board, which "copy" does not write: only the
      // file's replacement matters there.
      if (c.aiInterface == AI_INTERFACE_GOMOKU_CUP) {
        EXPECT_TRUE(r.moved) << r.failure.detail;
      }
      EXPECT_FALSE(fs::is_symlink(c.blocked));
      EXPECT_EQ(fs::hard_link_count(c.blocked), 1u);
      continue;
    }
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.failure.fault, SeatFault::FileError);
    EXPECT_EQ(r.failure.boxText, c.boxText);
    EXPECT_EQ(r.failure.boxCaption, c.boxCaption);
    EXPECT_NE(r.failure.detail.find(c.blocked), std::string::npos) << r.failure.detail;
    EXPECT_NE(r.failure.detail.find(c.why), std::string::npos) << r.failure.detail;
    fs::remove_all(c.blocked);
  }
}

struct AnswerCase {
  const char* name;
  const char* answer;
  bool readable;  // else "Chyba pri cteni tah.dat" and the seat fails
  int x, y;
  bool boardTakes;  // a refused square fails the seat in the game flow
  SeatFault fault;  // of an unreadable answer
};

class AISeatAnswer : public AISeat, public ::testing::WithParamInterface<AnswerCase> {};

// The board holds X at (0, 0); the seat plays O.
TEST_P(AISeatAnswer, IsHandedOnOrFailsTheSeat) {
  const AnswerCase& c = GetParam();
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  ASSERT_TRUE(board.PlaceStone(0, 0, SIDE_X));
  Script("copy", c.answer);
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_O, 20000);
  ASSERT_EQ(r.moved, c.readable);
  if (!c.readable) {
    EXPECT_EQ(r.failure.fault, c.fault);
    EXPECT_EQ(r.failure.boxText, "Chyba pri cteni tah.dat");
    EXPECT_EQ(r.failure.boxCaption, "cbyba");
    return;
  }
  EXPECT_EQ(r.x, c.x);
  EXPECT_EQ(r.y, c.y);
  EXPECT_EQ(board.PlaceStone(r.x, r.y, SIDE_O), c.boardTakes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AISeatAnswer,
    ::testing::Values(
        AnswerCase{"good", "9,3\r\n", true, 9, 3, true, {}},
        AnswerCase{"taken_square", "0,0\r\n", true, 0, 0, false, {}},
        AnswerCase{"off_the_right_edge", "20,5\r\n", true, 20, 5, false, {}},
        AnswerCase{"negative_row", "5,-1\r\n", true, 5, -1, false, {}},
        AnswerCase{"blank_before_comma", "9 ,3\r\n", true, 9, AI_NO_ANSWER, false, {}},
        AnswerCase{"garbage", "abc\r\n", false, 0, 0, false, SeatFault::Unreadable},
        AnswerCase{"empty", "", false, 0, 0, false, SeatFault::NoAnswer},
        AnswerCase{"both_markers", "666,666\r\n", false, 0, 0, false, SeatFault::Unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  const char* program;  // in "ai"
  const char* script;
  const char* answer;
  int limitMs;
  SeatFault fault;
  const char* detail;  // a part of the failure in words
  const char* boxText;
};

class AISeatFault : public AISeat, public ::testing::WithParamInterface<FaultCase> {};

// Whatever the program does, the seat fails with the reason and its box, the
// manager runs on, and no process of the program is left.
TEST_P(AISeatFault, FailsTheSeatWithItsReason) {
  const FaultCase& c = GetParam();
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  WriteFile("ai/text", "just text");  // a file that is no program
  Script(c.script, c.answer);
  CAIPlayer seat(c.program, AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_X, c.limitMs);
  EXPECT_FALSE(r.moved);
  EXPECT_EQ(r.failure.fault, c.fault);
  const std::string words = FailureInEnglish(r.failure);
  EXPECT_NE(words.find(c.detail), std::string::npos) << words;
  EXPECT_EQ(r.failure.boxText, c.boxText);
  if (QFile::exists("pids.txt")) {
    const Pids pids = ReadPids();
    EXPECT_TRUE(ProcessEnded(pids.program));
    EXPECT_TRUE(ProcessEnded(pids.child));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AISeatFault,
    ::testing::Values(
        FaultCase{"time", "scripted", "sleep", "", 1000, SeatFault::Time, "no answer within 1000 ms", ""},
        FaultCase{"no_answer", "scripted", "quiet", "", NO_TIME_LIMIT, SeatFault::NoAnswer,
                  "tah.dat", "Chyba pri cteni tah.dat"},
        FaultCase{"unreadable", "scripted", "copy", "x,y", NO_TIME_LIMIT, SeatFault::Unreadable,
                  "tah.dat", "Chyba pri cteni tah.dat"},
        FaultCase{"exit_status", "scripted", "quiet 3", "", NO_TIME_LIMIT, SeatFault::Crash,
                  "exit status 3", "Chyba pri cteni tah.dat"},
        FaultCase{"killed_by_signal", "scripted", "signal 9", "", NO_TIME_LIMIT, SeatFault::Crash,
                  "signal 9", "Chyba pri cteni tah.dat"},
        FaultCase{"crashed", "scripted", "signal 11", "", NO_TIME_LIMIT, SeatFault::Crash,
                  "signal 11", "Chyba pri cteni tah.dat"},
        FaultCase{"deleted_answer_file", "scripted", "remove", "", NO_TIME_LIMIT,
                  SeatFault::FileError, "tah.dat", "Nemuzu otevrit soubor tah.dat"},
        FaultCase{"answer_file_a_link", "scripted", "link", "9,3\r\n", NO_TIME_LIMIT,
                  SeatFault::FileError, "tah.dat: a symbolic link stands in its place",
                  "Nemuzu otevrit soubor tah.dat"},
        FaultCase{"missing_program", "missing", "", "", NO_TIME_LIMIT, SeatFault::CannotStart,
                  "ai/missing", "Nemuzu spustit soubor s ai"},
        FaultCase{"not_a_program", "text", "", "", NO_TIME_LIMIT, SeatFault::CannotStart,
                  "ai/text", "Nemuzu spustit soubor s ai"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AISeat, WorkingFolderGoneFailsTheSeatWithAFileError) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  fs::remove_all(fs::current_path());
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_X);
  EXPECT_EQ(r.failure.fault, SeatFault::FileError);
  EXPECT_EQ(r.failure.boxText, "Chyba pri pristupu na disk");
}

TEST_F(AISeat, NoBrainsFolderFailsTheSeatAsAProgramThatCannotStart) {
  QDir("brains").removeRecursively();
  board.SetSize(19, 19);
  CAIPlayer seat("mirdo", AI_INTERFACE_DRAVELIN);
  const TurnResult r = Turn(seat, SIDE_X);
  EXPECT_EQ(r.failure.fault, SeatFault::CannotStart);
  EXPECT_EQ(r.failure.boxText, "Nemuzu spustit soubor s ai");
  EXPECT_EQ(r.failure.boxCaption, "cbyba");
}

// No shell reads the name: blanks, ';', '&', '$(...)' and quotes are part of a file name.
TEST_F(AISeat, ProgramNameWithShellCharactersRunsAsThatProgramOnly) {
  const QString name = QString::fromUtf8("my ai; touch pwned & $(touch pwned2) 'q\" `touch pwned3`");
  Install(SCRIPTED_AI_PATH, "ai", name);
  Script("copy", "9,3\r\n");
  CAIPlayer seat(name.toStdString(), AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_X);
  ASSERT_TRUE(r.moved);
  EXPECT_EQ(r.x, 9);
  EXPECT_EQ(ReadFile("args.txt"), "");  // run without arguments
  for (const char* f : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(QFile::exists(f)) << f;
}

// A file name that is not UTF-8 has no QString of its own: the bytes still start it.
TEST_F(AISeat, ProgramNameThatIsNotUtf8Starts) {
  const std::string name = "ai\xff\xfe-prog";
  fs::copy_file(SCRIPTED_AI_PATH, "ai/" + name);
  fs::permissions("ai/" + name, fs::perms::owner_all);
  Script("copy", "9,3\r\n");
  CAIPlayer seat(name, AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_X);
  ASSERT_TRUE(r.moved) << r.failure.detail;
  EXPECT_EQ(r.x, 9);
  EXPECT_EQ(seat.GetName(), name);
}

// The runner seeds a program of the exchange files through MIRDO_SEED (mirdo draws its
// random choices from it), so that a match repeats exactly; unseeded, it gets none.
TEST_F(AISeat, TheMatchSeedReachesTheProgramAsMirdoSeed) {
  ::unsetenv("MIRDO_SEED");
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Script("copy", "9,3\r\n");
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  ASSERT_TRUE(Turn(seat, SIDE_X).moved);
  EXPECT_EQ(ReadFile("seed.txt"), "none");
  SeedSeat(&seat, 0x1234567890ULL, 0);
  ASSERT_TRUE(Turn(seat, SIDE_X).moved);
  EXPECT_EQ(ReadFile("seed.txt"), std::to_string(std::uint32_t{0x34567890}));
}

// A program that answered is not judged by its exit status (here 3), and a child that
// left its group is ended once the run is over, also after a normal answer.
TEST_F(AISeat, AnswerCountsWhateverTheStatusAndNoProcessOutlivesTheMove) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Script("detach 3", "9,3\r\n");
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  const TurnResult r = Turn(seat, SIDE_X);
  ASSERT_TRUE(r.moved);
  EXPECT_EQ(r.x, 9);
  EXPECT_EQ(r.y, 3);
  const Pids pids = ReadPids();
  ASSERT_GT(pids.child, 0);
  EXPECT_TRUE(ProcessEnded(pids.program));
  EXPECT_TRUE(ProcessEnded(pids.child));
}

TEST_F(AISeat, CancelTurnEndsTheProgramAndNoEventFollows) {
  Install(SCRIPTED_AI_PATH, "ai", "scripted");
  Script("sleep");
  CAIPlayer seat("scripted", AI_INTERFACE_GOMOKU_CUP);
  TurnResult result;
  seat.SetEvents(&result);
  seat.StartTurn(board, SIDE_X, TurnLimits{500});
  ASSERT_TRUE(WaitUntil([] { return QFile::exists("pids.txt"); }));
  seat.CancelTurn();
  const Pids pids = ReadPids();
  // Nothing waited for the program: it is reaped only from the event loop, which has
  // not run since.
  EXPECT_FALSE(ProcessReaped(pids.program));
  // From the event loop the program and the child that left its group are reaped.
  EXPECT_TRUE(WaitUntil([&] { return ProcessReaped(pids.program) && ProcessReaped(pids.child); }));
  // Past the time limit: the deadline was stopped with the turn.
  QTest::qWait(1000);
  EXPECT_EQ(result.events, 0);
}

TEST_F(AISeat, ZeroTimeLimitFailsAProgramStillRunning) {
  Install(SCRIPTED_AI_PATH, "ai", "sleeper");
  Script("sleep");
  CAIPlayer seat("sleeper", AI_INTERFACE_GOMOKU_CUP);
  EXPECT_EQ(Turn(seat, SIDE_X, 0).failure.fault, SeatFault::Time);
}

TEST_F(AISeat, SecondInterfaceTakesTheChangedSquareOfTheLowerRow) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  Script("pole");
  for (int side : {SIDE_X, SIDE_O}) {
    SCOPED_TRACE(side);
    CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
    const TurnResult r = Turn(seat, side);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(r.x, 7);
    EXPECT_EQ(r.y, 11);
    // The side went as the program's one argument, and it wrote that code.
    EXPECT_EQ(ReadFile("args.txt"), std::to_string(side) + "\n");
    EXPECT_EQ(ReadFile(POLE_FILE)[11 * 19 + 7], side);
  }
}

TEST_F(AISeat, SecondInterfaceFailsWithoutANewStoneOrItsFile) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
  Script("copy");  // leaves "pole.dat" as the manager wrote it
  const TurnResult unchanged = Turn(seat, SIDE_O);
  EXPECT_EQ(unchanged.failure.fault, SeatFault::NoAnswer);
  EXPECT_EQ(unchanged.failure.boxText, "");
  Script("remove");
  const TurnResult gone = Turn(seat, SIDE_O);
  EXPECT_EQ(gone.failure.fault, SeatFault::FileError);
  EXPECT_EQ(gone.failure.boxText, "Nemuzu otevrit pole.dat");
  EXPECT_EQ(gone.failure.boxCaption, "Chyba");
}

TEST_F(AISeat, SecondInterfaceHandsOnAStoneOverAnother) {
  Install(SCRIPTED_AI_PATH, "brains", "scripted");
  board.SetSize(19, 19);
  ASSERT_TRUE(board.PlaceStone(7, 11, SIDE_X));
  CAIPlayer seat("scripted", AI_INTERFACE_DRAVELIN);
  Script("pole");  // overwrites X's stone at (7, 11)
  const TurnResult r = Turn(seat, SIDE_O);
  ASSERT_TRUE(r.moved);
  EXPECT_EQ(r.x, 7);
  EXPECT_EQ(r.y, 11);
  EXPECT_FALSE(board.PlaceStone(r.x, r.y, SIDE_O));
}

}  // namespace
