// The computer seat's turn: clear, score both sides, choose.
#include "computer/CComputerPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The opening square is drawn from the 5 x 5 block whose corner is (10, 10).
constexpr int kOpeningFirst = 10;
constexpr int kOpeningSpan = 5;

int Opponent(int side) { return side == SIDE_X ? SIDE_O : SIDE_X; }

}  // namespace

CComputerPlayer::CComputerPlayer(std::string name)
    : CPlayer(std::move(name)), m_random([] { return std::rand(); }) {}

void CComputerPlayer::StartTurn(const CBoard& board, int side, const TurnLimits&) {
  DropQueuedReports();
  Post([this, &board, side] {
    int x = 0;
    int y = 0;
    FindMove(board, side, &x, &y);
    ReportMove(x, y);
  });
}

void CComputerPlayer::FindMove(const CBoard& board, int side, int* x, int* y, const std::vector<Square>& avoid) {
  m_pBoard = &board;
  m_nSide = side;
  board.GetSize(&m_width, &m_height);
  std::memset(m_attack, 0, sizeof m_attack);
  std::memset(m_defence, 0, sizeof m_defence);
  m_best.clear();
  if (board.IsEmpty()) {
    // Two draws, column first: the order fixes which number lands where.
    const int r1 = m_random();
    const int r2 = m_random();
    *x = kOpeningFirst + r1 % kOpeningSpan;
    *y = kOpeningFirst + r2 % kOpeningSpan;
    return;
  }
  ScoreAttack();
  ScoreDefence();
  ChooseSquare(x, y, avoid);
}

void CComputerPlayer::ScoreAttack() { ScoreSide(*m_pBoard, m_nSide, kAttackWeights, m_attack); }

void CComputerPlayer::ScoreDefence() {
  ScoreSide(*m_pBoard, Opponent(m_nSide), kDefenceWeights, m_defence);
}

void CComputerPlayer::ChooseSquare(int* x, int* y, const std::vector<Square>& avoid) {
  int best = 0;
  for (int cx = 0; cx < m_width; ++cx) {
    for (int cy = 0; cy < m_height; ++cy) {
      if (m_pBoard->GetCell(cx, cy) != CELL_EMPTY) continue;
      if (std::find(avoid.begin(), avoid.end(), Square{cx, cy}) != avoid.end()) continue;
      const int total = m_attack[cx][cy] + m_defence[cx][cy];
      if (total < best) continue;
      if (total > best) {
        m_best.clear();
        best = total;
      }
      m_best.push_back({cx, cy});
    }
  }
  if (m_best.empty() && !avoid.empty()) {
    ChooseSquare(x, y);
    return;
  }
  const Square chosen = m_best[static_cast<std::size_t>(m_random()) % m_best.size()];
  *x = chosen.x;
  *y = chosen.y;
}
