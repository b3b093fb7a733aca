// Game flow (see CGameFlow.h). Every handler runs from the event loop and returns once
// the next turn is started, so a game between automatic seats never deepens the stack.
// The boxes are modal; while one of the flow's own boxes is open no move counts.
#include "game/CGameFlow.h"

#include "game/GameNotes.h"
#include "match/GameDriver.h"
#include "platform/MessageBox.h"
#include "platform/Tick.h"

#include <climits>
#include <cstdlib>

namespace {

// Marks a box of the flow as open for as long as it lives.
class AskingScope {
 public:
  explicit AskingScope(bool& asking) : m_asking(asking), m_was(asking) { m_asking = true; }
  ~AskingScope() { m_asking = m_was; }
  AskingScope(const AskingScope&) = delete;
  AskingScope& operator=(const AskingScope&) = delete;

 private:
  bool& m_asking;
  const bool m_was;
};

}  // namespace

// The window around is being destroyed: the seats end without telling it.
CGameFlow::~CGameFlow() { StopSeats(); }

void CGameFlow::SetSeats(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second) {
  // The window replaces the board and the log itself: the old series just stops.
  StopSeats();
  m_pCurrent = m_pStarter = nullptr;
  m_pSecond.reset();
  m_pFirst.reset();
  m_pFirst = std::move(first);
  m_pSecond = std::move(second);
  for (CPlayer* seat : {m_pFirst.get(), m_pSecond.get()})
    if (seat != nullptr) seat->SetEvents(this);
}

void CGameFlow::EndSeats() {
  const bool running = m_bRunning;
  StopSeats();
  if (running) m_view.SeriesEnded();
}

void CGameFlow::StopSeats() {
  CancelThinking();
  m_bRunning = false;
  for (CPlayer* seat : {m_pFirst.get(), m_pSecond.get()})
    if (seat != nullptr) seat->EndSeries();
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
  m_nGamesPlayed = 0;
  m_moveMs.clear();
  m_result = {};
  MarkGameStart();
  m_bRunning = true;
}

void CGameFlow::BeginSeriesFrom(std::vector<int> moveMs) {
  BeginSeries();
  const std::vector<MoveRecord>& moves = m_board.Moves();
  m_moveMs = std::move(moveMs);
  m_moveMs.resize(moves.size());
  if (!moves.empty() && moves.back().side == SIDE_X) {
    m_pFirst->m_clock.Reset();
    m_pCurrent = m_pStarter = m_pSecond.get();
    m_pCurrent->m_clock.Start();
  }
  CountMoves();
}

void CGameFlow::CountMoves() {
  m_pFirst->m_nMoves = m_pSecond->m_nMoves = 0;
  for (const MoveRecord& move : m_board.Moves()) ++SeatOfSide(move.side)->m_nMoves;
}

bool CGameFlow::CanTakeBack() const {
  return m_bRunning && !m_bAsking && !m_board.Moves().empty() &&
         (!m_pFirst->IsAutomatic() || !m_pSecond->IsAutomatic());
}

void CGameFlow::TakeBack() {
  if (!CanTakeBack()) return;
  CancelThinking();
  m_pCurrent->m_clock.Stop();
  do {
    m_pCurrent = SeatOfSide(m_board.Moves().back().side);
    m_board.RemoveLastStone();
    m_moveMs.pop_back();
  } while (m_pCurrent->IsAutomatic() && !m_board.Moves().empty());
  m_pCurrent->m_clock.Resume();
  CountMoves();
  for (CPlayer* seat : {m_pFirst.get(), m_pSecond.get()}) {
    seat->m_nAverageMs = seat->m_nMoves == 0 ? 0 : seat->m_clock.Elapsed() / static_cast<std::uint32_t>(seat->m_nMoves);
    seat->TakeBack(m_board);
  }
  m_view.MovesTakenBack();
  m_view.PaintMoveTimes();
  m_view.PaintTurnMarker();
  // With the board empty an automatic seat may be to move: it starts again.
  StartCurrentTurn();
}

