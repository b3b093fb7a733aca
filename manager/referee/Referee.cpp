// The referee (see Referee.h). Every handler runs from the event loop and returns once
// the next turn is started, so a game between automatic seats never deepens the stack.
#include "referee/Referee.h"

#include <algorithm>
#include <climits>

#include "platform/Tick.h"

GameReason ReasonOfFault(SeatFault fault) {
  switch (fault) {
    case SeatFault::Time: return GameReason::Time;
    case SeatFault::NoAnswer:
    case SeatFault::Crash: return GameReason::Crash;
    case SeatFault::Unreadable: return GameReason::Garbage;
    case SeatFault::Illegal: return GameReason::Illegal;
    case SeatFault::EngineError:
    case SeatFault::CannotStart:
    case SeatFault::FileError:
    case SeatFault::OtherRule: return GameReason::Error;
    case SeatFault::Memory: return GameReason::Memory;
  }
  return GameReason::Error;
}

Referee::Referee(IRefereeEvents& events)
    : m_events(events), m_watchdog(Qt::CoarseTimer, [this] { OnWatchdog(); }) {}

Referee::~Referee() { SetSeats(nullptr, nullptr); }

void Referee::SetSeats(CPlayer* x, CPlayer* o) {
  CancelThinking();
  m_running = false;
  for (CPlayer* seat : m_seats)
    if (seat != nullptr) seat->SetEvents(nullptr);
  m_seats[0] = x;
  m_seats[1] = o;
  for (CPlayer* seat : m_seats)
    if (seat != nullptr) seat->SetEvents(this);
}

int Referee::SideOf(const CPlayer& seat) const { return &seat == m_seats[1] ? SIDE_O : SIDE_X; }

void Referee::BeginSeries(std::vector<int> moveMs, const std::vector<KnownStep>& steps) {
  CancelThinking();
  for (SeatRecord& record : m_records) record = SeatRecord{};
  m_draws = 0;
  m_result = {};
  m_ended = false;
  m_gameUsedMs[0] = m_gameUsedMs[1] = 0;
  const std::vector<MoveRecord>& moves = m_board.Moves();
  m_moveMs = std::move(moveMs);
  m_moveMs.resize(moves.size());
  m_averageAfter.clear();
  m_toMove = m_starter = moves.empty() ? SIDE_X : Other(moves.back().side);
  m_firstSide = moves.empty() ? SIDE_X : moves.front().side;
  m_opening = OpeningRule(m_settings.openingRule);
  m_steps.clear();
  if (m_settings.openingRule != OpeningRuleKind::None && !steps.empty()) {
    m_firstSide = steps.front().side;
    for (const KnownStep& known : steps) {
      const int player = known.side == m_firstSide ? kFirstPlayer : kSecondPlayer;
      m_steps.push_back({player, known.action, known.stonesBefore, m_opening});
      m_opening.Advance(known.action, player);
    }
    // The opening goes on where the steps left it.
    m_opening.FillRequest(m_board.StoneCount(), &m_request);
    m_toMove = m_starter = SideOfPlayer(m_request.player);
  } else {
    // Stones already on the board are past any opening.
    if (!moves.empty()) m_opening.SkipOpening();
    m_opening.FillRequest(m_board.StoneCount(), &m_request);
  }
  Record(m_toMove).clock.Start();
  CountMoves();
  m_running = true;
}

void Referee::NextGame(int starterSide) {
  CancelThinking();
  m_board.Clear();
  m_moveMs.clear();
  m_averageAfter.clear();
  m_result = {};
  m_ended = false;
  m_gameUsedMs[0] = m_gameUsedMs[1] = 0;
  for (CPlayer* seat : m_seats) seat->NewGame();
  m_starter = m_firstSide = starterSide;
  m_opening = OpeningRule(m_settings.openingRule);
  m_steps.clear();
  AskNext();
  // The starter's clock runs from 0 (it was stopped when the last game ended); the
  // other's stays as it stood.
  Record(starterSide).clock.Reset();
  Record(starterSide).clock.Start();
  ZeroAverages();
}

