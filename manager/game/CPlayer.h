// A seat of the game: the base of the four seat kinds (person, built-in computer,
// external AI program, network peer). The game flow knows seats only through the
// three virtual operations; the series data (wins, clock, moves) live here.
#pragma once

#include "game/CPlayerClock.h"

#include <cstdint>
#include <string>

class CBoard;

// The kind radio buttons of the New game dialog, in their order.
enum PlayerKind { PLAYER_HUMAN = 0, PLAYER_COMPUTER = 1, PLAYER_AI = 2, PLAYER_NETWORK = 3 };

// Where a move offered through AcceptMove comes from.
inline constexpr int MOVE_FROM_CLICK = 0;
inline constexpr int MOVE_FROM_NETWORK = 1;

// No time limit for GetMove.
inline constexpr int NO_TIME_LIMIT = -1;

class CPlayer {
 public:
  explicit CPlayer(std::string name);
  virtual ~CPlayer();
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // Produces the move now. False: (*x, *y) holds it. True: the seat has failed
  // and is disqualified. timeLimitSeconds is NO_TIME_LIMIT or 0 and more.
  virtual bool GetMove(int* x, int* y, int timeLimitSeconds);
  // The seat is to move with side on board. True: ask GetMove at once; false: the
  // move arrives later through AcceptMove.
  virtual bool StartTurn(CBoard* board, int side);
  // A move from outside (source MOVE_FROM_CLICK or MOVE_FROM_NETWORK) for the seat
  // to move: true when it is this seat's move.
  virtual bool AcceptMove(int source, int x, int y);

  std::string GetName() const { return m_strName; }
  void SetName(std::string name) { m_strName = std::move(name); }

  // Series data, read and written by the game flow.
  int m_nWins = 0;
  CPlayerClock m_clock;
  int m_nMoves = 0;
  std::uint32_t m_nAverageMs = 0;  // clock time per move, milliseconds

 protected:
  std::string m_strName;  // UTF-8
  CBoard* m_pBoard = nullptr;  // set by the automatic kinds in StartTurn
  int m_nSide = 0;             // SIDE_O or SIDE_X, set in StartTurn
};
