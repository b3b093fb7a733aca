// Dialog layouts are given in dialog units of the dialogs' font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth of its height.
// For 8-point "MS Sans Serif" at 96 dpi that is 6/4 and 13/8 pixel; a wider stand-in
// font widens the dialogs with it, so that no text is cut off.
#pragma once

#include <QFont>
#include <QRect>

// The font every dialog uses: 8-point "MS Sans Serif", or the nearest sans-serif face.
QFont DialogFont();

int DialogUnitsX(int units);
int DialogUnitsY(int units);
QRect DialogRect(int x, int y, int width, int height);
