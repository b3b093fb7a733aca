// The scoring pass: walks every line of the four directions and applies the window
// rules to every window that fits on the board.
#include "computer/SquareScoring.h"

#include "core/CBoard.h"

// A four earns the same points whatever lies beyond its ends, so its row repeats the
// weight; a lone stone has no closed rule.
const ScoreWeights kAttackWeights = {
    {{0, 0, 0, 0},
     {350, 300, 0, 0},
     {3000, 2000, 750, 500},
     {25000, 20000, 9000, 8000},
     {50000, 50000, 50000, 50000}},
    50000};

const ScoreWeights kDefenceWeights = {
    {{0, 0, 0, 0},
     {450, 400, 0, 0},
     {5000, 4000, 1500, 1000},
     {15000, 10000, 7000, 6000},
     {40000, 40000, 40000, 40000}},
    40000};

namespace {

constexpr int kMaxLine = 100;

// One straight line of board squares, in walking order.
struct Line {
  int length = 0;
  int x[kMaxLine];
  int y[kMaxLine];
  int cell[kMaxLine];
};

class LineScorer {
 public:
  LineScorer(const Line& line, int counted, const ScoreWeights& weights, ScoreTable& table)
      : m_line(line), m_counted(counted), m_blocking(counted == 1 ? 2 : 1),
        m_weights(weights), m_table(table) {}

  void Run() {
    for (int middle = 1; middle <= 4; ++middle) {
      for (int first = 0; first + middle + 2 <= m_line.length; ++first) {
        ScoreWindow(first, middle);
      }
    }
    ScoreEdgeFours();
  }

 private:
  bool Counted(int from, int count) const {
    for (int i = from; i < from + count; ++i) {
      if (m_line.cell[i] != m_counted) return false;
    }
    return true;
  }

  // An end is clear when the square beyond it is on the line and holds no blocking stone.
  bool Clear(int beyond) const {
    return beyond >= 0 && beyond < m_line.length && m_line.cell[beyond] != m_blocking;
  }

  void Add(int index, int points) { m_table[m_line.x[index]][m_line.y[index]] += points; }

  // Window of `middle` + 2 squares starting at `first`.
  void ScoreWindow(int first, int middle) {
    if (!Counted(first + 1, middle)) return;
    const int last = first + middle + 1;
    const bool firstEmpty = m_line.cell[first] == 0;
    const bool lastEmpty = m_line.cell[last] == 0;
    const RunWeights& w = m_weights.run[middle];
    if (firstEmpty && lastEmpty) {
      Add(first, Clear(first - 1) ? w.openClear : w.openBlocked);
      Add(last, Clear(last + 1) ? w.openClear : w.openBlocked);
    } else if (firstEmpty) {
      Add(first, Clear(first - 1) ? w.closedClear : w.closedBlocked);
    } else if (lastEmpty) {
      Add(last, Clear(last + 1) ? w.closedClear : w.closedBlocked);
    }
  }

  // A four against the board's edge has no six-square window; the first and the last
  // five squares of the line stand in for it.
  void ScoreEdgeFours() {
    const int n = m_line.length;
    if (n < 5) return;
    if (Counted(0, 4) && m_line.cell[4] == 0) Add(4, m_weights.edgeFour);
    if (Counted(n - 4, 4) && m_line.cell[n - 5] == 0) Add(n - 5, m_weights.edgeFour);
  }

  const Line& m_line;
  const int m_counted;
  const int m_blocking;
  const ScoreWeights& m_weights;
  ScoreTable& m_table;
};

}  // namespace

void ScoreSide(const CBoard& board, int counted, const ScoreWeights& weights,
               ScoreTable& table) {
  int width = 0;
  int height = 0;
  board.GetSize(&width, &height);
  const auto onBoard = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  static constexpr int kDirections[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

  Line line;
  for (const auto& d : kDirections) {
    for (int x0 = 0; x0 < width; ++x0) {
      for (int y0 = 0; y0 < height; ++y0) {
        // Every square that has no predecessor in this direction starts one line.
        if (onBoard(x0 - d[0], y0 - d[1])) continue;
        line.length = 0;
        for (int x = x0, y = y0; onBoard(x, y); x += d[0], y += d[1]) {
          line.x[line.length] = x;
          line.y[line.length] = y;
          line.cell[line.length] = board.GetCell(x, y);
          ++line.length;
        }
        LineScorer(line, counted, weights, table).Run();
      }
    }
  }
}
