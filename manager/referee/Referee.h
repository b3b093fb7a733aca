// The referee of a series between two seats: it owns the board, the rule, the opening
// rule, which seat plays black in the current game, the side to move, both seats' clocks
// and the series score, takes the seats' events in and says what happened as plain data
// (a move played, the turn passed, the game ended with its result and reason).
//
// Sides are the seats' symbols (SIDE_X the first seat): a stone on the board carries the
// symbol of the seat that plays its colour. Who acts next and what is asked (one stone,
// several stones of given colours, a choice) comes from the opening rule; the first
// player of the opening is the game's starter. A choice that gives black to the other
// seat turns every stone on the board to the other symbol (ColoursSwapped). It shows nothing and knows no widget; the window turns its reports
// into boxes and paint, the match runner into records. What a full board is, is the one
// choice the two make differently, handed in as a policy.
#pragma once


#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CBoard.h"
#include "core/CPlayer.h"
#include "core/CPlayerClock.h"
#include "platform/LazyTimer.h"
#include "referee/GameReason.h"
#include "rules/GameRule.h"
#include "rules/OpeningRule.h"

// A full board without a five: the window clears it and play goes on (nobody scores),
// the runner ends the game drawn.
enum class FullBoardPolicy { Restart, Draw };

// What an automatic seat may run over its limits (the move time, the game time) before
// it has lost on time. A person and a network peer have no limit.
inline constexpr int kTimeToleranceMs = 2000;

struct RefereeSettings {
  RuleKind rule = RuleKind::Freestyle;
  OpeningRuleKind openingRule = OpeningRuleKind::None;
  FullBoardPolicy fullBoard = FullBoardPolicy::Draw;
  int turnMs = NO_TIME_LIMIT;  // each move of an automatic seat
  int gameMs = NO_TIME_LIMIT;  // all moves of an automatic seat in one game
  // Added to the mover's game time after each of its stones (Fischer), with a game time.
  int incrementMs = 0;
  // The game time holds the people at this manager too (they lose by "time" like an
  // engine); the per-move limit stays the automatic seats'.
  bool timesPeople = false;
  // A side's own limits instead (the runner's players with a time control of their own),
  // by side: X, O.
  std::optional<int> sideTurnMs[2];
  std::optional<int> sideGameMs[2];
  int startMs = kStartLimitMs;  // each step of a seat getting its program ready
  int maxMoves = 0;            // stones on the board that end the game drawn; 0: none
};

// How a game ended.
struct GameResult {
  int winnerSide = 0;  // SIDE_X, SIDE_O, or 0 for a draw
  GameReason reason = GameReason::Draw;
  // The loser's failure, when a seat failed (reason from its fault, or Time from the
  // referee's own clock).
  std::optional<SeatFailure> failure;
  // The winning line (a five), for the board's frame.
  std::optional<FiveSquares> five;
  // Reason Foul: what the last stone on the board (the loser's) made.
  RenjuFoul foul = RenjuFoul::None;
};

// One seat's side of the series: its score and its clock.
struct SeatRecord {
  int wins = 0;
  // The seat's thinking time, run on through a series (the window's total time).
  CPlayerClock clock;
  int moves = 0;                  // stones of this seat in the game (the window's count)
  std::uint32_t averageMs = 0;    // clock time per stone on the board
  // The thinking of this game on stones since taken back: still on the clock, no longer
  // in the average (which after a take-back is again what it was after the seat's last
  // stone still on the board).
  std::uint32_t takenBackMs = 0;
};

// An answer the referee took during a game: who (kFirstPlayer, kSecondPlayer) did what,
// with the stone count before it and the opening rule's state before it (a take-back
// goes back to it).
struct ActionStep {
  int player = kFirstPlayer;
  SeatAction action;
  int stonesBefore = 0;
  OpeningRule ruleBefore;
};

// A step of an opening taken before the series (a saved game's): the side (seat) that
// gave the answer, the answer, the stones on the board before it.
struct KnownStep {
  int side = SIDE_X;
  SeatAction action;
  int stonesBefore = 0;
};

