// Pattern tables and weights: a five-square window, reduced to the mask of one
// side's stones and the state of its two ends, gives a pattern class, a threat kind
// and the squares where the other side can answer. Constant tables, cheap to index.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/U_MirdoTypes.h"

// A window: bit k of the mask is window position k (0..4) holding the judged side's
// stone. Ends: bit 0 = position -1 open, bit 1 = position 5 open.
constexpr int MASK_COUNT = 32;
constexpr int ENDS_COUNT = 4;
constexpr int CLASS_COUNT = 9;

enum TThreatKind : uint8_t {
  THREAT_NONE = 0,
  THREAT_TREE = 1,
  THREAT_FREE_TREE = 2,
  THREAT_FOUR = 3,
  THREAT_FREE_FOUR = 4,
  THREAT_FIVE = 5,
};

inline constexpr const char* ThreatKindName[6] = {"NONE", "TREE", "FREE TREE",
                                                  "FOUR", "FREE FOUR", "FIVE"};

// Window positions -1..5 where the defender can answer, `count` of them used.
struct TReplyList {
  uint8_t count;
  int8_t pos[3];
};

namespace pattern_detail {

struct Row {
  uint8_t cls[ENDS_COUNT];
  uint8_t kind[ENDS_COUNT];
  TReplyList replies[ENDS_COUNT];
};

constexpr TReplyList R0{0, {0, 0, 0}};
constexpr TReplyList R1(int a) { return {1, {int8_t(a), 0, 0}}; }
constexpr TReplyList R2(int a, int b) { return {2, {int8_t(a), int8_t(b), 0}}; }
constexpr TReplyList R3(int a, int b, int c) { return {3, {int8_t(a), int8_t(b), int8_t(c)}}; }

// Masks not listed (fewer than two stones) have class 0, kind 0, no replies.
constexpr Row RowOf(int mask) {
  switch (mask) {
    case 3:  return {{1, 2, 1, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 5:  return {{1, 2, 1, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 6:  return {{1, 2, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 7:  return {{3, 3, 3, 3}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 9:  return {{1, 2, 1, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 10: return {{1, 2, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 11: return {{3, 4, 3, 4}, {0, 1, 0, 1}, {R0, R3(-1, 2, 4), R0, R3(-1, 2, 4)}};
    case 12: return {{1, 2, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 13: return {{3, 4, 3, 4}, {0, 1, 0, 1}, {R0, R3(-1, 1, 4), R0, R3(-1, 1, 4)}};
    case 14: return {{3, 4, 4, 4}, {0, 1, 1, 2}, {R0, R3(-1, 0, 4), R3(0, 4, 5), R2(0, 4)}};
    case 15: return {{6, 7, 6, 7}, {3, 4, 3, 4}, {R1(4), R0, R1(4), R0}};
    case 17: return {{1, 1, 1, 1}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 18: return {{1, 1, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 19: return {{3, 3, 3, 3}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 20: return {{1, 1, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 21: return {{3, 3, 3, 3}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 22: return {{3, 3, 4, 4}, {0, 0, 1, 1}, {R0, R0, R3(0, 3, 5), R3(0, 3, 5)}};
    case 23: return {{6, 6, 6, 6}, {3, 3, 3, 3}, {R1(3), R1(3), R1(3), R1(3)}};
    case 24: return {{1, 1, 2, 2}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 25: return {{3, 3, 3, 3}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 26: return {{3, 3, 4, 4}, {0, 0, 1, 1}, {R0, R0, R3(0, 2, 5), R3(0, 2, 5)}};
    case 27: return {{6, 6, 6, 6}, {3, 3, 3, 3}, {R1(2), R1(2), R1(2), R1(2)}};
    case 28: return {{3, 3, 3, 3}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
    case 29: return {{6, 6, 6, 6}, {3, 3, 3, 3}, {R1(1), R1(1), R1(1), R1(1)}};
    case 30: return {{6, 6, 7, 7}, {3, 3, 4, 4}, {R1(0), R1(0), R0, R0}};
    // A five ends every search, so its reply is never used.
    case 31: return {{8, 8, 8, 8}, {5, 5, 5, 5}, {R1(3), R1(3), R1(3), R1(3)}};
    default: return {{0, 0, 0, 0}, {0, 0, 0, 0}, {R0, R0, R0, R0}};
  }
}

template <typename T, typename Pick>
constexpr auto Build(Pick pick) {
  std::array<std::array<T, ENDS_COUNT>, MASK_COUNT> table{};
  for (int mask = 0; mask < MASK_COUNT; ++mask)
    for (int ends = 0; ends < ENDS_COUNT; ++ends) table[mask][ends] = pick(RowOf(mask), ends);
  return table;
}

}  // namespace pattern_detail

// PatternClass[mask][ends]: class 0..8.
inline constexpr auto PatternClass = pattern_detail::Build<uint8_t>(
    [](const pattern_detail::Row& r, int ends) { return r.cls[ends]; });

// ThreatKind[mask][ends]: a TThreatKind 0..5.
inline constexpr auto ThreatKind = pattern_detail::Build<uint8_t>(
    [](const pattern_detail::Row& r, int ends) { return r.kind[ends]; });

// ReplySquares[mask][ends]: the defender's answers, in table order.
inline constexpr auto ReplySquares = pattern_detail::Build<TReplyList>(
    [](const pattern_detail::Row& r, int ends) { return r.replies[ends]; });

// A window is a threat when its own weight exceeds THREAT_WEIGHT (class 4 or more)
// and decisive at DECISIVE_WEIGHT (class 7 or 8).
constexpr int32_t THREAT_WEIGHT = 81;
constexpr int32_t DECISIVE_WEIGHT = 1000000;

inline constexpr int32_t OwnWeights[CLASS_COUNT] = {0,   5,   80,      81,       400,
                                                    401, 402, 1000000, 100000000};
inline constexpr int32_t OpponentWeights[CLASS_COUNT] = {0,   5,   80,     81,      400,
                                                         401, 402, 800000, 80000000};
inline constexpr uint8_t LevelOfClass[CLASS_COUNT] = {0, 0, 0, 0, 1, 2, 3, 4, 5};

// The per-run set-up step: the tables above are constant, so it only checks for the
// marker file "LEARN.ini" in `dir` and sets s.learningMode.
void SetUpTables(TMirdoState& s, const std::filesystem::path& dir = ".");
