// What the game asks of a person at this manager, and the person's answer. The flow
// never waits for the answer: it asks, returns to the event loop, and goes on when the
// answer comes (CGameFlow::Answer). Whoever shows the request (a box, the panel's
// buttons, the board's clicks) answers it with its id; an answer to a request that is
// no longer open is stale and changes nothing.
#pragma once

#include "core/CBoard.h"

#include <string>
#include <vector>

// One answer a choice offers: the value the asker reads back and the label shown.
struct ActionOption {
  int value = 0;
  std::string label;  // UTF-8, in the window's language
};

struct PersonRequest {
  enum class Kind {
    // Place stones on the board, one click each, of the colours given in order (a
    // turn of the game is one stone of the mover's colour).
    Stones,
    // A line to take note of (one "OK"): a full board, a seat's failure, the score.
    Notice,
    // A yes-or-no question: play the next game?
    Question,
    // Choose one of the options offered.
    Choice,
  };
  int id = 0;
  Kind kind = Kind::Notice;
  // The seat asked (SIDE_X the first seat, SIDE_O the second); 0: the person at the
  // window, whatever seat (the questions about the series).
  int seatSide = 0;
  // Stones: the colour (SIDE_X, SIDE_O) of each stone to place, in order.
  std::vector<int> colours;
  // Notice, Question, Choice: what is said, and the box's caption (empty: the
  // application's title). UTF-8, in the window's language.
  std::string text;
  std::string caption;
  // Choice: the answers offered, in the order shown.
  std::vector<ActionOption> options;
};

struct PersonAnswer {
  int id = 0;
  // Question: yes; Notice: taken note of.
  bool yes = false;
  // Choice: the value of the option chosen.
  int option = 0;
  // Stones: the squares, in the order of the request's colours.
  std::vector<Square> stones{};
};
