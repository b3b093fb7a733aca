// Base seat (see CPlayer.h): answers that suit no kind in particular.
#include "core/CPlayer.h"

CPlayer::CPlayer(std::string name) : m_strName(std::move(name)) {}

CPlayer::~CPlayer() = default;

void CPlayer::StartTurn(const CBoard&, int, const TurnLimits&) {}

void CPlayer::CancelTurn() {}

bool CPlayer::AcceptMove(int, int, int) { return false; }

void CPlayer::TakeBack(const CBoard&) {}

void CPlayer::NewGame() {}

void CPlayer::EndSeries() {}

void CPlayer::ReportMove(int x, int y) {
  if (m_pEvents != nullptr) m_pEvents->OnSeatMove(*this, x, y);
}

void CPlayer::ReportFailure(const SeatFailure& failure) {
  if (m_pEvents != nullptr) m_pEvents->OnSeatFailed(*this, failure);
}

void CPlayer::ReportMessage(const std::string& text) {
  if (m_pEvents != nullptr) m_pEvents->OnSeatMessage(*this, text);
}

void CPlayer::ReportRenamed() {
  if (m_pEvents != nullptr) m_pEvents->OnSeatRenamed(*this);
}
