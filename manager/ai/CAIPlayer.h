// The seat played by an external AI program: for every move it writes the exchange
// files, starts the program from the AI folder of its interface and, once the program
// has ended, reads the answer. The turn returns at once; the answer, or the reason the
// program failed, comes back as a seat event. Nothing here shows a box or ends the
// manager: a failure carries the box the window shows for it.
#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/CPlayer.h"
#include "platform/ChildProcess.h"

// The interfaces an AI program can speak, as listed in the AI settings dialog: two
// exchange-file interfaces (this seat) and the stdin/stdout engines (the engine seat).
enum AIInterface {
  AI_INTERFACE_GOMOKU_CUP = 0,  // "Gomoku Cup AI": plocha.dat and tah.dat
  AI_INTERFACE_DRAVELIN = 1,    // "Dravelin": pole.dat, side on the command line
  AI_INTERFACE_ENGINE = 2,      // "Engine (stdin/stdout)": a long-lived engine
};

class CAIPlayer : public CPlayer {
 public:
  // program: the program's file name inside the interface's folder, as the raw bytes
  // of the name (it need not be UTF-8); it is also the seat's name.
  CAIPlayer(std::string program, int aiInterface);
  // A seat named name whose program is programPath (a full path) and whose exchange
  // files are in folder, the program's working folder too, instead of the manager's
  // current directory: seats of the match runner, several at once in one process.
  CAIPlayer(std::string name, int aiInterface, std::string programPath, std::string folder);
  ~CAIPlayer() override;

  bool IsAutomatic() const override { return true; }
  // Writes the board file (and for "Gomoku Cup AI" the request) and starts the program;
  // limits.turnMs is the time limit of the run.
  void StartTurn(const CBoard& board, int side, const TurnLimits& limits) override;
  // Ends the program's whole process group; no event follows.
  void CancelTurn() override;
  // Every later run of the program gets MIRDO_SEED=seed in its environment (the seed
  // mirdo draws its random choices from), so that a match with programs repeats exactly.
  void SetSeed(std::uint32_t seed);

 private:
  void OnFinished(int exitCode, bool signalled);
  void OnFailedToStart(const std::string& why);
  void OnTimeUp();
  // Ends the run (the process group; its reaping and the orphans' follow from the
  // event loop) and forgets the process.
  void EndRun();
  // The answer of a program that ended by itself.
  void ReadAnswer(bool crashed, const SeatFailure& crash);

  // An exchange file's path: in the seat's folder, or the current directory.
  std::string FilePath(const char* file) const;
  // The program's full path for this turn.
  std::string ProgramPath() const;

  const int m_nInterface;
  const std::string m_program;      // the file name in the interface's folder, or empty
  const std::string m_programPath;  // the full path given instead, or empty
  const std::string m_folder;       // the exchange files' folder; empty: the current one
  QObject m_watcher;  // receives the process's and the deadline's signals
  QTimer m_deadline;
  OwnedChildProcess m_process;
  std::optional<QProcessEnvironment> m_environment;  // set by SetSeed; none: the manager's
  const CBoard* m_pBoard = nullptr;
  int m_nSide = 0;
  int m_nLimitMs = NO_TIME_LIMIT;
};
