// Layout of the status panel beside the board, in game window pixels at the smallest
// window; in a larger window the whole panel moves right with the board's right edge.
#pragma once

#include <QPoint>
#include <QRect>

namespace panel {
inline constexpr int LEFT = 450;
inline constexpr int NAME_LEFT = 475;
inline constexpr int FIRST_NAME_Y = 3;
inline constexpr int FIRST_TOTAL_Y = 25;
inline constexpr int FIRST_AVERAGE_Y = 45;
inline constexpr int SECOND_NAME_Y = 67;
inline constexpr int SECOND_TOTAL_Y = 90;
inline constexpr int SECOND_AVERAGE_Y = 115;
inline constexpr int TURN_LABEL_Y = 145;
inline constexpr int SERIES_LABEL_Y = 175;
inline constexpr int SCORE_Y = 195;
inline constexpr int MOVES_LABEL_Y = 215;
// The rule of the game shown, after "Tahy:" on its line (standard and renju only).
inline constexpr int RULE_LEFT = 495;

// The side symbols: the top-left corner of X's cross, the box of O's ring.
inline constexpr QPoint X_SYMBOL(450, 5);
inline constexpr QRect O_SYMBOL(450, 70, 12, 12);
// The turn marker after "Na tahu:": X's cross or O's ring.
inline constexpr QPoint TURN_CROSS(518, 148);
inline constexpr QRect TURN_RING(515, 146, 12, 12);

// The area one text line takes: to the window's right edge whatever its width, so
// that a long seat name is cut by the window only.
inline constexpr int TEXT_REACH = 4096;
inline QRect TextRect(int x, int y) { return QRect(x, y, TEXT_REACH, 18); }
// The area of the turn marker (cross or ring) after "Na tahu:".
inline constexpr QRect TURN_MARKER(513, 144, 18, 18);
// The move list.
inline constexpr QRect MOVE_LIST(450, 240, 130, 180);
// Everything right of the board.
inline constexpr QRect WHOLE(430, 0, TEXT_REACH, 240);

// The board window takes all the width but this column on the right.
inline constexpr int COLUMN_WIDTH = 175;
// The board window's width at the smallest window, where the panel starts at LEFT.
inline constexpr int BOARD_AREA = LEFT - 5;
// Between the board's right border and the end of the board window.
inline constexpr int BOARD_GAP = 8;
// The move list grows down to this far above the window's bottom.
inline constexpr int MOVE_LIST_BOTTOM_GAP = 30;
// It grows right too, to this far from the window's right edge and at most this wide.
inline constexpr int MOVE_LIST_RIGHT_GAP = 10;
inline constexpr int MOVE_LIST_MAX_WIDTH = 260;
}  // namespace panel
