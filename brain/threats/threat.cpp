// Threat detection by table: each of the four lines through the tried square is
// reduced to two short codes, one per side of the square, and one lookup gives the
// line's best threat window with its kind and reply squares.
#include "threats/threat.h"

#include <algorithm>

#include "engine/pattern_tables.h"

namespace {

// A side of the square is read outwards until the first blocked position (the edge
// or a stone of the other side) or five squares. Only that free run matters: every
// window the walk may use and both of its end squares lie inside the run or on its
// block. The run is coded with a sentinel bit: bit k-1 is set when the square at
// distance k holds an attacker stone, and bit `length` is set above the run, so the
// codes are 1..63.
constexpr int HALF_CODES = 64;
constexpr int REACH = 5;

// The packed result of one line: class in bits 28..31 (0 when the line holds no
// threat window), kind in 24..26, reply count in 20..21 and the replies as offsets
// from the square plus 5 in three 4-bit fields from bit 0.
constexpr int CLASS_SHIFT = 28;
constexpr int KIND_SHIFT = 24;
constexpr int COUNT_SHIFT = 20;
constexpr int THREAT_CLASS = 4;  // first class whose own weight exceeds THREAT_WEIGHT
constexpr int DECISIVE_CLASS = 7;

// Comparing classes is comparing their own weights only while the weights rise.
constexpr bool WeightsRise() {
  for (int c = 1; c < CLASS_COUNT; ++c)
    if (OwnWeights[c] <= OwnWeights[c - 1]) return false;
  return OwnWeights[THREAT_CLASS - 1] <= THREAT_WEIGHT && OwnWeights[THREAT_CLASS] > THREAT_WEIGHT &&
         OwnWeights[DECISIVE_CLASS - 1] < DECISIVE_WEIGHT && OwnWeights[DECISIVE_CLASS] >= DECISIVE_WEIGHT;
}
static_assert(WeightsRise(), "line results are ranked by class");

// The window walk over the eleven-square line with offsets -5..5, done once per
// pair of side codes when the table is built.
constexpr uint32_t LineResult(int back, int forward) {
  constexpr int EMPTY = 0, STONE = 1, BLOCK = 3;
  int line[11] = {};  // line[k + 5] is offset k
  line[5] = STONE;
  for (int side = 0; side < 2; ++side) {
    const int code = side == 0 ? back : forward;
    int length = 0;
    while ((code >> (length + 1)) != 0) ++length;
    for (int k = 1; k <= REACH; ++k) {
      const int v = k > length ? BLOCK : ((code >> (k - 1)) & 1) ? STONE : EMPTY;
      line[5 + (side == 0 ? -k : k)] = v;
    }
  }
  int lo = -5, hi = 5;
  for (int k = -1; k >= -5; --k)
    if (line[k + 5] == BLOCK) { lo = k; break; }
  for (int k = 1; k <= 5; ++k)
    if (line[k + 5] == BLOCK) { hi = k; break; }
  int32_t bestWeight = 0;
  int bestMask = 0, bestEnds = 0, bestStart = 0;
  for (int s = lo + 1; s <= hi - 5; ++s) {
    int mask = 0;
    for (int k = s; k < s + 5; ++k)
      if (line[k + 5] == STONE) mask |= 1 << (k - s);
    const int ends = (line[s - 1 + 5] != BLOCK ? 1 : 0) + (line[s + 5 + 5] != BLOCK ? 2 : 0);
    const int32_t w = OwnWeights[PatternClass[mask][ends]];
    if (w > THREAT_WEIGHT && w > bestWeight) {
      bestWeight = w;
      bestMask = mask;
      bestEnds = ends;
      bestStart = s;
    }
  }
  if (bestWeight == 0) return 0;
  const TReplyList& r = ReplySquares[bestMask][bestEnds];
  uint32_t packed = uint32_t(PatternClass[bestMask][bestEnds]) << CLASS_SHIFT |
                    uint32_t(ThreatKind[bestMask][bestEnds]) << KIND_SHIFT | uint32_t(r.count) << COUNT_SHIFT;
  for (int j = 0; j < r.count; ++j) packed |= uint32_t(bestStart + r.pos[j] + 5) << (4 * j);
  return packed;
}

struct TLineTable {
  uint32_t at[HALF_CODES][HALF_CODES];  // [back code][forward code]
};

constexpr TLineTable BuildLineTable() {
  TLineTable t{};
  for (int b = 1; b < HALF_CODES; ++b)
    for (int f = 1; f < HALF_CODES; ++f) t.at[b][f] = LineResult(b, f);
  return t;
}

constexpr TLineTable LineTable = BuildLineTable();

// Squares from offset 0 to the edge along a step of -1, 0 or +1, capped at REACH.
constexpr int Room(int pos, int step) {
  const int room = step > 0 ? BOARD_SIZE - 1 - pos : step < 0 ? pos : REACH;
  return room < REACH ? room : REACH;
}

inline uint32_t HalfCode(const uint8_t* square, int step, int room, uint8_t attacker) {
  uint32_t bits = 0;
  int k = 0;
  for (; k < room; ++k) {
    const uint8_t c = square[(k + 1) * step];
    if (c != SIDE_NONE && c != attacker) break;
    bits |= uint32_t(c == attacker) << k;
  }
  return bits | 1u << k;
}

}  // namespace

void CopyOwners(const TBoard& from, TOwnerBoard& to) {
  for (int x = 0; x < BOARD_SIZE; ++x)
    for (int y = 0; y < BOARD_SIZE; ++y) to[x][y] = from[x][y].owner;
}

bool ClassifyThreat(const TOwnerBoard& b, uint8_t attacker, TThreat& t) {
  if (t.x < 0 || t.x >= BOARD_SIZE || t.y < 0 || t.y >= BOARD_SIZE || b[t.x][t.y] != SIDE_NONE)
    return false;
  const uint8_t* square = &b[t.x][t.y];
  uint32_t best = 0;
  int bestDir = 0;
  for (int d = 0; d < 4; ++d) {
    const int dx = Directions[d].dx, dy = Directions[d].dy;
    const int step = dx * BOARD_SIZE + dy;  // [x][y] storage: x moves by whole columns
    const int forwardRoom = std::min(Room(t.x, dx), Room(t.y, dy));
    const int backRoom = std::min(Room(t.x, -dx), Room(t.y, -dy));
    const uint32_t line = LineTable.at[HalfCode(square, -step, backRoom, attacker)]
                                      [HalfCode(square, step, forwardRoom, attacker)];
    if ((line >> CLASS_SHIFT) > (best >> CLASS_SHIFT)) {
      best = line;
      bestDir = d;
    }
  }
  if (best == 0) return false;
  t.kind = uint8_t((best >> KIND_SHIFT) & 7);
  t.decisive = (best >> CLASS_SHIFT) >= DECISIVE_CLASS ? 1 : 0;
  t.replyCount = int32_t((best >> COUNT_SHIFT) & 3);
  for (int j = 0; j < t.replyCount; ++j) {
    const int offset = int((best >> (4 * j)) & 15) - 5;
    t.replies[j] = TSquare{t.x + offset * Directions[bestDir].dx, t.y + offset * Directions[bestDir].dy};
  }
  return true;
}

bool BeatsCounter(uint8_t kind, uint8_t counter) {
  switch (counter) {
    case THREAT_FOUR:
    case THREAT_FREE_FOUR: return kind == THREAT_FIVE;
    case THREAT_TREE:
    case THREAT_FREE_TREE: return kind >= THREAT_FOUR;
    default: return kind > counter;  // anything beats no counter, nothing beats a five
  }
}
