// The board in the game window at two window sizes: the same square under the same
// place of the board, the stone drawn there, the panel beside the board, and the
// highlight of the square under the mouse only while a person here is to move.
#include "support/GameTestSupport.h"

#include "core/CHumanPlayer.h"
#include "game/StatusPanel.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A seat that is not a person at this manager and moves only when told (like a peer):
// the base seat's turn does nothing, and a move from the network is its move.
class WaitingSeat : public CPlayer {
 public:
  using CPlayer::CPlayer;

 protected:
  bool TakesMovesFrom(int source) const override { return source == MOVE_FROM_NETWORK; }
};

class BoardScalingTest : public ::testing::Test {
 protected:
  void SetUp() override { ShowView(view); }
  // A pixel given at the smallest window, moved to where the same place of the board
  // lies at the present size.
  QPoint Scaled(const BoardGeometry& small, QPoint p) {
    const BoardGeometry g = view.BoardWnd().Geometry();
    const auto convert = [&](int v) {
      return g.Origin() + (v - small.Origin()) * g.SquareSize() / small.SquareSize();
    };
    return QPoint(convert(p.x()), convert(p.y()));
  }
  TempWorkDir dir;
  ScriptedBoxes boxes;
  CGameView view;
};

TEST_F(BoardScalingTest, TheSameSquareLiesUnderTheSamePlaceOfTheBoardAtTwoSizes) {
  NewGameSettings settings;
  ASSERT_TRUE(view.StartNewGame(settings));
  const BoardGeometry small = view.BoardWnd().Geometry();
  ASSERT_EQ(small.SquareSize(), 21);
  // Pixels inside squares, near their corners and middles, at the smallest window.
  const std::vector<QPoint> pixels = {
      {small.SquareStart(7) + 3, small.SquareStart(4) + 3},
      {small.SquareStart(7) + 19, small.SquareStart(4) + 12},
      {small.SquareStart(0) + 2, small.SquareStart(19) + 20},
      {small.SquareMiddle(13), small.SquareMiddle(11)},
  };
  std::vector<Square> atSmall;
  for (QPoint p : pixels) atSmall.push_back(*small.ClickedSquare(p.x(), p.y()));

  const QSize sizes[] = {{620, 450}, {1240, 900}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(size.width());
    view.resize(size);
    const BoardGeometry g = view.BoardWnd().Geometry();
    EXPECT_EQ(g.SquareSize(), size.width() == 620 ? 21 : 43);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const QPoint p = Scaled(small, pixels[i]);
      EXPECT_EQ(g.ClickedSquare(p.x(), p.y()), atSmall[i]) << i;
    }
    // The panel keeps its place right of the board; the move list grows down and right.
    EXPECT_GE(view.PanelShift() + panel::LEFT, g.Right() + 1);
    EXPECT_LE(view.BoardWnd().geometry().right(), view.PanelShift() + panel::LEFT);
    EXPECT_GE(view.MoveList().geometry().width(), panel::MOVE_LIST.width());
    EXPECT_LE(view.MoveList().geometry().width(), panel::MOVE_LIST_MAX_WIDTH);
    EXPECT_EQ(view.MoveList().geometry().bottom(), size.height() - panel::MOVE_LIST_BOTTOM_GAP - 1);
  }
  EXPECT_EQ(view.PanelShift(), 43 * 20 + BoardGeometry::MarginFor(43) + 1 + panel::BOARD_GAP - panel::BOARD_AREA);

  // A click where the square lies at the large size plays it, and the grab shows it.
  const QPoint click = Scaled(small, pixels[0]);
  QTest::mouseClick(&view.BoardWnd(), Qt::LeftButton, Qt::NoModifier, click);
  // The click reaches the person's seat, which reports its move through the event loop.
  DeliverReports();
  ASSERT_EQ(view.BoardWnd().Board().GetCell(7, 4), SIDE_X);
  const BoardGeometry g = view.BoardWnd().Geometry();
  const QImage board = view.BoardWnd().grab().toImage();
  // The cross's strokes meet 10 base pixels into the square, where the last stone's
  // dot now is; the strokes start at 5.
  EXPECT_EQ(board.pixelColor(g.SquareStart(7) + g.Scaled(5) + 1, g.SquareStart(4) + g.Scaled(5) + 1),
            QColor(255, 0, 0));
  EXPECT_EQ(board.pixelColor(g.SquareStart(7) + g.Scaled(10), g.SquareStart(4) + g.Scaled(10)),
            QColor(0, 0, 255));
  // The panel moved with the board: X's symbol and the turn marker, O to move.
  const QImage whole = view.grab().toImage();
  EXPECT_EQ(whole.pixelColor(455 + view.PanelShift(), 10), QColor(255, 0, 0));
  EXPECT_EQ(whole.pixelColor(515 + view.PanelShift(), 152), QColor(0, 0, 255));
}

TEST_F(BoardScalingTest, TheHoveredSquareIsHighlightedOnlyWhileAPersonHereIsToMove) {
  CBoardWnd& board = view.BoardWnd();
  EXPECT_FALSE(board.HoverHighlight());  // no game
  ASSERT_TRUE(view.StartSeries(std::make_unique<CHumanPlayer>("Anna"), std::make_unique<WaitingSeat>("peer"),
                               NewGameSettings{}));
  const BoardGeometry g = board.Geometry();
  QTest::mouseMove(&board, QPoint(g.SquareMiddle(9), g.SquareMiddle(9)));
  const auto highlighted = [&] {
    return board.grab().toImage().pixelColor(g.SquareStart(9) + 3, g.SquareStart(9) + 3) == CBoardWnd::kHighlight;
  };
  EXPECT_TRUE(board.HoverHighlight());
  EXPECT_TRUE(highlighted());
  // X (the person) plays four in the top row while O waits for its peer's moves.
  for (int i = 0; i < 4; ++i) {
    ClickSquare(view, i, 0);
    EXPECT_FALSE(board.HoverHighlight()) << i;
    EXPECT_FALSE(highlighted()) << i;
    ASSERT_TRUE(view.Flow().OnNetworkMove(i, 1)) << i;
    DeliverReports();
    ASSERT_EQ(board.Board().GetCell(i, 1), SIDE_O) << i;
    EXPECT_TRUE(board.HoverHighlight()) << i;
  }
  EXPECT_TRUE(highlighted());
  ClickSquare(view, 4, 0);  // five: no next game, the series is over
  EXPECT_FALSE(view.Flow().IsRunning());
  EXPECT_FALSE(board.HoverHighlight());
  EXPECT_FALSE(highlighted());
}

}  // namespace