bool CGameFlow::OnBoardClick(int x, int y) {
  if (!m_bRunning || m_bAsking || !m_pCurrent->AcceptMove(MOVE_FROM_CLICK, x, y)) return false;
  ProcessMove(x, y);
  return true;
}

void CGameFlow::ProcessMove(int x, int y) {
  if (!m_bRunning || m_bAsking) return;
  if (PlayMove(x, y) == MoveOutcome::TurnHanded) StartCurrentTurn();
}

void CGameFlow::Disqualify() {
  if (!m_bRunning || m_bAsking) return;
  CancelThinking();
  Disqualify(SeatFailure{}, "disqualified");
}

void CGameFlow::StopSeries() {
  if (m_bRunning && !m_bAsking) EndSeries();
}

bool CGameFlow::IsThinking(const CPlayer& seat) const {
  return m_bRunning && !m_bAsking && &seat == m_pThinking && &seat == m_pCurrent;
}

void CGameFlow::OnSeatMove(CPlayer& seat, int x, int y) {
  if (!IsThinking(seat)) return;
  m_pThinking = nullptr;
  const bool onBoard = x >= 0 && y >= 0 && x < m_board.Width() && y < m_board.Height();
  switch (PlayMove(x, y)) {
    case MoveOutcome::TurnHanded:
      m_view.AutomaticMovePlayed(x, y);
      StartCurrentTurn();
      break;
    case MoveOutcome::Refused:
      // An automatic seat whose answer the board refuses would leave nobody to ask
      // again: it has failed like a seat that gave no answer.
      Disqualify(RefusedSquare(x, y, onBoard), GameReasonName(GameReason::Illegal));
      break;
    case MoveOutcome::SeriesEnded:
      m_view.AutomaticMovePlayed(x, y);
      break;
  }
}

void CGameFlow::OnSeatFailed(CPlayer& seat, const SeatFailure& failure) {
  if (!IsThinking(seat)) return;
  m_pThinking = nullptr;
  Disqualify(failure, GameReasonName(ReasonOfFault(failure.fault)));
}

void CGameFlow::OnSeatMessage(CPlayer& seat, const std::string& text) {
  if (&seat == m_pFirst.get() || &seat == m_pSecond.get())
    m_view.ShowGameNote(SeatMessageNote(seat.GetName(), text));
}

void CGameFlow::OnSeatRenamed(CPlayer& seat) {
  if (&seat == m_pFirst.get() || &seat == m_pSecond.get()) m_view.PaintStatusPanel();
}

