// One scoring pass of the built-in computer player: every empty square collects points
// from the short unbroken runs of one side that a stone there would extend or block.
// No Qt here; the board is read only through GetSize and GetCell.
#pragma once

class CBoard;

// Points of one pass, indexed [x][y] like the board's cells.
using ScoreTable = int[100][100];

// Weights of the window rules for a run of 1..4 stones in the window's middle. "Clear"
// and "blocked" describe the square just beyond the end that receives the points.
struct RunWeights {
  int openClear;      // both ends empty
  int openBlocked;
  int closedClear;    // exactly one end empty
  int closedBlocked;
};

struct ScoreWeights {
  RunWeights run[5];  // run[m] for m stones in the middle; run[0] unused
  int edgeFour;       // four stones pressed against the end of a line
};

extern const ScoreWeights kAttackWeights;
extern const ScoreWeights kDefenceWeights;

// Adds to table the points that the stones of side `counted` give the empty squares;
// stones of the other side block. Only squares inside the board are touched.
void ScoreSide(const CBoard& board, int counted, const ScoreWeights& weights,
               ScoreTable& table);
