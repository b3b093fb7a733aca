// The course of games and series between two seats: every move through one
// routine, wins, full boards, disqualification, the series score and who starts
// the next game. A small state machine driven by the seats' events: a turn is
// started and the flow returns; the seat's move or failure arrives later. No window
// here: what the flow shows goes through IGameFlowView and the message boxes.
#pragma once

#include "core/CBoard.h"
#include "core/CPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Who starts the next game of a series (the New game dialog's radio index).
enum StartsRule { STARTS_FIRST = 0, STARTS_ALTERNATE = 1, STARTS_LOSER = 2, STARTS_RANDOM = 3 };

// What the flow asks of the window around it.
class IGameFlowView {
 public:
  virtual ~IGameFlowView() = default;
  virtual void PaintStatusPanel() = 0;
  virtual void PaintTurnMarker() = 0;
  virtual void PaintMoveTimes() = 0;
  // The board was cleared: draw it anew.
  virtual void RedrawBoard() = 0;
  virtual void ClearMoveList() = 0;
  // Stones were taken back: the board and the move list show the game as it stands.
  virtual void MovesTakenBack() = 0;
  // The series has ended: stop the clocks' timer, close the log.
  virtual void SeriesEnded() = 0;
  // A line about the game for the status bar and, when logging, the log: why a seat
  // was disqualified, what an engine says.
  virtual void ShowGameNote(const std::string& text) = 0;
  // An automatic seat's move was played (a network game sends it to the peer).
  virtual void AutomaticMovePlayed(int /*x*/, int /*y*/) {}
};

class CGameFlow : private ISeatEvents {
 public:
  CGameFlow(CBoard& board, IGameFlowView& view) : m_board(board), m_view(view) {}
  ~CGameFlow() override;

  // Replaces both seats: the old ones stop thinking, their series ends, and they are
  // deleted (the second first); no game runs now.
  void SetSeats(std::unique_ptr<CPlayer> first, std::unique_ptr<CPlayer> second);
  void SetStartsRule(int rule) { m_nStartsRule = rule; }
  // Seconds an AI seat may think, or NO_TIME_LIMIT.
  void SetTimeLimit(int seconds) { m_nTimeLimit = seconds; }
  // Seconds a seat has for a whole game (what the engines are told and held to), or
  // NO_TIME_LIMIT.
  void SetGameTime(int seconds) { m_nGameTime = seconds; }
  // Games of the series: 0 asks after every game whether to play on; N plays N games
  // without asking and then shows the score.
  void SetGames(int games) { m_nGames = games; }
  // No game is running any more (a New game that failed half way).
  void Stop() { EndSeats(); }

  // The first game of a series: the first seat starts, its clock starts.
  void BeginSeries();
  // The first game of a series continues the position on the board (each stone's time
  // in moveMs): the side that did not place the last stone is to move.
  void BeginSeriesFrom(std::vector<int> moveMs);
  // Hands the turn to the seat to move; an automatic seat starts thinking.
  void LetCurrentMove() { StartCurrentTurn(); }

  // A click on square (x, y): played when a game runs and the seat to move takes
  // clicks. True when it was offered to ProcessMove.
  bool OnBoardClick(int x, int y);
  // Plays (x, y), a click or a network move, for the seat to move and continues.
  void ProcessMove(int x, int y);
  // The seat to move has failed: the opponent wins the game.
  void Disqualify();
  // True when a take-back is possible: a game runs, no box of the flow is open, a
  // stone stands and a person (a seat that is not automatic) plays.
  bool CanTakeBack() const;
  // "Vrátit tah": a seat thinking is stopped, the last stone goes, and while an
  // automatic seat would then be to move its stone before goes too, so that the person
  // is to move again. Both seats hear of it (TakeBack), the clocks' move counts follow.
  void TakeBack();
  // "Zastavit sérii": the series ends now, as answering No to the next-game question
  // would; a seat thinking is stopped.
  void StopSeries();
  // The window closes: both seats stop and end their series (programs and engines
  // end); no game runs any more.
  void EndSeats();

