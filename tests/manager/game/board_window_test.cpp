// The board window's pixel geometry, hover text and clicks, seen from the window
// around it, which receives its messages.
#include "game/BoardGeometry.h"
#include "game/CBoardWnd.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BoardGeometry, PixelsBelongToSquaresOrGridLines) {
  struct Case { int pixel; bool gridLine; int square; } cases[] = {
      {1, true, 0},    {2, false, 0},   {21, false, 0},  {22, true, 1},  {23, false, 1},
      {42, false, 1},  {43, true, 2},   {420, false, 19}, {421, true, 20}, {0, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsGridLine(c.pixel), c.gridLine) << c.pixel;
    EXPECT_EQ(SquareOfPixel(c.pixel), c.square) << c.pixel;
  }
  EXPECT_EQ(SquareStatusText(0, 1), "[ 0, 1]");
  EXPECT_EQ(SquareStatusText(19, 7), "[19, 7]");
}

// The game window and main window in one: keeps the board's messages.
class Receiver : public QWidget {
 public:
  Receiver() : board(new CBoardWnd(this)) { resize(620, 450); }
  CBoardWnd* board;
  std::vector<std::string> statusTexts;
  std::vector<std::pair<int, int>> clicks;
  std::vector<MoveRecord> placed;

 protected:
  bool event(QEvent* e) override {
    if (auto* text = dynamic_cast<CTextEvent*>(e); text && e->type() == WM_SET_STATUS_TEXT) {
      statusTexts.push_back(text->Text().toStdString());
      return true;
    }
    if (auto* click = dynamic_cast<CParamEvent*>(e); click && e->type() == WM_BOARD_CLICK) {
      clicks.emplace_back(static_cast<int>(click->WParam()), static_cast<int>(click->LParam()));
      return true;
    }
    if (auto* stone = dynamic_cast<CStonePlacedEvent*>(e)) {
      placed.push_back(stone->Record());
      return true;
    }
    return QWidget::event(e);
  }
};

class BoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.statusTexts.clear();
  }
  void MoveTo(int px, int py) { QTest::mouseMove(window.board, QPoint(px, py)); }
  Receiver window;
};

TEST_F(BoardWindowTest, HoverTextShowsTheSquareOnceAndBlanksOnGridLines) {
  MoveTo(1, 30);
  EXPECT_EQ(window.statusTexts, (std::vector<std::string>{"     "}));
  MoveTo(2, 30);
  MoveTo(5, 35);  // the same square: nothing new
  EXPECT_EQ(window.statusTexts, (std::vector<std::string>{"     ", "[ 0, 1]"}));
  MoveTo(23, 35);
  EXPECT_EQ(window.statusTexts.back(), "[ 1, 1]");
  EXPECT_EQ(window.statusTexts.size(), 3u);
}

TEST_F(BoardWindowTest, HoverBesideASmallerBoardShowsItsLastSquare) {
  window.board->SetSize(19, 19);
  MoveTo(410, 410);
  EXPECT_EQ(window.statusTexts.back(), "[18,18]");
}

TEST_F(BoardWindowTest, MovesBeyondTheWindowWithAButtonHeldShowNoSquare) {
  MoveTo(50, 50);
  ASSERT_EQ(window.statusTexts.back(), "[ 2, 2]");
  // Dragged out above and left of the board: the moves still reach the window.
  for (QPoint beyond : {QPoint(50, -30), QPoint(-30, 50), QPoint(50, 460)}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(beyond), window.board->mapToGlobal(QPointF(beyond)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.board, &move);
  }
  EXPECT_EQ(window.statusTexts, (std::vector<std::string>{"[ 2, 2]"}));
}

TEST_F(BoardWindowTest, ClicksReportTheSquareWithoutClampingAndGridLinesNothing) {
  window.board->SetSize(19, 19);
  QTest::mouseClick(window.board, Qt::LeftButton, Qt::NoModifier, QPoint(21 * 3 + 5, 21 * 4 + 5));
  QTest::mouseClick(window.board, Qt::LeftButton, Qt::NoModifier, QPoint(22, 50));
  QTest::mouseClick(window.board, Qt::LeftButton, Qt::NoModifier, QPoint(50, 64));
  QTest::mouseClick(window.board, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  QTest::mouseClick(window.board, Qt::LeftButton, Qt::NoModifier, QPoint(410, 30));
  EXPECT_EQ(window.clicks, (std::vector<std::pair<int, int>>{{3, 4}, {19, 1}}));
}

TEST_F(BoardWindowTest, PlacedStonesAreReportedAndDrawnAtOnce) {
  ASSERT_TRUE(window.board->PlaceStone(2, 3, SIDE_X));
  ASSERT_TRUE(window.board->PlaceStone(5, 5, SIDE_O));
  ASSERT_EQ(window.placed.size(), 2u);
  EXPECT_EQ(window.placed[1].x, 5);
  EXPECT_EQ(window.placed[1].number, 2);
  EXPECT_EQ(window.placed[1].side, SIDE_O);

  const QImage image = window.board->grab().toImage();
  // The cross runs through the middle of its square, the ring's left edge is blue.
  EXPECT_EQ(image.pixelColor(21 * 2 + 10, 21 * 3 + 10), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(21 * 5 + 5, 21 * 5 + 11), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(21 * 5 + 11, 21 * 5 + 11), QColor(Qt::white));
  // Grid lines, and the white background between them.
  EXPECT_EQ(image.pixelColor(22, 100), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 43), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST_F(BoardWindowTest, TheWinningFiveIsFramedInRedUntilTheBoardIsRedrawn) {
  for (int x = 0; x < 5; ++x) window.board->PlaceStone(x, 0, SIDE_X);
  ASSERT_TRUE(window.board->CheckFive(SIDE_X));
  QImage image = window.board->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 10), QColor(255, 0, 0));    // left edge of (0,0), on the border
  EXPECT_EQ(image.pixelColor(10, 22), QColor(255, 0, 0));   // bottom of (0,0), its grid line
  EXPECT_EQ(image.pixelColor(30, 22), QColor(255, 0, 0));   // bottom of (1,0)
  EXPECT_EQ(image.pixelColor(120, 22), QColor(Qt::black));  // (5,0) is not framed
  window.board->RedrawNow();
  image = window.board->grab().toImage();
  EXPECT_EQ(image.pixelColor(10, 22), QColor(Qt::black));
}

}  // namespace
