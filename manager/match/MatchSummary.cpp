// Totals, statistics and the merge of match summaries (see MatchSummary.h).
#include "match/MatchSummary.h"

#include <algorithm>

double PlayerTotals::Score() const {
  const int games = wins + losses + draws;
  return games == 0 ? 0 : (wins + draws / 2.0) / games;
}

PlayerTotals TotalsOf(const MatchSummary& summary, int player) {
  PlayerTotals totals;
  const int me = player + 1;
  for (const GameOutcome& game : summary.games) {
    totals.timing.Add(game.timing[player]);
    if (game.winner == 0) {
      ++totals.draws;
    } else if (game.winner == me) {
      ++totals.wins;
    } else {
      ++totals.losses;
      ++totals.lossReasons[game.reason];
    }
  }
  return totals;
}

EloEstimate EloOf(const MatchSummary& summary) {
  const PlayerTotals first = TotalsOf(summary, 0);
  return EstimateElo(first.wins, first.losses, first.draws);
}

std::optional<SprtResult> SprtOf(const MatchSummary& summary) {
  if (!summary.sprt) return std::nullopt;
  const PlayerTotals first = TotalsOf(summary, 0);
  return EvaluateSprt(first.wins, first.losses, first.draws, *summary.sprt);
}

void AddGame(MatchSummary* summary, GameOutcome game) {
  const auto at = std::lower_bound(
      summary->games.begin(), summary->games.end(), game.index,
      [](const GameOutcome& g, int index) { return g.index < index; });
  summary->games.insert(at, std::move(game));
}

bool MergeSummaries(const std::vector<MatchSummary>& parts, MatchSummary* merged,
                    std::string* error) {
  if (parts.empty()) {
    *error = "nothing to merge";
    return false;
  }
  *merged = parts.front();
  merged->games.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const MatchSummary& part = parts[i];
    const std::string which = "summary " + std::to_string(i + 1);
    if (part.players[0] != merged->players[0] || part.players[1] != merged->players[1]) {
      *error = which + " names other players than summary 1";
      return false;
    }
    if (part.seed != merged->seed || part.plannedGames != merged->plannedGames ||
        part.sprt != merged->sprt) {
      *error = which + " comes from another schedule (seed, games or SPRT differ)";
      return false;
    }
    for (const GameOutcome& game : part.games) {
      const bool taken = std::binary_search(
          merged->games.begin(), merged->games.end(), game,
          [](const GameOutcome& a, const GameOutcome& b) { return a.index < b.index; });
      if (taken) {
        *error = which + " repeats game " + std::to_string(game.index);
        return false;
      }
      AddGame(merged, game);
    }
  }
  return true;
}
