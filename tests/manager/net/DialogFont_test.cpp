// The network dialogs are laid out in dialog units of the dialog font; they must also
// draw in it, or a larger desktop font cuts their labels and button texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "net/CChatDlg.h"
#include "net/CConnectDlg.h"
#include "net/CIPAddressDlg.h"

namespace {

class LargeDesktopFont : public ::testing::Test {
 protected:
  LargeDesktopFont() : m_desktop(QApplication::font()) {
    QApplication::setFont(QFont(m_desktop.family(), 16));
  }
  ~LargeDesktopFont() override { QApplication::setFont(m_desktop); }

 private:
  QFont m_desktop;
};

TEST_F(LargeDesktopFont, NetworkDialogTextsFitTheirControls) {
  std::unique_ptr<QWidget> dialogs[] = {
      std::make_unique<CConnectDlg>(true, "127.0.0.1", 0),
      std::make_unique<CChatDlg>(),
      std::make_unique<CIPAddressDlg>(),
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog->metaObject()->className());
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      const QFontMetrics metrics = label->fontMetrics();
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
      EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
    }
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin, button->width())
          << button->text().toStdString();
    }
  }
}

}  // namespace
