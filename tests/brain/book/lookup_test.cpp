// Lookup: every stored answer to a position comes back once, as an absolute board
// square, in each of the eight orientations of the position, near the edges too.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>
#include <vector>

#include "book/Opennings.h"
#include "book/support/book_writer.h"

namespace {

using Stones = std::vector<Square>;
using Found = std::tuple<int, int, std::uint32_t, std::uint32_t>;  // x, y, wins, losses

TOpenning_Book BookOf(const std::vector<BookRecord>& records) {
  TOpenning_Book book;
  std::istringstream in(BookBytes(records));
  EXPECT_TRUE(book.LoadFromStream(in));
  return book;
}

TOpenning PositionOf(const Stones& own, const Stones& opp) {
  TOpenning p;
  for (auto [x, y] : own) p.Own.Add(TOCoord{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  for (auto [x, y] : opp) p.Opponent.Add(TOCoord{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  p.StoneCount = static_cast<std::int8_t>(own.size() + opp.size());
  return p;
}

// Symmetry k of the whole 20 x 20 board.
Square OnBoard(int k, Square s) {
  std::int8_t x = static_cast<std::int8_t>(s.first), y = static_cast<std::int8_t>(s.second), w = 19, h = 19;
  Symmetry[k](x, y, w, h);
  return {x, y};
}

Stones OnBoard(int k, const Stones& stones) {
  Stones out;
  for (const Square& s : stones) out.push_back(OnBoard(k, s));
  return out;
}

std::vector<Found> Sorted(std::vector<Found> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<Found> LookUp(TOpenning_Book& book, const TOpenning& position) {
  std::vector<TOResObj> results;
  const bool found = book.Lookup(results, position);
  EXPECT_EQ(found, !results.empty());
  std::vector<Found> out;
  for (const TOResObj& r : results) out.emplace_back(r.MoveX, r.MoveY, std::uint32_t{r.Wins}, std::uint32_t{r.Losses});
  return Sorted(out);
}

// A symmetric position matches a stored one under several symmetries, and a stored
// answer may come back as any of its images under a symmetry that leaves the position
// as it is: the same move there. True when `found` is such an image of `stored`.
bool SameMoveUpToSymmetry(const Stones& own, const Stones& opp, Square stored, Square found) {
  const BookRecord frame = RecordFor(own, opp, stored);
  const int ox = stored.first - frame.moveX, oy = stored.second - frame.moveY;
  auto image = [&](int k, const Stones& rel) {
    Stones out;
    for (auto [x, y] : rel) {
      std::int8_t a = static_cast<std::int8_t>(x), b = static_cast<std::int8_t>(y),
                  w = static_cast<std::int8_t>(frame.width), h = static_cast<std::int8_t>(frame.height);
      Symmetry[k](a, b, w, h);
      out.emplace_back(a, b);
    }
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
  };
  for (int k = 1; k <= 8; ++k)
    if (image(k, frame.own) == frame.own && image(k, frame.opp) == frame.opp &&
        image(k, {{frame.moveX, frame.moveY}}) == Stones{{found.first - ox, found.second - oy}})
      return true;
  return false;
}

// Each stored answer (told apart by its wins) comes back exactly once.
void ExpectEachAnswerOnce(const Stones& own, const Stones& opp, const std::vector<std::pair<Square, std::uint32_t>>& stored,
                          const std::vector<Found>& found) {
  ASSERT_EQ(found.size(), stored.size());
  for (auto [square, wins] : stored) {
    const auto hit = std::find_if(found.begin(), found.end(), [&](const Found& f) { return std::get<2>(f) == wins; });
    ASSERT_NE(hit, found.end()) << wins;
    EXPECT_TRUE(SameMoveUpToSymmetry(own, opp, square, {std::get<0>(*hit), std::get<1>(*hit)}))
        << wins << " came back at " << std::get<0>(*hit) << "," << std::get<1>(*hit);
  }
}

TEST(Lookup, SingleStoneAnywhereInTheMiddleFindsEachAnswerOnce) {
  const Stones stone = {{9, 9}};
  const std::vector<BookRecord> records = {RecordFor({}, stone, {10, 9}, 1, 0), RecordFor({}, stone, {10, 10}, 2, 0),
                                           RecordFor({}, stone, {9, 11}, 3, 0)};
  for (Square at : {Square{9, 9}, Square{8, 11}, Square{12, 7}}) {
    TOpenning_Book book = BookOf(records);
    const int dx = at.first - 9, dy = at.second - 9;
    ExpectEachAnswerOnce({}, {at}, {{{10 + dx, 9 + dy}, 1}, {{10 + dx, 10 + dy}, 2}, {{9 + dx, 11 + dy}, 3}},
                         LookUp(book, PositionOf({}, {at})));
    EXPECT_EQ(book.Count(), 0);
  }
}

// An asymmetric position and its answers, stored once; the same position turned and
// mirrored on the board gives back the answers turned and mirrored the same way.
TEST(Lookup, FindsEveryAnswerInAllEightOrientations) {
  struct Scene {
    const char* where;
    Stones own, opp;
    std::vector<std::tuple<Square, std::uint32_t, std::uint32_t>> answers;
  };
  const std::vector<Scene> scenes = {
      {"middle", {{9, 9}, {10, 10}}, {{9, 10}, {11, 9}, {8, 11}}, {{{10, 8}, 7, 0}, {{12, 11}, 0, 3}, {{7, 9}, 2, 2}}},
      {"corner", {{1, 2}}, {{0, 0}, {2, 1}}, {{{3, 3}, 4, 1}, {{0, 1}, 0, 9}}},
      {"edge", {{4, 18}, {5, 17}}, {{5, 18}, {6, 19}}, {{{3, 19}, 1, 1}}},
  };
  for (const Scene& sc : scenes) {
    std::vector<BookRecord> records;
    for (auto [sq, w, l] : sc.answers) records.push_back(RecordFor(sc.own, sc.opp, sq, w, l));
    // A decoy: the same stones with the sides exchanged.
    records.push_back(RecordFor(sc.opp, sc.own, {0, 0}, 99, 0));
    for (int k = 1; k <= 8; ++k) {
      TOpenning_Book book = BookOf(records);
      std::vector<Found> expected;
      for (auto [sq, w, l] : sc.answers) {
        const Square s = OnBoard(k, sq);
        expected.emplace_back(s.first, s.second, w, l);
      }
      EXPECT_EQ(LookUp(book, PositionOf(OnBoard(k, sc.own), OnBoard(k, sc.opp))), Sorted(expected))
          << sc.where << " k=" << k;
      EXPECT_EQ(book.Count(), 1) << sc.where << " k=" << k;  // only the decoy is left
    }
  }
}

// The frame is cut at the board's edges: a position matches only stored positions
// that lie as close to the same edges.
TEST(Lookup, ShiftedTowardsAnEdgeIsAnotherPosition) {
  const Stones own = {{9, 9}}, opp = {{10, 9}, {9, 10}};
  TOpenning_Book book = BookOf({RecordFor(own, opp, {8, 8}, 1, 0)});
  EXPECT_EQ(LookUp(book, PositionOf({{12, 7}}, {{13, 7}, {12, 8}})), (std::vector<Found>{{11, 6, 1, 0}}));
  book = BookOf({RecordFor(own, opp, {8, 8}, 1, 0)});
  EXPECT_TRUE(LookUp(book, PositionOf({{3, 9}}, {{4, 9}, {3, 10}})).empty());
  EXPECT_EQ(book.Count(), 1);
}

TEST(Lookup, SymmetricPositionGivesEachStoredAnswerOnce) {
  const Stones own = {{9, 9}, {10, 10}}, opp = {{9, 10}, {10, 9}};
  TOpenning_Book book = BookOf({RecordFor(own, opp, {11, 11}, 5, 0)});
  EXPECT_EQ(LookUp(book, PositionOf(own, opp)), (std::vector<Found>{{11, 11, 5, 0}}));

  book = BookOf({RecordFor(own, opp, {11, 11}, 5, 0), RecordFor(own, opp, {8, 8}, 6, 0),
                 RecordFor(own, opp, {12, 9}, 7, 0)});
  ExpectEachAnswerOnce(own, opp, {{{11, 11}, 5}, {{8, 8}, 6}, {{12, 9}, 7}}, LookUp(book, PositionOf(own, opp)));
  EXPECT_EQ(book.Count(), 0);
  // The oracle itself: half a turn maps (12,9) onto (7,10) here; a plain mirror does not.
  EXPECT_TRUE(SameMoveUpToSymmetry(own, opp, {12, 9}, {7, 10}));
  EXPECT_FALSE(SameMoveUpToSymmetry(own, opp, {12, 9}, {7, 9}));
}

TEST(Lookup, LeavesOtherPositionsAndFindsNothingInAnEmptyBook) {
  TOpenning_Book empty;
  EXPECT_TRUE(LookUp(empty, PositionOf({}, {{9, 9}})).empty());

  TOpenning_Book book = BookOf({RecordFor({}, {{9, 9}}, {9, 8}, 1, 0), RecordFor({{9, 9}}, {{10, 9}}, {8, 8}, 1, 0),
                                RecordFor({}, {{9, 9}, {11, 9}}, {10, 9}, 1, 0)});
  EXPECT_TRUE(LookUp(book, PositionOf({{9, 9}}, {{11, 9}})).empty());
  EXPECT_EQ(book.Count(), 3);
}

}  // namespace

namespace {

// The lookup as it was first written: binary search in the book and an erase of each
// entry found. The real lookup must find the same entries in the same order.
std::vector<Found> EraseEachFound(TOpenning_Book& book, const TOpenning& position) {
  book.SetSortCompare(ComparePositions);
  std::vector<Found> out;
  for (bool again = true; again;) {
    again = false;
    for (int k = 1; k <= 8; ++k) {
      TOpenning c = position.Clone();
      c.Normalize();
      c.Transform(k);
      int index;
      if (!book.Find(c, index)) continue;
      again = true;
      const TOpenning& e = book[index];
      std::int8_t x = e.Answer.MoveX, y = e.Answer.MoveY, w = e.Width, h = e.Height;
      InverseSymmetry[k](x, y, w, h);
      out.emplace_back(x + c.OriginX, y + c.OriginY, std::uint32_t{e.Answer.Wins}, std::uint32_t{e.Answer.Losses});
      book.Delete(index);
    }
  }
  return out;
}

std::vector<Found> InOrder(TOpenning_Book& book, const TOpenning& position) {
  std::vector<TOResObj> results;
  book.Lookup(results, position);
  std::vector<Found> out;
  for (const TOResObj& r : results) out.emplace_back(r.MoveX, r.MoveY, std::uint32_t{r.Wins}, std::uint32_t{r.Losses});
  return out;
}

}  // namespace

// Thousands of records of the one position, in all orientations, among records of
// other positions: the same answers in the same order as erasing each one found, and
// the same book left behind. The order matters: the book step applies the answers of
// one square one after the other.
TEST(Lookup, ManyRecordsOfThePositionComeBackInTheOrderOfErasingEachOne) {
  const Stones own = {{9, 9}, {10, 11}}, opp = {{10, 9}, {8, 12}, {11, 10}};
  const Stones symmetricOwn = {{9, 9}}, symmetricOpp = {{10, 10}, {8, 8}};
  std::vector<BookRecord> records;
  for (int i = 0; i < 3000; ++i) {
    const int k = 1 + i % 8;
    const Square answer = OnBoard(k, Square{3 + i % 13, 4 + i % 11});
    records.push_back(RecordFor(OnBoard(k, own), OnBoard(k, opp), answer, i % 7, i % 5));
    records.push_back(RecordFor(symmetricOwn, symmetricOpp, Square{i % 20, 5}, i, 1));
    if (i % 3 == 0) records.push_back(RecordFor(own, {{i % 20, 0}, {0, i / 20 % 20}, {19, 19}}, {5, 5}));
  }
  for (const auto& [o, p] : {std::pair(own, opp), std::pair(symmetricOwn, symmetricOpp)}) {
    TOpenning_Book fast = BookOf(records), plain = BookOf(records);
    const std::vector<Found> expected = EraseEachFound(plain, PositionOf(o, p));
    ASSERT_EQ(expected.size(), 3000u);
    EXPECT_EQ(InOrder(fast, PositionOf(o, p)), expected);
    ASSERT_EQ(fast.Count(), plain.Count());
    for (int i = 0; i < fast.Count(); ++i) EXPECT_EQ(CompareEntries(fast[i], plain[i]), 0) << i;
  }
}

// A lookup told that the time is up stops within a few thousand entries and keeps
// what it found; loading stops the same way and reports an incomplete book.
TEST(Lookup, StopsWhenTheTimeIsUp) {
  const Stones own = {{9, 9}}, opp = {{10, 9}};
  std::vector<BookRecord> records(10000, RecordFor(own, opp, {5, 5}, 1, 0));
  TOpenning_Book book = BookOf(records);
  int asked = 0;
  book.OutOfTime = [&asked] { return ++asked > 1; };
  std::vector<TOResObj> results;
  EXPECT_TRUE(book.Lookup(results, PositionOf(own, opp)));
  EXPECT_GT(results.size(), 0u);
  EXPECT_LT(results.size(), 5000u);
  EXPECT_EQ(book.Count(), 10000 - static_cast<int>(results.size()));

  TOpenning_Book late;
  late.OutOfTime = [] { return true; };
  std::istringstream in(BookBytes(records));
  EXPECT_FALSE(late.LoadFromStream(in));
  EXPECT_EQ(late.Count(), 0);
  EXPECT_FALSE(late.Lookup(results, PositionOf(own, opp)));
}
