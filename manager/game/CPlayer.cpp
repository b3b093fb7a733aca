// Base seat (see CPlayer.h): answers that suit no kind in particular.
#include "game/CPlayer.h"

CPlayer::CPlayer(std::string name) : m_strName(std::move(name)) {}

CPlayer::~CPlayer() = default;

bool CPlayer::GetMove(int*, int*, int) { return false; }

bool CPlayer::StartTurn(CBoard*, int) { return false; }

bool CPlayer::AcceptMove(int, int, int) { return false; }
