// What the New game command takes from the New game dialog after OK: the two
// seats, the who-starts rule, the board size, the network role and the AI settings.
#pragma once

#include "core/CPlayer.h"

#include <string>

struct NewGameSettings {
  int kind1 = PLAYER_HUMAN;
  int kind2 = PLAYER_HUMAN;
  std::string name1 = "Hráč1";  // UTF-8
  std::string name2 = "Hráč2";
  int startsRule = 1;
  int width = 20;
  int height = 20;
  int serverClient = 0;  // 0 server, 1 client, -1 none (counts as client)
  std::string serverAddress = "127.0.0.1";
  int aiInterface = 0;
  bool aiLimit = false;
  int aiSeconds = 20;
  // Games of the series: 0 asks after every game as the dialog's games always did;
  // N plays N games without the question and then shows the score.
  int games = 0;

  // The AI seats' time limit: the seconds when the limit is on, else none.
  int TimeLimit() const { return aiLimit ? aiSeconds : NO_TIME_LIMIT; }
};