// What the referee reports, in the order it happens.
class IRefereeEvents {
 public:
  virtual ~IRefereeEvents() = default;
  // A stone was placed (already on the board), with the time its seat took.
  virtual void MovePlayed(const MoveRecord& /*move*/, int /*ms*/) {}
  // FullBoardPolicy::Restart: the board is full without a five; it stands (nobody is
  // asked to move) until the consumer calls RestartFullBoard.
  virtual void BoardFull(int /*moverSide*/) {}
  virtual void BoardCleared() {}
  // A choice gave black to the other seat: every stone on the board now carries the
  // other symbol (a view draws the board anew).
  virtual void ColoursSwapped() {}
  // The mover's clock stopped and the other seat is to move (its turn starts next).
  virtual void TurnPassed() {}
  // The game has ended; the score already counts it and both clocks stand still. The
  // consumer decides what follows (NextGame and StartTurn, or EndSeries), from inside
  // this call or later.
  virtual void GameEnded(const GameResult& result) = 0;
  // A line a seat's program wants shown; a seat took another name.
  virtual void SeatMessage(int /*side*/, const std::string& /*text*/) {}
  // An ERROR line a seat's engine printed while it thought on its move (it thinks on).
  virtual void SeatError(int side, const std::string& text) { SeatMessage(side, "ERROR " + text); }
  virtual void SeatRenamed(int /*side*/) {}
};

class Referee : private ISeatEvents {
 public:
  explicit Referee(IRefereeEvents& events);
  ~Referee() override;
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  // The seats by side (not owned; they report to the referee from now on). Null
  // detaches them.
  void SetSeats(CPlayer* x, CPlayer* o);
  void SetSettings(const RefereeSettings& settings) { m_settings = settings; }
  const RefereeSettings& Settings() const { return m_settings; }

  CBoard& Board() { return m_board; }
  const CBoard& Board() const { return m_board; }

  // A series begins with the stones already on the board (their times in moveMs, 0 for
  // those not given): the score and the clocks start afresh, and the side to move is X
  // on an empty board, else the side that did not place the last stone; its clock runs.
  // Under an opening rule the known steps (a saved game's, for the stones on the board)
  // put the opening where they left it: the first of them names the first player; without
  // them the stones on the board are past any opening.
  void BeginSeries(std::vector<int> moveMs = {}, const std::vector<KnownStep>& steps = {});
  // The next game of the series: the board is cleared, the seats hear of a new game and
  // starterSide is to move, its clock started.
  void NextGame(int starterSide);
  // Both seats' clocks back to zero (the window does this after a seat failed).
  void ResetClocks();
  // Hands the turn to the seat to move: it starts thinking (a person waits for a click).
  // With the move cap already reached by the stones on the board, the game ends drawn.
  void StartTurn();
  // The seat to move has failed (the user's "disqualify", or a watchdog of the caller).
  void Disqualify(const SeatFailure& failure);
  // Takes back the last stone, and while an automatic seat would then be to move its
  // stone before too; the seats hear of it, the clocks' counts follow. The seat to move
  // is not started (StartTurn does that).
  void TakeBack();
  // FullBoardPolicy::Restart, after BoardFull: the board is cleared (BoardCleared) and
  // the turn passes (TurnPassed) as after any stone; StartTurn starts it.
  void RestartFullBoard();
  // No game runs any more: the seat thinking stops, both seats end their series.
  void EndSeries();
  // While a game is on: side gives it up (reason Resign), or both sides agree a draw
  // (reason DrawAgreed); a seat thinking stops, the score counts it.
  void Resign(int side);
  void AgreeDraw();
  // While a game is on: it ends with a result decided elsewhere (at the peer's manager of
  // a network game), the winner's side (0: drawn) and the reason as given there.
  void EndAs(int winnerSide, GameReason reason);

  bool IsRunning() const { return m_running; }
  // The game of the position is on (not yet ended).
  bool GameOn() const { return m_running && !m_ended; }
  int SideToMove() const { return m_toMove; }
  int StarterSide() const { return m_starter; }
  // The side (seat) of the opening's first player in this game, and of black in it (the
  // first player's until a choice of the opening says otherwise).
  int FirstSide() const { return m_firstSide; }
  int BlackSide() const { return SideOfPlayer(m_opening.BlackPlayer()); }
  int SideOfPlayer(int player) const { return player == kFirstPlayer ? m_firstSide : Other(m_firstSide); }
  // The opening rule's phase is over: who plays black is settled (always so under none).
  bool ColoursSettled() const { return !m_opening.InOpening(); }
  // What the seat to move is asked (or was asked last).
  const ActionRequest& Request() const { return m_request; }
  // The answers taken in this game, in order (the stones of a series' start excluded).
  const std::vector<ActionStep>& Steps() const { return m_steps; }
  CPlayer* Seat(int side) const { return m_seats[Index(side)]; }
  const SeatRecord& Record(int side) const { return m_records[Index(side)]; }
  SeatRecord& Record(int side) { return m_records[Index(side)]; }
  int Draws() const { return m_draws; }
  // What is left of side's game time (increments included), or NO_TIME_LIMIT.
  int TimeLeftMs(int side) const;
  // The time each stone on the board took its seat, in the order played.
  const std::vector<int>& MoveTimes() const { return m_moveMs; }
  // How the last game ended while its board still stands (winnerSide 0 and reason Draw
  // with ended false otherwise).
  bool GameEnded() const { return m_ended; }
  const GameResult& LastResult() const { return m_result; }

