// The seat played by an external AI program: for every move it writes the exchange
// files, runs the program from the AI folder of its interface and reads the answer.
#pragma once

#include <string>

#include "core/CPlayer.h"

// The two exchange-file interfaces an AI program can speak, as listed in the AI
// settings dialog.
enum AIInterface {
  AI_INTERFACE_GOMOKU_CUP = 0,  // "Gomoku Cup AI": plocha.dat and tah.dat
  AI_INTERFACE_DRAVELIN = 1,    // "Dravelin": pole.dat, side on the command line
};

class CAIPlayer : public CPlayer {
 public:
  // name: the program's file name inside the interface's folder.
  CAIPlayer(std::string name, int aiInterface);

  // Writes the board file (and for "Gomoku Cup AI" the request); false only after a
  // fatal file error, when the manager is already quitting.
  bool StartTurn(CBoard* board, int side) override;
  // Runs the program and reads its answer. True when the seat has failed: time limit
  // exceeded or no readable answer. A fatal error (program not started, answer file
  // gone) also returns true, after asking the manager to quit.
  bool GetMove(int* x, int* y, int timeLimitSeconds) override;

  int Interface() const { return m_nInterface; }

 private:
  bool ReadAnswer(int* x, int* y);

  const int m_nInterface;
};
