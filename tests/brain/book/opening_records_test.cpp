// Opening records: normalisation into the frame, the symmetry tables and their
// inverses, Transform, and the two orders of the book.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "book/Opennings.h"

namespace {

using Quad = std::tuple<int, int, int, int>;  // x, y, w, h

TOpenning PositionOf(const std::vector<std::pair<int, int>>& own,
                     const std::vector<std::pair<int, int>>& opp) {
  TOpenning o;
  for (auto [x, y] : own) o.Own.Add(TOCoord{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  for (auto [x, y] : opp) o.Opponent.Add(TOCoord{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  return o;
}

Quad Apply(TSymmetryProc p, Quad q) {
  auto [x, y, w, h] = q;
  std::int8_t a = static_cast<std::int8_t>(x), b = static_cast<std::int8_t>(y),
              c = static_cast<std::int8_t>(w), d = static_cast<std::int8_t>(h);
  p(a, b, c, d);
  return {a, b, c, d};
}

TEST(Normalize, PositionWithoutStones) {
  TOpenning o;
  o.Normalize();
  EXPECT_EQ(o.OriginX, 12);
  EXPECT_EQ(o.OriginY, 12);
  EXPECT_EQ(o.Width, -5);
  EXPECT_EQ(o.Height, -5);
  EXPECT_EQ(o.StoneCount, 0);
  TOpenning other;
  other.Normalize();
  other.Transform(4);
  EXPECT_EQ(ComparePositions(o, other), 0);
}

TEST(Normalize, OneStoneInTheMiddleStaysPutUnderEverySymmetry) {
  for (int k = 1; k <= 8; ++k) {
    TOpenning o = PositionOf({}, {{9, 9}});
    o.Normalize();
    EXPECT_EQ(o.OriginX, 2);
    EXPECT_EQ(o.OriginY, 2);
    EXPECT_EQ(o.Width, 14);
    EXPECT_EQ(o.Height, 14);
    EXPECT_EQ(o.StoneCount, 1);
    o.Transform(k);
    ASSERT_EQ(o.Opponent.Count(), 1);
    EXPECT_EQ(o.Opponent[0].X, 7) << k;
    EXPECT_EQ(o.Opponent[0].Y, 7) << k;
  }
}

TEST(Normalize, OneStoneInTheCorner) {
  TOpenning o = PositionOf({{0, 0}}, {});
  o.Normalize();
  EXPECT_EQ(o.OriginX, 0);
  EXPECT_EQ(o.OriginY, 0);
  EXPECT_EQ(o.Width, 7);
  EXPECT_EQ(o.Height, 7);
  EXPECT_EQ(o.Own[0].X, 0);
  EXPECT_EQ(o.Own[0].Y, 0);
  for (auto [k, x, y] : {std::tuple{2, 7, 0}, std::tuple{5, 7, 7}}) {
    TOpenning t = o.Clone();
    t.Transform(k);
    EXPECT_EQ(t.Own[0].X, x) << k;
    EXPECT_EQ(t.Own[0].Y, y) << k;
  }
}

TEST(Normalize, ShiftsTheAnswerAndCountsBothSides) {
  TOpenning o = PositionOf({{15, 4}, {12, 6}}, {{13, 5}});
  o.Answer.MoveX = 14;
  o.Answer.MoveY = 3;
  o.Normalize();
  EXPECT_EQ(o.OriginX, 5);
  EXPECT_EQ(o.OriginY, 0);
  EXPECT_EQ(o.Width, 14);   // columns 5..19
  EXPECT_EQ(o.Height, 13);  // rows 0..13
  EXPECT_EQ(o.StoneCount, 3);
  EXPECT_EQ(o.Own[0].X, 10);
  EXPECT_EQ(o.Own[0].Y, 4);
  EXPECT_EQ(o.Answer.MoveX, 9);
  EXPECT_EQ(o.Answer.MoveY, 3);
}

// One point of a frame wider than high under each symmetry, worked out by hand from
// the primitives; the eight images differ.
TEST(Symmetries, ComposeThePrimitivesInOrder) {
  const std::vector<Quad> expected = {
      {1, 3, 10, 4}, {9, 3, 10, 4}, {1, 1, 4, 10}, {1, 9, 4, 10},
      {9, 1, 10, 4}, {1, 1, 10, 4}, {3, 9, 4, 10}, {3, 1, 4, 10}};
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(Apply(Symmetry[k], {1, 3, 10, 4}), expected[k - 1]) << k;
  std::set<std::pair<int, int>> images;
  for (int k = 1; k <= 8; ++k) {
    auto [x, y, w, h] = Apply(Symmetry[k], {2, 5, 14, 14});
    images.insert({x, y});
  }
  EXPECT_EQ(images.size(), 8u);
}

TEST(Symmetries, InverseUndoesEverySymmetryOnEverySquareOfSeveralFrames) {
  const std::vector<std::pair<int, int>> frames = {{0, 0}, {7, 7}, {14, 14}, {10, 4}, {4, 10}, {19, 12}, {19, 19}};
  for (auto [w, h] : frames)
    for (int k = 1; k <= 8; ++k)
      for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
          const Quad there = Apply(Symmetry[k], {x, y, w, h});
          auto [tx, ty, tw, th] = there;
          ASSERT_TRUE(tx >= 0 && tx <= tw && ty >= 0 && ty <= th) << k << " " << x << "," << y;
          ASSERT_EQ(Apply(InverseSymmetry[k], there), (Quad{x, y, w, h})) << k << " " << x << "," << y;
        }
}

TEST(Transform, QuarterTurnsExchangeTheExtentsAndKeepStonesSorted) {
  TOpenning base = PositionOf({{8, 3}, {10, 2}}, {{9, 3}, {12, 4}});
  base.Answer.MoveX = 11;
  base.Answer.MoveY = 2;
  base.Normalize();
  ASSERT_EQ(base.Width, 18);
  ASSERT_EQ(base.Height, 11);
  for (int k = 1; k <= 8; ++k) {
    TOpenning t = base.Clone();
    t.Transform(k);
    const bool quarter = k == 3 || k == 4 || k == 7 || k == 8;
    EXPECT_EQ(t.Width, quarter ? 11 : 18) << k;
    EXPECT_EQ(t.Height, quarter ? 18 : 11) << k;
    for (const TOPlayerMoves* side : {&t.Own, &t.Opponent})
      for (int i = 0; i < side->Count(); ++i) {
        EXPECT_TRUE((*side)[i].X >= 0 && (*side)[i].X <= t.Width && (*side)[i].Y >= 0 && (*side)[i].Y <= t.Height);
        if (i > 0) {
          EXPECT_LT(CompareCoords((*side)[i - 1], (*side)[i]), 0) << k;
        }
      }
    std::int8_t x = t.Answer.MoveX, y = t.Answer.MoveY, w = t.Width, h = t.Height;
    InverseSymmetry[k](x, y, w, h);
    EXPECT_EQ(x, base.Answer.MoveX);
    EXPECT_EQ(y, base.Answer.MoveY);
  }
}

TEST(CompareCoords, RunsFromTheLargestColumnThenRow) {
  TOPlayerMoves m;
  for (auto [x, y] : {std::pair{3, 4}, {5, 1}, {3, 9}, {0, 0}, {5, 2}})
    m.Add(TOCoord{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  m.SetSorted(false);
  m.SetSorted(true);
  std::vector<std::pair<int, int>> got;
  for (const TOCoord& c : m) got.emplace_back(c.X, c.Y);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{5, 2}, {5, 1}, {3, 9}, {3, 4}, {0, 0}}));
}

TEST(ComparePositions, StoneOrderMattersUntilTheListsAreSorted) {
  TOpenning a = PositionOf({{3, 3}, {5, 5}}, {{4, 4}});
  TOpenning b = PositionOf({{5, 5}, {3, 3}}, {{4, 4}});
  a.StoneCount = b.StoneCount = 3;
  EXPECT_NE(ComparePositions(a, b), 0);
  a.Transform(1);
  b.Transform(1);
  EXPECT_EQ(ComparePositions(a, b), 0);
  // The frame takes no part; the answer only in the entry order.
  b.OriginX = 4;
  b.Width = 2;
  b.Answer.MoveX = 1;
  EXPECT_EQ(ComparePositions(a, b), 0);
  EXPECT_GT(CompareEntries(a, b), 0);
  EXPECT_LT(CompareEntries(b, a), 0);
}

// Equal stone counts split differently between the sides: never equal, the order is
// antisymmetric, and no list is read past its end (the sanitizer build checks that).
TEST(ComparePositions, DifferentSplitsOfOneCountStayApart) {
  std::vector<TOpenning> ps = {PositionOf({{1, 1}, {2, 2}, {3, 3}}, {}),
                               PositionOf({{1, 1}, {2, 2}}, {{3, 3}}),
                               PositionOf({{1, 1}}, {{2, 2}, {3, 3}}),
                               PositionOf({}, {{1, 1}, {2, 2}, {3, 3}})};
  for (TOpenning& p : ps) {
    p.StoneCount = 3;
    p.Transform(1);
  }
  for (size_t i = 0; i < ps.size(); ++i)
    for (size_t j = 0; j < ps.size(); ++j) {
      const int ab = ComparePositions(ps[i], ps[j]), ba = ComparePositions(ps[j], ps[i]);
      EXPECT_EQ(ab == 0, i == j) << i << " " << j;
      EXPECT_EQ(ab < 0, ba > 0) << i << " " << j;
    }
}

}  // namespace
