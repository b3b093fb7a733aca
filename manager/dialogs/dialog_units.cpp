// Dialog units measured on the dialog font the way dialog resources measure them.
#include "dialogs/dialog_units.h"

#include <QFontMetrics>

namespace {
struct BaseUnits {
  int x;
  int y;
};

// The average width of the 52 letters, rounded, and the font's height, in pixels.
BaseUnits Base() {
  static const BaseUnits base = [] {
    const QFontMetrics metrics(DialogFont());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return BaseUnits{(metrics.horizontalAdvance(letters) / 26 + 1) / 2, metrics.height()};
  }();
  return base;
}

// units * base / divisor, rounded to the nearest pixel.
int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }
}  // namespace

QFont DialogFont() {
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int DialogUnitsX(int units) { return Scale(units, Base().x, 4); }
int DialogUnitsY(int units) { return Scale(units, Base().y, 8); }

QRect DialogRect(int x, int y, int width, int height) {
  return QRect(DialogUnitsX(x), DialogUnitsY(y), DialogUnitsX(width), DialogUnitsY(height));
}
