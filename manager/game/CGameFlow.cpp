// Game flow (see CGameFlow.h).
#include "game/CGameFlow.h"

#include "platform/MessageBox.h"
#include "platform/QuitRequest.h"

#include <cstdlib>

void CGameFlow::SetSeats(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second) {
  m_bRunning = false;
  m_pCurrent = m_pStarter = nullptr;
  m_pSecond.reset();
  m_pFirst.reset();
  m_pFirst = std::move(first);
  m_pSecond = std::move(second);
}

CPlayer* CGameFlow::Opponent(const CPlayer* seat) const {
  return seat == m_pFirst.get() ? m_pSecond.get() : m_pFirst.get();
}

void CGameFlow::ZeroAverages() {
  m_pFirst->m_nAverageMs = 0;
  m_pSecond->m_nAverageMs = 0;
}

void CGameFlow::BeginSeries() {
  m_pCurrent = m_pStarter = m_pFirst.get();
  m_pCurrent->m_clock.Start();
  ZeroAverages();
  m_bRunning = true;
}

bool CGameFlow::OnBoardClick(int x, int y) {
  if (!m_bRunning || !m_pCurrent->AcceptMove(MOVE_FROM_CLICK, x, y)) return false;
  ProcessMove(x, y);
  return true;
}

void CGameFlow::ProcessMove(int x, int y) {
  if (!m_bRunning) return;
  if (PlayMove(x, y) == MoveOutcome::TurnHanded) DriveTurns();
}

void CGameFlow::Disqualify() {
  if (m_bRunning && DisqualifyCurrent()) DriveTurns();
}

CGameFlow::MoveOutcome CGameFlow::PlayMove(int x, int y) {
  CPlayer* mover = m_pCurrent;
  CPlayer* opponent = Opponent(mover);
  const int side = SideOf(mover);
  if (!m_board.PlaceStone(x, y, side)) return MoveOutcome::Refused;

  if (m_board.CheckFive(side)) {
    ++mover->m_nWins;
    m_view.PaintStatusPanel();
    const char* question = side == SIDE_X ? "X vyhral .Chcete hrat dalsi hru ?"
                                          : "O vyhral. Chcete hrat dalsi hru ?";
    if (ShowMessage(question, {}, MsgButtons::YesNo) == MsgResult::Yes) {
      ClearForNextGame();
      StartGameWith(ChooseStarter(opponent));
      return MoveOutcome::TurnHanded;
    }
    EndSeries();
    return MoveOutcome::SeriesEnded;
  }

  if (m_board.IsFull()) {
    ShowMessage(side == SIDE_O ? "Hraci pole je plne.Restart" : "Hraci pole je plneno.Restart");
    m_board.Clear();
    m_view.RedrawBoard();
    m_pFirst->m_nMoves = m_pSecond->m_nMoves = 0;
    ZeroAverages();
  }

  mover->m_clock.Stop();
  ++mover->m_nMoves;
  mover->m_nAverageMs = mover->m_clock.Elapsed() / static_cast<std::uint32_t>(mover->m_nMoves);
  m_view.PaintMoveTimes();

  m_pCurrent = opponent;
  opponent->m_clock.Resume();
  m_view.PaintTurnMarker();
  return MoveOutcome::TurnHanded;
}

bool CGameFlow::DisqualifyCurrent() {
  CPlayer* failed = m_pCurrent;
  CPlayer* winner = Opponent(failed);
  ++winner->m_nWins;
  m_view.PaintStatusPanel();
  const char* question = SideOf(failed) == SIDE_X
                             ? "Hrac X byl diskvalifikovan.O vyhral chcete hrat dalsi hru ?"
                             : "Hrac O byl diskvalifikovan.X vyhral chcete hrat dalsi hru ?";
  if (ShowMessage(question, "Chyba", MsgButtons::YesNo) != MsgResult::Yes) {
    EndSeries();
    return false;
  }
  ClearForNextGame();
  m_pFirst->m_clock.Reset();
  m_pSecond->m_clock.Reset();
  StartGameWith(ChooseStarter(failed));
  return true;
}

// The chain of automatic moves. Every automatic seat's move is asked for and
// played here, one turn per pass of the loop, so a game (or a whole series)
// between two automatic seats runs to its end without the call stack growing.
// A ProcessMove that arrives while the loop runs (from a box's event loop) only
// plays its stone; the loop then goes on with whoever is to move.
void CGameFlow::DriveTurns() {
  if (m_bDriving) return;
  m_bDriving = true;
  while (m_bRunning && !IsQuitRequested()) {
    CPlayer* seat = m_pCurrent;
    if (!seat->StartTurn(&m_board, SideOf(seat))) break;
    int x = 0;
    int y = 0;
    const bool failed = seat->GetMove(&x, &y, m_nTimeLimit);
    // A fatal file or process error has abandoned the turn.
    if (IsQuitRequested()) break;
    // An automatic seat whose answer the board refuses would leave nobody to ask
    // again: it has failed like a seat that gave no answer.
    if (failed || PlayMove(x, y) == MoveOutcome::Refused) {
      if (!DisqualifyCurrent()) break;
    }
  }
  m_bDriving = false;
}

CPlayer* CGameFlow::ChooseStarter(CPlayer* loser) const {
  switch (m_nStartsRule) {
    case STARTS_ALTERNATE:
      return m_pStarter == m_pFirst.get() ? m_pSecond.get() : m_pFirst.get();
    case STARTS_LOSER:
      return loser;
    case STARTS_RANDOM:
      return std::rand() % 2 == 0 ? m_pSecond.get() : m_pFirst.get();
    default:
      return m_pFirst.get();
  }
}

void CGameFlow::ClearForNextGame() {
  m_board.Clear();
  m_view.RedrawBoard();
  m_view.ClearMoveList();
}

void CGameFlow::StartGameWith(CPlayer* starter) {
  m_pCurrent = m_pStarter = starter;
  starter->m_clock.Start();
  ZeroAverages();
  m_view.PaintTurnMarker();
}

void CGameFlow::EndSeries() {
  m_bRunning = false;
  m_view.SeriesEnded();
}
