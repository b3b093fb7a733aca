// ClassifyThreat written as the plain window walk over the eleven-square line,
// without any table of lines: the oracle the table-driven one is checked against.
#pragma once

#include "threats/threat.h"

bool ReferenceClassifyThreat(const TOwnerBoard& b, uint8_t attacker, TThreat& t);
