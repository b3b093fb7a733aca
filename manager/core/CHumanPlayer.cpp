// Person at the mouse (see CHumanPlayer.h).
#include "core/CHumanPlayer.h"

bool CHumanPlayer::AcceptMove(int source, int, int) { return source == MOVE_FROM_CLICK; }