  static int Other(int side) { return side == SIDE_X ? SIDE_O : SIDE_X; }

 private:
  static int Index(int side) { return side == SIDE_O ? 1 : 0; }
  int SideOf(const CPlayer& seat) const;

  // ISeatEvents: only the seat thinking counts; anything else is stale.
  void OnSeatMove(CPlayer& seat, int x, int y) override;
  void OnSeatAction(CPlayer& seat, const SeatAction& action) override;
  void OnSeatFailed(CPlayer& seat, const SeatFailure& failure) override;
  void OnSeatMessage(CPlayer& seat, const std::string& text) override;
  void OnSeatError(CPlayer& seat, const std::string& text) override;
  void OnSeatClockStarted(CPlayer& seat) override;
  void OnSeatRenamed(CPlayer& seat) override;

  void Act(const SeatAction& action);
  // The request of the position on the board; the side to move follows it.
  void AskNext();
  // A refused answer: a person picks again, an automatic seat has failed.
  void Refuse(ActionRefusal refusal, const SeatAction& action);
  // The stones' symbols after the opening rule's black player changed.
  void FollowColours(int blackSideBefore);
  // side's stones count (stones of them, or all counted anew after a choice swapped the
  // colours) and its clock stops; the seat the opening rule asks next is to move.
  void PassTurn(int side, int stones = 1, bool recount = false);
  void EndGame(int winnerSide, GameReason reason, std::optional<SeatFailure> failure = {},
               std::optional<FiveSquares> five = {}, RenjuFoul foul = RenjuFoul::None);
  void CountMoves();
  void ZeroAverages();
  // The seat's clock time (less its stones taken back) per stone of it on the board.
  static std::uint32_t AverageOf(const SeatRecord& record);
  void CancelThinking();
  TurnLimits Limits() const;
  // The game time of side: its own, else the game's (NO_TIME_LIMIT: none).
  int GameMs(int side) const;
  // The limit an automatic seat is held to this turn (the move time, or what is left of
  // the game time when less), or NO_TIME_LIMIT.
  static int TurnLimit(const TurnLimits& limits);
  // Holds the seat thinking to limitMs (NO_TIME_LIMIT: not at all) from now.
  void Watch(int limitMs);
  void OnWatchdog();
  // The seat is held to the game time: an automatic one, or a person when timed.
  bool Timed(const CPlayer& seat) const;

  IRefereeEvents& m_events;
  RefereeSettings m_settings;
  CBoard m_board;
  CPlayer* m_seats[2] = {nullptr, nullptr};  // X, O
  SeatRecord m_records[2];
  int m_draws = 0;
  bool m_running = false;
  bool m_ended = false;
  int m_toMove = SIDE_X;
  int m_starter = SIDE_X;
  int m_firstSide = SIDE_X;
  OpeningRule m_opening;
  ActionRequest m_request;
  std::vector<ActionStep> m_steps;
  CPlayer* m_thinking = nullptr;  // the seat whose turn was started, until it answers
  std::uint32_t m_turnTick = 0;   // when that turn's move was asked
  int m_moveLimitMs = NO_TIME_LIMIT;   // the limit of that turn's move
  int m_watchLimitMs = NO_TIME_LIMIT;  // the limit the watchdog holds the seat to
  std::int64_t m_gameUsedMs[2] = {0, 0};  // this game's thinking of X and O
  std::vector<int> m_moveMs;      // parallel to the board's Moves()
  // The mover's average after each stone (0 for stones the series began with).
  std::vector<std::uint32_t> m_averageAfter;
  GameResult m_result;
  LazyTimer m_watchdog;
};