void Referee::ResetClocks() {
  for (SeatRecord& record : m_records) {
    record.clock.Reset();
    record.takenBackMs = 0;
  }
}

void Referee::CountMoves() {
  m_records[0].moves = m_records[1].moves = 0;
  for (const MoveRecord& move : m_board.Moves()) ++Record(move.side).moves;
}

void Referee::ZeroAverages() {
  for (SeatRecord& record : m_records) record.averageMs = record.takenBackMs = 0;
}

std::uint32_t Referee::AverageOf(const SeatRecord& record) {
  if (record.moves == 0) return 0;
  const std::uint32_t elapsed = record.clock.Elapsed();
  return (elapsed - std::min(elapsed, record.takenBackMs)) / static_cast<std::uint32_t>(record.moves);
}

int Referee::GameMs(int side) const {
  return m_settings.sideGameMs[Index(side)].value_or(m_settings.gameMs);
}

TurnLimits Referee::Limits() const {
  TurnLimits limits;
  limits.turnMs = m_settings.sideTurnMs[Index(m_toMove)].value_or(m_settings.turnMs);
  limits.startMs = m_settings.startMs;
  const int gameMs = GameMs(m_toMove);
  if (gameMs != NO_TIME_LIMIT) {
    limits.gameMs = gameMs;
    const std::int64_t left = gameMs - m_gameUsedMs[Index(m_toMove)];
    limits.timeLeftMs = static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
  }
  return limits;
}