CGameFlow::MoveOutcome CGameFlow::PlayMove(int x, int y) {
  CPlayer* mover = m_pCurrent;
  CPlayer* opponent = Opponent(mover);
  const int side = SideOf(mover);
  // The time is known before the stone lands, so the move list's line can show it.
  m_moveMs.push_back(static_cast<int>(TickCount() - m_nTurnTick));
  if (!m_board.PlaceStone(x, y, side)) {
    m_moveMs.pop_back();
    return MoveOutcome::Refused;
  }
  m_pThinking = nullptr;

  if (m_board.CheckFive(side)) {
    m_result = {side, "five", {}};
    ++mover->m_nWins;
    m_view.PaintStatusPanel();
    const char* question = side == SIDE_X ? "X vyhral .Chcete hrat dalsi hru ?"
                                          : "O vyhral. Chcete hrat dalsi hru ?";
    if (PlayOn(question, "")) {
      ClearForNextGame();
      StartGameWith(ChooseStarter(opponent));
      return MoveOutcome::TurnHanded;
    }
    return MoveOutcome::SeriesEnded;
  }

  if (m_board.IsFull()) {
    {
      AskingScope asking(m_bAsking);
      ShowMessage(side == SIDE_O ? "Hraci pole je plne.Restart" : "Hraci pole je plneno.Restart");
    }
    m_board.Clear();
    m_moveMs.clear();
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

void CGameFlow::Disqualify(const SeatFailure& failure, const std::string& reason) {
  CPlayer* failed = m_pCurrent;
  CPlayer* winner = Opponent(failed);
  const int side = SideOf(failed);
  m_result = {SideOf(winner), reason, failure.detail};
  m_view.ShowGameNote(DisqualificationNote(side, failed->GetName(), failure));
  if (!failure.boxText.empty()) {
    AskingScope asking(m_bAsking);
    ShowMessage(failure.boxText, failure.boxCaption);
  }
  ++winner->m_nWins;
  m_view.PaintStatusPanel();
  const char* question = side == SIDE_X
                             ? "Hrac X byl diskvalifikovan.O vyhral chcete hrat dalsi hru ?"
                             : "Hrac O byl diskvalifikovan.X vyhral chcete hrat dalsi hru ?";
  if (!PlayOn(question, "Chyba")) return;
  ClearForNextGame();
  m_pFirst->m_clock.Reset();
  m_pSecond->m_clock.Reset();
  StartGameWith(ChooseStarter(failed));
  StartCurrentTurn();
}

bool CGameFlow::PlayOn(const char* question, const char* caption) {
  ++m_nGamesPlayed;
  bool playOn = false;
  if (m_nGames > 0) {
    playOn = m_nGamesPlayed < m_nGames;
  } else {
    AskingScope asking(m_bAsking);
    playOn = ShowMessage(question, caption, MsgButtons::YesNo) == MsgResult::Yes;
  }
  // A box's event loop may have ended the series meanwhile (the window closed).
  if (!m_bRunning) return false;
  if (playOn) return true;
  EndSeries();
  if (m_nGames > 0) {
    AskingScope asking(m_bAsking);
    ShowMessage(SeriesEndText(m_pFirst->m_nWins, m_pSecond->m_nWins));
  }
  return false;
}

void CGameFlow::StartCurrentTurn() {
  if (!m_bRunning) return;
  m_pThinking = m_pCurrent;
  m_nTurnTick = TickCount();
  m_pCurrent->StartTurn(m_board, SideOf(m_pCurrent), Limits());
}

TurnLimits CGameFlow::Limits() const {
  const auto ms = [](int seconds) { return seconds > INT_MAX / 1000 ? INT_MAX : seconds * 1000; };
  TurnLimits limits;
  if (m_nTimeLimit != NO_TIME_LIMIT) limits.turnMs = ms(m_nTimeLimit);
  if (m_nGameTime != NO_TIME_LIMIT) {
    limits.gameMs = ms(m_nGameTime);
    const int index = m_pCurrent == m_pSecond.get() ? 1 : 0;
    const std::uint32_t used = m_pCurrent->m_clock.Elapsed() - m_nGameStartMs[index];
    limits.timeLeftMs = used >= static_cast<std::uint32_t>(limits.gameMs)
                            ? 0
                            : limits.gameMs - static_cast<int>(used);
  }
  return limits;
}

void CGameFlow::CancelThinking() {
  if (m_pThinking != nullptr) m_pThinking->CancelTurn();
  m_pThinking = nullptr;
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
  m_moveMs.clear();
  m_result = {};
  m_view.RedrawBoard();
  m_view.ClearMoveList();
  m_pFirst->NewGame();
  m_pSecond->NewGame();
}

void CGameFlow::StartGameWith(CPlayer* starter) {
  m_pCurrent = m_pStarter = starter;
  starter->m_clock.Start();
  MarkGameStart();
  ZeroAverages();
  m_view.PaintTurnMarker();
}

void CGameFlow::EndSeries() { EndSeats(); }

void CGameFlow::MarkGameStart() {
  m_nGameStartMs[0] = m_pFirst->m_clock.Elapsed();
  m_nGameStartMs[1] = m_pSecond->m_clock.Elapsed();
}
