// A window for the game flow that draws nothing: the seat tests drive CGameFlow
// directly and look at the board, the seats and the message boxes instead.
#pragma once

#include "game/CGameFlow.h"

class SilentFlowView : public IGameFlowView {
 public:
  void PaintStatusPanel() override {}
  void PaintTurnMarker() override {}
  void PaintMoveTimes() override {}
  void RedrawBoard() override {}
  void ClearMoveList() override {}
  void SeriesEnded() override {}
};
