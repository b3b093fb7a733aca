// The match summary as JSON (the keys are listed in docs/MATCH-RUNNER.md), and back:
// `merge` reads the shards' files with ParseSummaryJson.
#pragma once

#include <QByteArray>

#include <string>

#include "match/MatchSummary.h"

QByteArray SummaryToJson(const MatchSummary& summary);
// False with a reason naming the key that is missing or wrong.
bool ParseSummaryJson(const QByteArray& json, MatchSummary* summary, std::string* error);