int Referee::TimeLeftMs(int side) const {
  if (GameMs(side) == NO_TIME_LIMIT) return NO_TIME_LIMIT;
  std::int64_t left = GameMs(side) - m_gameUsedMs[Index(side)];
  if (side == m_toMove && m_thinking != nullptr && GameOn()) left -= static_cast<std::int64_t>(TickCount() - m_turnTick);
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

bool Referee::Timed(const CPlayer& seat) const {
  return seat.IsAutomatic() || (m_settings.timesPeople && seat.TakesClicks());
}

int Referee::TurnLimit(const TurnLimits& limits) {
  int limit = limits.turnMs;
  if (limits.timeLeftMs != NO_TIME_LIMIT)
    limit = limit == NO_TIME_LIMIT ? limits.timeLeftMs : std::min(limit, limits.timeLeftMs);
  return limit;
}

void Referee::StartTurn() {
  if (!GameOn()) return;
  if (m_settings.maxMoves > 0 && m_board.StoneCount() >= m_settings.maxMoves) {
    EndGame(0, GameReason::Draw);
    return;
  }
  CPlayer* seat = Seat(m_toMove);
  m_thinking = seat;
  m_turnTick = TickCount();
  const TurnLimits limits = Limits();
  // The seat judges its own limit first (an engine with its protocol's margin); the
  // watchdog is the last resort against one that never answers.
  // Several stones asked at once: each has the move's time (a seat that knows no opening
  // rule thinks on each as on a move).
  TurnLimits watched = limits;
  const int stones = m_request.kind == ActionKind::Stones ? static_cast<int>(m_request.colours.size()) : 1;
  if (watched.turnMs != NO_TIME_LIMIT && stones > 1)
    watched.turnMs = static_cast<int>(std::min<std::int64_t>(std::int64_t{watched.turnMs} * stones, INT_MAX / 2));
  // A person timed has the game time left, never the automatic seats' move limit.
  m_moveLimitMs = seat->IsAutomatic() ? TurnLimit(watched) : Timed(*seat) ? limits.timeLeftMs : NO_TIME_LIMIT;
  Watch(m_moveLimitMs);
  seat->StartAction(m_board, m_toMove, m_request, limits);
  // Getting a program ready belongs to no move: the move's clock stands until the seat
  // asks for the move (OnSeatClockStarted), each step bounded by the start limit.
  if (m_moveLimitMs != NO_TIME_LIMIT && seat->Preparing()) {
    Record(m_toMove).clock.Stop();
    Watch(static_cast<int>(std::min<std::int64_t>(
        std::int64_t{CPlayer::kPreparingSteps} * std::max(0, limits.startMs), INT_MAX - kTimeToleranceMs)));
  }
}

void Referee::Watch(int limitMs) {
  m_watchLimitMs = limitMs;
  if (limitMs == NO_TIME_LIMIT)
    m_watchdog.Stop();
  else
    m_watchdog.Start(limitMs > INT_MAX - kTimeToleranceMs ? INT_MAX : limitMs + kTimeToleranceMs);
}

void Referee::OnSeatClockStarted(CPlayer& seat) {
  if (!GameOn() || &seat != m_thinking) return;
  m_turnTick = TickCount();
  Record(m_toMove).clock.Resume();
  Watch(m_moveLimitMs);
}

void Referee::CancelThinking() {
  m_watchdog.Stop();
  if (m_thinking != nullptr) m_thinking->CancelTurn();
  m_thinking = nullptr;
}

void Referee::OnSeatMove(CPlayer& seat, int x, int y) {
  if (!GameOn() || &seat != m_thinking) return;
  SeatAction action;
  action.stones.push_back(PlacedStone{Square{x, y}, ColourAfter(m_board.StoneCount())});
  Act(action);
}

void Referee::OnSeatAction(CPlayer& seat, const SeatAction& action) {
  if (!GameOn() || &seat != m_thinking) return;
  Act(action);
}

void Referee::AskNext() {
  m_opening.FillRequest(m_board.StoneCount(), &m_request);
  m_toMove = SideOfPlayer(m_request.player);
}

void Referee::OnSeatFailed(CPlayer& seat, const SeatFailure& failure) {
  if (!GameOn() || &seat != m_thinking) return;
  m_watchdog.Stop();
  m_thinking = nullptr;
  EndGame(Other(m_toMove), ReasonOfFault(failure.fault), failure);
}

void Referee::OnSeatMessage(CPlayer& seat, const std::string& text) {
  if (&seat == m_seats[0] || &seat == m_seats[1]) m_events.SeatMessage(SideOf(seat), text);
}

void Referee::OnSeatError(CPlayer& seat, const std::string& text) {
  if (&seat == m_seats[0] || &seat == m_seats[1]) m_events.SeatError(SideOf(seat), text);
}

void Referee::OnSeatRenamed(CPlayer& seat) {
  if (&seat == m_seats[0] || &seat == m_seats[1]) m_events.SeatRenamed(SideOf(seat));
}

void Referee::OnWatchdog() {
  if (!GameOn() || m_thinking == nullptr) return;
  const int ms = static_cast<int>(TickCount() - m_turnTick);
  m_thinking->CancelTurn();
  m_thinking = nullptr;
  SeatFailure failure;
  failure.fault = SeatFault::Time;
  failure.limitMs = m_watchLimitMs;
  m_gameUsedMs[Index(m_toMove)] += ms;
  EndGame(Other(m_toMove), GameReason::Time, failure);
}

void Referee::Disqualify(const SeatFailure& failure) {
  if (!GameOn()) return;
  CancelThinking();
  EndGame(Other(m_toMove), ReasonOfFault(failure.fault), failure);
}

void Referee::Refuse(ActionRefusal refusal, const SeatAction& action) {
  // A person (or a peer) just picks again; an automatic seat whose answer the board or
  // the opening rule refuses would leave nobody to ask: it has failed.
  if (!Seat(m_toMove)->IsAutomatic()) return;
  m_watchdog.Stop();
  m_thinking = nullptr;
  SeatFailure failure;
  failure.fault = SeatFault::Illegal;
  if (refusal == ActionRefusal::BadSquare) {
    for (const PlacedStone& stone : action.stones) {
      const Square& square = stone.square;
      const bool onBoard = square.x >= 0 && square.y >= 0 && square.x < m_board.Width() && square.y < m_board.Height();
      const bool repeated = std::count(action.stones.begin(), action.stones.end(), stone) > 1;
      if (!onBoard || m_board.GetCell(square.x, square.y) != CELL_EMPTY || repeated) {
        failure.square = square;
        failure.squareTaken = onBoard;
        break;
      }
    }
  } else {
    failure.detail = ActionRefusalText(refusal);
  }
  EndGame(Other(m_toMove), GameReason::Illegal, failure);
}

void Referee::FollowColours(int blackSideBefore) {
  if (BlackSide() == blackSideBefore) return;
  m_board.SwapSides();
  m_events.ColoursSwapped();
}

void Referee::Act(const SeatAction& action) {
  CPlayer* mover = Seat(m_toMove);
  const int side = m_toMove;
  const int blackSideBefore = BlackSide();
  ActionStep step{m_request.player, action, m_board.StoneCount(), m_opening};
  const ActionRefusal refusal = m_opening.Take(action, m_board);
  if (refusal != ActionRefusal::None) {
    Refuse(refusal, action);
    return;
  }
  const int ms = static_cast<int>(TickCount() - m_turnTick);
  m_watchdog.Stop();
  m_thinking = nullptr;
  m_gameUsedMs[Index(side)] += ms;
  m_steps.push_back(std::move(step));
  const bool swapped = BlackSide() != blackSideBefore;
  FollowColours(blackSideBefore);
  // The answer's time goes with its first stone; the others took none of their own.
  int stoneMs = ms;
  for (const PlacedStone& stone : action.stones) {
    const int x = stone.square.x;
    const int y = stone.square.y;
    const int stoneSide = SideOfPlayer(stone.colour == StoneColour::Black ? m_opening.BlackPlayer()
                                                                          : 1 - m_opening.BlackPlayer());
    // The time is known before the stone lands, so that whoever watches the board can
    // show it with the stone.
    m_moveMs.push_back(stoneMs);
    m_board.PlaceStone(x, y, stoneSide);
    m_events.MovePlayed(m_board.Moves().back(), stoneMs);
    stoneMs = 0;
    switch (JudgeMove(m_settings.rule, m_board, x, y, stoneSide)) {
      case MoveVerdict::Five:
        EndGame(stoneSide, GameReason::Five, {}, WinningFive(m_settings.rule, m_board, x, y, stoneSide));
        return;
      case MoveVerdict::Foul:
        EndGame(Other(stoneSide), GameReason::Foul, {}, {}, RenjuFoulOfStone(m_board, x, y));
        return;
      case MoveVerdict::None:
        break;
    }
  }
  if (Timed(*mover) && GameMs(side) != NO_TIME_LIMIT &&
      m_gameUsedMs[Index(side)] > static_cast<std::int64_t>(GameMs(side)) + kTimeToleranceMs) {
    SeatFailure failure;
    failure.fault = SeatFault::Time;
    failure.limitMs = GameMs(side);
    failure.gameTime = true;
    EndGame(Other(side), GameReason::Time, failure);
    return;
  }
  // Fischer: the stone played in time earns its increment.
  if (GameMs(side) != NO_TIME_LIMIT) m_gameUsedMs[Index(side)] -= m_settings.incrementMs;
  if (m_board.IsFull()) {
    if (m_settings.fullBoard == FullBoardPolicy::Draw) {
      EndGame(0, GameReason::Draw);
      return;
    }
    // The full board stands until its consumer restarts it (RestartFullBoard).
    m_events.BoardFull(side);
    return;
  }
  if (m_settings.maxMoves > 0 && m_board.StoneCount() >= m_settings.maxMoves) {
    EndGame(0, GameReason::Draw);
    return;
  }
  PassTurn(side, static_cast<int>(action.stones.size()), swapped);
  StartTurn();
}

void Referee::RestartFullBoard() {
  if (!GameOn() || m_thinking != nullptr || !m_board.IsFull()) return;
  const int side = m_toMove;
  m_board.Clear();
  m_moveMs.clear();
  m_averageAfter.clear();
  m_records[0].moves = m_records[1].moves = 0;
  ZeroAverages();
  // The cleared board opens again, begun by the seat after the one that filled it.
  m_firstSide = Other(side);
  m_opening.Reset();
  m_steps.clear();
  m_events.BoardCleared();
  PassTurn(side);
}

void Referee::PassTurn(int side, int stones, bool recount) {
  SeatRecord& record = Record(side);
  record.clock.Stop();
  if (recount)
    CountMoves();
  else
    record.moves += stones;
  record.averageMs = AverageOf(record);
  if (m_board.StoneCount() > 0) {  // (none after a full board's restart)
    m_averageAfter.resize(static_cast<std::size_t>(m_board.StoneCount() - 1), record.averageMs);
    m_averageAfter.push_back(record.averageMs);
  }
  AskNext();
  Record(m_toMove).clock.Resume();
  m_events.TurnPassed();
}

void Referee::EndGame(int winnerSide, GameReason reason, std::optional<SeatFailure> failure,
                      std::optional<FiveSquares> five, RenjuFoul foul) {
  m_watchdog.Stop();
  m_thinking = nullptr;
  m_ended = true;
  // Only the clock of the side to move runs; no clock runs while the game stands ended.
  Record(m_toMove).clock.Stop();
  m_result = GameResult{winnerSide, reason, std::move(failure), five, foul};
  if (winnerSide == 0)
    ++m_draws;
  else
    ++Record(winnerSide).wins;
  const GameResult result = m_result;
  m_events.GameEnded(result);
}

void Referee::TakeBack() {
  if (!m_running || m_board.Moves().empty()) return;
  CancelThinking();
  Record(m_toMove).clock.Stop();
  do {
    const int count = m_board.StoneCount();
    if (!m_steps.empty() && m_steps.back().stonesBefore + static_cast<int>(m_steps.back().action.stones.size()) == count) {
      // The last answer of this game goes back whole (three stones of an opening, a
      // choice), with the opening rule's state before it.
      const ActionStep step = m_steps.back();
      m_steps.pop_back();
      const int blackSideBefore = BlackSide();
      while (m_board.StoneCount() > step.stonesBefore) {
        m_board.RemoveLastStone();
        m_moveMs.pop_back();
      }
      m_opening = step.ruleBefore;
      if (BlackSide() != blackSideBefore) {
        m_board.SwapSides();
        m_events.ColoursSwapped();
      }
      m_opening.FillRequest(m_board.StoneCount(), &m_request);
      m_toMove = SideOfPlayer(step.player);
    } else {
      // A stone the series began with.
      m_toMove = m_board.Moves().back().side;
      m_board.RemoveLastStone();
      m_moveMs.pop_back();
      m_opening.FillRequest(m_board.StoneCount(), &m_request);
    }
  } while (Seat(m_toMove)->IsAutomatic() && (!m_board.Moves().empty() || !m_steps.empty()));
  Record(m_toMove).clock.Resume();
  CountMoves();
  // Each seat's average is again the one it had after its last stone still on the board;
  // the thinking on the stones taken back stays on its clock but out of its average.
  const std::vector<MoveRecord>& moves = m_board.Moves();
  m_averageAfter.resize(moves.size());
  for (int side : {SIDE_X, SIDE_O}) {
    SeatRecord& record = Record(side);
    record.averageMs = 0;
    for (std::size_t i = moves.size(); i-- > 0;)
      if (moves[i].side == side) {
        record.averageMs = m_averageAfter[i];
        break;
      }
    const std::uint32_t onBoard = record.averageMs * static_cast<std::uint32_t>(record.moves);
    const std::uint32_t elapsed = record.clock.Elapsed();
    record.takenBackMs = elapsed - std::min(elapsed, onBoard);
    Seat(side)->TakeBack(m_board);
  }
}

void Referee::Resign(int side) {
  if (!GameOn()) return;
  CancelThinking();
  EndGame(Other(side), GameReason::Resign);
}

void Referee::AgreeDraw() {
  if (!GameOn()) return;
  CancelThinking();
  EndGame(0, GameReason::DrawAgreed);
}

void Referee::EndAs(int winnerSide, GameReason reason) {
  if (!GameOn()) return;
  CancelThinking();
  EndGame(winnerSide, reason);
}

void Referee::EndSeries() {
  CancelThinking();
  // No clock runs once no game does.
  Record(m_toMove).clock.Stop();
  m_running = false;
  for (CPlayer* seat : m_seats)
    if (seat != nullptr) seat->EndSeries();
}