  bool IsRunning() const { return m_bRunning; }
  CPlayer* FirstSeat() const { return m_pFirst.get(); }
  CPlayer* SecondSeat() const { return m_pSecond.get(); }
  CPlayer* Current() const { return m_pCurrent; }
  CPlayer* Starter() const { return m_pStarter; }
  int StartsRuleValue() const { return m_nStartsRule; }
  int TimeLimit() const { return m_nTimeLimit; }
  int Games() const { return m_nGames; }
  // The time each stone on the board took its seat, in milliseconds, in the order played.
  const std::vector<int>& MoveTimes() const { return m_moveMs; }
  // How the last game ended, while its board still stands (Unfinished otherwise).
  struct Result {
    int winnerSide = 0;  // SIDE_X, SIDE_O, or 0 while the game is unfinished
    std::string reason;  // "five", or the loser's fault ("time", "crash", ...)
    std::string detail;
  };
  const Result& LastResult() const { return m_result; }
  // SIDE_O for the second seat, SIDE_X otherwise.
  int SideOf(const CPlayer* seat) const { return seat == m_pSecond.get() ? SIDE_O : SIDE_X; }

 private:
  enum class MoveOutcome { Refused, TurnHanded, SeriesEnded };

  // ISeatEvents: answers of the seat that is thinking; anything else is stale.
  void OnSeatMove(CPlayer& seat, int x, int y) override;
  void OnSeatFailed(CPlayer& seat, const SeatFailure& failure) override;
  void OnSeatMessage(CPlayer& seat, const std::string& text) override;
  void OnSeatRenamed(CPlayer& seat) override;
  bool IsThinking(const CPlayer& seat) const;

  CPlayer* Opponent(const CPlayer* seat) const;
  MoveOutcome PlayMove(int x, int y);
  void Disqualify(const SeatFailure& failure, const std::string& reason);
  CPlayer* SeatOfSide(int side) const { return side == SIDE_O ? m_pSecond.get() : m_pFirst.get(); }
  void CountMoves();
  // After a game's result: true when the next game is to start (asked, or counted).
  bool PlayOn(const char* question, const char* caption);
  void StartCurrentTurn();
  TurnLimits Limits() const;
  void CancelThinking();
  // Stops the seat thinking and ends both seats' series; no game runs any more.
  void StopSeats();
  CPlayer* ChooseStarter(CPlayer* loser) const;
  void StartGameWith(CPlayer* starter);
  // Notes where both clocks stand as a game starts: the game time is counted from there.
  void MarkGameStart();
  void ClearForNextGame();
  void EndSeries();
  void ZeroAverages();

  CBoard& m_board;
  IGameFlowView& m_view;
  std::unique_ptr<CPlayer> m_pFirst;   // plays X
  std::unique_ptr<CPlayer> m_pSecond;  // plays O
  CPlayer* m_pCurrent = nullptr;
  CPlayer* m_pStarter = nullptr;
  CPlayer* m_pThinking = nullptr;  // the seat whose turn was started, until it answers
  bool m_bRunning = false;
  bool m_bAsking = false;  // a box of the flow is open: no move counts meanwhile
  int m_nStartsRule = STARTS_ALTERNATE;
  int m_nTimeLimit = NO_TIME_LIMIT;
  int m_nGameTime = NO_TIME_LIMIT;
  // Each seat's clock as the game started (the clocks run on through a series).
  std::uint32_t m_nGameStartMs[2] = {0, 0};
  int m_nGames = 0;
  int m_nGamesPlayed = 0;
  std::uint32_t m_nTurnTick = 0;  // when the turn of the seat to move was started
  std::vector<int> m_moveMs;      // parallel to the board's Moves()
  Result m_result;
};
