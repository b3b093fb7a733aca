// Dialog layouts are laid out in dialog units of an 8-point "MS Sans Serif" dialog: one
// horizontal unit is 6/4 pixel and one vertical unit 13/8 pixel, rounded to the nearest pixel.
#pragma once

#include <QRect>

constexpr int DialogUnitsX(int units) { return (units * 6 + 2) / 4; }
constexpr int DialogUnitsY(int units) { return (units * 13 + 4) / 8; }

inline QRect DialogRect(int x, int y, int width, int height) {
  return QRect(DialogUnitsX(x), DialogUnitsY(y), DialogUnitsX(width), DialogUnitsY(height));
}
